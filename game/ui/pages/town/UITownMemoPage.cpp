#include "ui/pages/town/UITownMemoPage.h"

UITownMemoPage* UITownMemoPage::create(const std::function<void()>&) {
    return adoptPage(new UITownMemoPage());
}

void UITownMemoPage::setup() { setupBaseNode(); }
