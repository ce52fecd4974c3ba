/*
 * Creates an IronSource banner through the Java bridge and lets the base class decide when its
 * show and hide hooks run.
 */
#include "ads/AdsBannerIronSource.h"

#include "platform/CommonFunction.h"

AdsBannerIronSource::AdsBannerIronSource(int id, const std::string& placement, const AdsBannerFrame& frame) {
    // The hooks read the id back through getId(), so it must match the one given to the bridge.
    setId(id);
    CommonFunction::getInstance()->createIronSourceBanner(id, placement, frame.x, frame.y, frame.width, frame.height,
                                                    frame.visibleWidth, frame.visibleHeight, frame.frameWidth,
                                                    frame.frameHeight);
}

void AdsBannerIronSource::showOnNetwork() { CommonFunction::getInstance()->showIronSourceBanner(getId()); }

void AdsBannerIronSource::hideOnNetwork() { CommonFunction::getInstance()->hideIronSourceBanner(getId()); }
