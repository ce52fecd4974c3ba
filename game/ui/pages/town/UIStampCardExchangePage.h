#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"

// The stamp exchange. A stand-in with its factory and the operations its owners call, until the
// page itself is built; it shows nothing and calls nothing back.
class UIStampCardExchangePage : public UICustomPage {
public:
    static UIStampCardExchangePage* create(std::function<void()> close,
                                           std::function<void(int)> exchange);
    void buyItem(int index);
    void refresh();
    engine::Vec2 getBirdPosition() const;

    void setup();
};
