#include "ui/pages/office/UILanguagePage.h"

UILanguagePage* UILanguagePage::create(std::function<void()>, std::function<void(bool)>) {
    return adoptPage(new UILanguagePage());
}

void UILanguagePage::setup() { setupBaseNode(); }
