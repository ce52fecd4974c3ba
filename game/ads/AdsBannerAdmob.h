#pragma once
#include <string>

#include "ads/AdsBanner.h"

// An AdMob banner.
class AdsBannerAdmob : public AdsBanner {
public:
    // Creates the banner on the Java side at once.
    AdsBannerAdmob(int id, const std::string& unitId, const AdsBannerFrame& frame);

protected:
    void showOnNetwork() override;
    void hideOnNetwork() override;
};
