#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "ui/core/UICustomPage.h"

class Item;
class SmartButton;

// The page listing obtained ingredients with their quantities. Here: its close button and the
// list it was given; the rows come with the kitchen pages.
class UIItemRewardPage : public UICustomPage {
public:
    // The page for the ingredients, its close callback and the taller list layout when asked
    // (autoreleased).
    static UIItemRewardPage* create(const std::vector<std::pair<Item*, int>>& items, std::function<void()> close,
                                    bool tall);
    // The remaining cooldown of the item video.
    void setTimeTxt(int seconds) { timeSeconds_ = seconds; }
    void closeBtnCallback();

    SmartButton* getCloseButton() const { return closeBtn_; }
    const std::vector<std::pair<Item*, int>>& getItems() const { return items_; }

    // Builds the page (the factory runs it once).
    void setup(std::vector<std::pair<Item*, int>> items, std::function<void()> close, bool tall);

private:
    std::function<void()> closeCallback_;
    std::vector<std::pair<Item*, int>> items_;
    SmartButton* closeBtn_ = nullptr;
    int timeSeconds_ = 0;
};
