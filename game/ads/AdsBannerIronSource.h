#pragma once
#include <string>

#include "ads/AdsBanner.h"

// An IronSource banner.
class AdsBannerIronSource : public AdsBanner {
public:
    // Creates the banner on the Java side at once.
    AdsBannerIronSource(int id, const std::string& placement, const AdsBannerFrame& frame);

protected:
    void showOnNetwork() override;
    void hideOnNetwork() override;
};
