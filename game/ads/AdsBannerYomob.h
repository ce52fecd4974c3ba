#pragma once
#include <string>

#include "ads/AdsBanner.h"

// A Yomob banner; the game builds none.
class AdsBannerYomob : public AdsBanner {
public:
    // Creates the banner on the Java side at once.
    AdsBannerYomob(int id, const std::string& unitId, const AdsBannerFrame& frame);

protected:
    void showOnNetwork() override;
    void hideOnNetwork() override;
};
