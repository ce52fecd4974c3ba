#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"

// The sound settings page. A stand-in with its factory and the operations its owners call, until
// the page itself is built; it shows nothing and calls nothing back.
class UISoundPage : public UICustomPage {
public:
    static UISoundPage* create(std::function<void()> close);

    void setup();
};
