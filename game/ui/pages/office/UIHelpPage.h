#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"

// The help page. A stand-in with its factory and the operations its owners call, until the page
// itself is built; it shows nothing and calls nothing back.
class UIHelpPage : public UICustomPage {
public:
    static UIHelpPage* create(std::function<void()> close, std::function<void()> reset,
                              std::function<void()> mail);

    void setup();
};
