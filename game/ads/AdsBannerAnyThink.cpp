/*
 * Creates an AnyThink banner through the Java bridge and forwards the base class's show and hide
 * decisions to it by id.
 */
#include "ads/AdsBannerAnyThink.h"

#include "platform/CommonFunction.h"

AdsBannerAnyThink::AdsBannerAnyThink(int id, const std::string& placement, const AdsBannerFrame& frame, bool flag) {
    // The id kept here is the only link between this object and the banner created in the next
    // call.
    setId(id);
    CommonFunction::getInstance()->createAnyThinkBanner(id, placement, frame.x, frame.y, frame.width, frame.height,
                                                    frame.visibleWidth, frame.visibleHeight, frame.frameWidth,
                                                    frame.frameHeight, flag);
}

void AdsBannerAnyThink::showOnNetwork() { CommonFunction::getInstance()->showAnyThinkBanner(getId()); }

void AdsBannerAnyThink::hideOnNetwork() { CommonFunction::getInstance()->hideAnyThinkBanner(getId()); }
