#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"

// The language page. A stand-in with its factory and the operations its owners call, until the page
// itself is built; it shows nothing and calls nothing back.
class UILanguagePage : public UICustomPage {
public:
    static UILanguagePage* create(std::function<void()> close, std::function<void(bool)> changed);

    void setup();
};
