#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"

class SmartButton;

// The animated certificate shown once the whole debt is repaid: paper, pattern, title and two
// lines build up under a sparkle over two seconds; the OK button (shown from 2.0 s) closes it.
// It loads the sparkle sheets while open and unloads them when closed.
class UIDebtRepayCertPage : public UICustomPage {
public:
    static UIDebtRepayCertPage* create(const std::function<void()>& close);

    void closeBtnCallback();
    SmartButton* getOkButton() const { return okButton_; }
    SmartButton* getCloseBtn() const { return okButton_; }
    // The four sparkle sheets.
    static const char* sheetName(int n);

    // Builds the page (the factory runs it once).
    void setup(const std::function<void()>& close);

private:
    UIDebtRepayCertPage() = default;

    std::function<void()> closeCallback_;
    SmartButton* okButton_ = nullptr;
};
