#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"

// The town memo page. A stand-in with its factory and the operations its owners call, until the
// page itself is built; it shows nothing and calls nothing back.
class UITownMemoPage : public UICustomPage {
public:
    static UITownMemoPage* create(const std::function<void()>& close);

    void setup();
};
