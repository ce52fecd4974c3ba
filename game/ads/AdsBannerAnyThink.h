#pragma once
#include <string>

#include "ads/AdsBanner.h"

// The AnyThink banner: the one the game creates at start-up ("banner").
class AdsBannerAnyThink : public AdsBanner {
public:
    // Creates the banner on the Java side at once.
    AdsBannerAnyThink(int id, const std::string& placement, const AdsBannerFrame& frame, bool flag);

protected:
    void showOnNetwork() override;
    void hideOnNetwork() override;
};
