#include "ui/pages/office/UIHelpPage.h"

UIHelpPage* UIHelpPage::create(std::function<void()>, std::function<void()>,
                               std::function<void()>) {
    return adoptPage(new UIHelpPage());
}

void UIHelpPage::setup() { setupBaseNode(); }
