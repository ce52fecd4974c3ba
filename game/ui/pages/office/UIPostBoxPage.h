#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"

// The post box. A stand-in with its factory and the operations its owners call, until the page
// itself is built; it shows nothing and calls nothing back.
class UIPostBoxPage : public UICustomPage {
public:
    static UIPostBoxPage* create(std::function<void()> close, std::function<void(int)> read,
                                 std::function<void(int)> receive);

    void setup();
};
