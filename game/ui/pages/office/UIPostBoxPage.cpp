#include "ui/pages/office/UIPostBoxPage.h"

UIPostBoxPage* UIPostBoxPage::create(std::function<void()>, std::function<void(int)>,
                                     std::function<void(int)>) {
    return adoptPage(new UIPostBoxPage());
}

void UIPostBoxPage::setup() { setupBaseNode(); }
