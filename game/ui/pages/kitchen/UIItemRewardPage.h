#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "ui/core/UICustomPage.h"

class Item;

// The page of the ingredients obtained. A stand-in with its factory and the operations its owners
// call, until the page itself is built; it shows nothing and calls nothing back.
class UIItemRewardPage : public UICustomPage {
public:
    static UIItemRewardPage* create(const std::vector<std::pair<Item*, int>>& items,
                                    std::function<void()> close, bool tall);
    void setTimeTxt(int seconds);

    void setup();
};
