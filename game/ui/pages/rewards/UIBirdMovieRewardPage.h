#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"

// The rewarded-video offers of the birds. A stand-in with its factory and the operations its owners
// call, until the page itself is built; it shows nothing and calls nothing back.
class UIBirdMovieRewardPage : public UICustomPage {
public:
    static UIBirdMovieRewardPage* createFeverHarvest(const std::function<void()>& close,
                                                     const std::function<void()>& reward);
    static UIBirdMovieRewardPage* createItem(const std::function<void()>& close,
                                             const std::function<void()>& reward);
    static UIBirdMovieRewardPage* createSellAll(const std::function<void()>& close,
                                                const std::function<void()>& reward);
    static UIBirdMovieRewardPage* createStamp(const std::function<void()>& close,
                                              const std::function<void()>& reward);
    int getMovieRewardType() const;

    void setup();
};
