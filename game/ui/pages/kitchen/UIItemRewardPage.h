#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "ui/core/UICustomPage.h"

namespace engine {
class Label;
}
class Item;
class SmartButton;

// The ingredients just received, three to a row, each with its amount; with the time left of
// the item video's cooldown when the farm opens it.
class UIItemRewardPage : public UICustomPage {
public:
    // `items` pairs an ingredient with the amount received; pairs without an ingredient are
    // left out. Null when the layer cannot be made.
    static UIItemRewardPage* create(const std::vector<std::pair<Item*, int>>& items, std::function<void()> close,
                                    bool showTime);

    // Shows `seconds` as hours, minutes and seconds in the time line.
    void setTimeTxt(int seconds);
    // The close button and a tap outside the frame.
    void closeBtnCallback();

    engine::Label* getTimeLabel() const { return timeLabel_; }
    SmartButton* getCloseButton() const { return closeBtn_; }
    // The ingredients listed, as given (pairs without an ingredient left out).
    const std::vector<std::pair<Item*, int>>& getItems() const { return items_; }

    ~UIItemRewardPage() override;

private:
    UIItemRewardPage() = default;
    void setup(std::vector<std::pair<Item*, int>> items, std::function<void()> close, bool showTime);

    std::function<void()> closeCallback_;
    engine::Label* timeLabel_ = nullptr;
    SmartButton* closeBtn_ = nullptr;
    std::vector<std::pair<Item*, int>> items_;
};
