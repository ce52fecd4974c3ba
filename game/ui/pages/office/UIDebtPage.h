#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"

// The debt page. A stand-in with its factory and the operations its owners call, until the page
// itself is built; it shows nothing and calls nothing back.
class UIDebtPage : public UICustomPage {
public:
    static UIDebtPage* create(std::function<void()> close, std::function<void(int)> repay);

    void setup();
};
