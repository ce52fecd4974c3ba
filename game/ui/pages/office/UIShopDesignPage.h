#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"

// The shop design page. A stand-in with its factory and the operations its owners call, until the
// page itself is built; it shows nothing and calls nothing back.
class UIShopDesignPage : public UICustomPage {
public:
    static UIShopDesignPage* create(std::function<void()> close, std::function<void(int)> buy,
                                    std::function<void(int)> select,
                                    std::function<void(int)> deselect);
    void refresh(int index);
    void update(float dt) override;

    void setup();
};
