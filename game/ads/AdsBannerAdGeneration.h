#pragma once
#include <string>

#include "ads/AdsBanner.h"

// An AdGeneration banner.
class AdsBannerAdGeneration : public AdsBanner {
public:
    // Creates the banner on the Java side at once.
    AdsBannerAdGeneration(int id, const std::string& unitId, const AdsBannerFrame& frame, bool flag);

protected:
    void showOnNetwork() override;
    void hideOnNetwork() override;
};
