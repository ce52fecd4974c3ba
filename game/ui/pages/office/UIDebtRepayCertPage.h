#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"

class SmartButton;

// The certificate shown when the debt is repaid. Here: its close button; the animation comes
// with the office pages.
class UIDebtRepayCertPage : public UICustomPage {
public:
    // The certificate with its close callback (autoreleased).
    static UIDebtRepayCertPage* create(const std::function<void()>& close);
    void closeBtnCallback();
    SmartButton* getOkButton() const { return closeBtn_; }

    // Builds the page (the factory runs it once).
    void setup(const std::function<void()>& close);

private:

    std::function<void()> closeCallback_;
    SmartButton* closeBtn_ = nullptr;
};
