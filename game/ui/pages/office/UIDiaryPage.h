#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"

// The diary. A stand-in with its factory and the operations its owners call, until the page
// itself is built; it shows nothing and calls nothing back.
class UIDiaryPage : public UICustomPage {
public:
    static UIDiaryPage* create(std::function<void()> close);

    void setup();
};
