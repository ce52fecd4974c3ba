#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"

// The premium shop of an event. A stand-in with its factory and the operations its owners call,
// until the page itself is built; it shows nothing and calls nothing back.
class UIPremiumShopPage : public UICustomPage {
public:
    static UIPremiumShopPage* create(int eventIndex, std::function<void()> close,
                                     std::function<void(int, int)> buy);
    void showFrameUpImage();
    void hideFrameUpImage();
    void helpBtnCallback(bool withSound);
    void refresh(int itemIndex);
    void update(float dt) override;

    void setup();
};
