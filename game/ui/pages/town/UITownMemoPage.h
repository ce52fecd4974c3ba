#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"

class SmartButton;

// The town memo (town missions and requests). Here: its close button; the two tabs come with
// the town pages.
class UITownMemoPage : public UICustomPage {
public:
    // The page with its close callback (autoreleased).
    static UITownMemoPage* create(const std::function<void()>& close);
    void closeBtnCallback();

    SmartButton* getCloseButton() const { return closeBtn_; }

    // Builds the page (the factory runs it once).
    void setup(const std::function<void()>& close);

private:
    std::function<void()> closeCallback_;
    SmartButton* closeBtn_ = nullptr;
};
