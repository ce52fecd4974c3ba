#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"

// The answer to one recipe: its number, its ingredients with a mark on each the player has
// too few of, and its cook method; a quick-cook button when everything is at hand.
class UIHintPage : public UICustomPage {
public:
    // A page for `productId`; null when the layer cannot be made.
    static UIHintPage* create(std::function<void()> close, std::function<void(int)> create, int productId);

    // The close button and a tap outside the frame.
    void closeBtnCallback();
    // The quick-cook button.
    void createBtnCallback(int productId);

    ~UIHintPage() override;

private:
    UIHintPage() = default;
    void setup(std::function<void()> close, std::function<void(int)> create, int productId);

    std::function<void()> closeCallback_;
    std::function<void(int)> createCallback_;
};
