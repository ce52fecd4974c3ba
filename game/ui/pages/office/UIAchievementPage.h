#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"

// The achievement list. A stand-in with its factory and the operations its owners call, until the
// page itself is built; it shows nothing and calls nothing back.
class UIAchievementPage : public UICustomPage {
public:
    static UIAchievementPage* create(std::function<void()> close, std::function<void(int)> receive);
    void refresh();

    void setup();
};
