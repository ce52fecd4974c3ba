#include "ui/pages/office/UIDebtPage.h"

UIDebtPage* UIDebtPage::create(std::function<void()>, std::function<void(int)>) {
    return adoptPage(new UIDebtPage());
}

void UIDebtPage::setup() { setupBaseNode(); }
