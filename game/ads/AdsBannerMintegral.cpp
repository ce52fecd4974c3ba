/*
 * Creates a Mintegral banner through the Java bridge from two identifiers; later shows and hides
 * need just the id.
 */
#include "ads/AdsBannerMintegral.h"

#include "platform/CommonFunction.h"

AdsBannerMintegral::AdsBannerMintegral(int id, const std::string& placement, const std::string& unitId, const AdsBannerFrame& frame) {
    setId(id);
    // Placement goes before unit id. Both are strings, so a swapped pair would still compile.
    CommonFunction::getInstance()->createMintegralBanner(id, placement, unitId, frame.x, frame.y, frame.width, frame.height,
                                                    frame.visibleWidth, frame.visibleHeight, frame.frameWidth,
                                                    frame.frameHeight);
}

void AdsBannerMintegral::showOnNetwork() { CommonFunction::getInstance()->showMintegralBanner(getId()); }

void AdsBannerMintegral::hideOnNetwork() { CommonFunction::getInstance()->hideMintegralBanner(getId()); }
