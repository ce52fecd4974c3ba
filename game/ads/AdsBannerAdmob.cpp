/*
 * Ties one AdMob banner to its Java counterpart, created in the constructor and afterwards reached
 * by id alone.
 */
#include "ads/AdsBannerAdmob.h"

#include "platform/CommonFunction.h"

AdsBannerAdmob::AdsBannerAdmob(int id, const std::string& unitId, const AdsBannerFrame& frame) {
    // Without this the hooks would send -1, the base's starting id, instead of the id created
    // below.
    setId(id);
    CommonFunction::getInstance()->createAdmobBanner(id, unitId, frame.x, frame.y, frame.width, frame.height,
                                                    frame.visibleWidth, frame.visibleHeight, frame.frameWidth,
                                                    frame.frameHeight);
}

void AdsBannerAdmob::showOnNetwork() { CommonFunction::getInstance()->showAdmobBanner(getId()); }

void AdsBannerAdmob::hideOnNetwork() { CommonFunction::getInstance()->hideAdmobBanner(getId()); }
