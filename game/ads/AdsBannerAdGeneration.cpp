/*
 * Ties one AdGeneration banner to its Java counterpart: the constructor creates it there, and the
 * show and hide hooks address it by id.
 */
#include "ads/AdsBannerAdGeneration.h"

#include "platform/CommonFunction.h"

AdsBannerAdGeneration::AdsBannerAdGeneration(int id, const std::string& unitId, const AdsBannerFrame& frame, bool flag) {
    // Show and hide pass only getId(), so the base must hold the same id as the bridge.
    setId(id);
    CommonFunction::getInstance()->createAdGenerationBanner(id, unitId, frame.x, frame.y, frame.width, frame.height,
                                                    frame.visibleWidth, frame.visibleHeight, frame.frameWidth,
                                                    frame.frameHeight, flag);
}

void AdsBannerAdGeneration::showOnNetwork() { CommonFunction::getInstance()->showAdGenerationBanner(getId()); }

void AdsBannerAdGeneration::hideOnNetwork() { CommonFunction::getInstance()->hideAdGenerationBanner(getId()); }
