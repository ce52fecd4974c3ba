#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"

// The branch list. A stand-in with its factory and the operations its owners call, until the page
// itself is built; it shows nothing and calls nothing back.
class UIShopBranchPage : public UICustomPage {
public:
    static UIShopBranchPage* create(std::function<void()> close, std::function<void(int)> buy,
                                    std::function<void(int)> select);
    void refresh();
    engine::Vec2 setChangeBranchTutorial();
    void update(float dt) override;

    void setup();
};
