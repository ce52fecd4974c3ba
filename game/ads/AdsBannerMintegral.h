#pragma once
#include <string>

#include "ads/AdsBanner.h"

// A Mintegral banner, named by placement and unit id.
class AdsBannerMintegral : public AdsBanner {
public:
    // Creates the banner on the Java side at once.
    AdsBannerMintegral(int id, const std::string& placement, const std::string& unitId, const AdsBannerFrame& frame);

protected:
    void showOnNetwork() override;
    void hideOnNetwork() override;
};
