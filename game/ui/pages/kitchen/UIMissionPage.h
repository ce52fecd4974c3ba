#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"

// The daily-mission page. A stand-in with its factory and the operations its owners call, until the
// page itself is built; it shows nothing and calls nothing back.
class UIMissionPage : public UICustomPage {
public:
    static UIMissionPage* create(std::function<void()> close, std::function<void(int)> receive,
                                 std::function<void()> receiveAll);
    void refresh();

    void setup();
};
