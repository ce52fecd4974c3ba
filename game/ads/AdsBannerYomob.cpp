/*
 * Creates a Yomob banner through the Java bridge and routes the base class's show and hide hooks
 * to it by id.
 */
#include "ads/AdsBannerYomob.h"

#include "platform/CommonFunction.h"

AdsBannerYomob::AdsBannerYomob(int id, const std::string& unitId, const AdsBannerFrame& frame) {
    // Stored in the base because both hooks look the banner up by getId().
    setId(id);
    CommonFunction::getInstance()->createYomobBanner(id, unitId, frame.x, frame.y, frame.width, frame.height,
                                                    frame.visibleWidth, frame.visibleHeight, frame.frameWidth,
                                                    frame.frameHeight);
}

void AdsBannerYomob::showOnNetwork() { CommonFunction::getInstance()->showYomobBanner(getId()); }

void AdsBannerYomob::hideOnNetwork() { CommonFunction::getInstance()->hideYomobBanner(getId()); }
