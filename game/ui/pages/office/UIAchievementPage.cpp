#include "ui/pages/office/UIAchievementPage.h"

UIAchievementPage* UIAchievementPage::create(std::function<void()>, std::function<void(int)>) {
    return adoptPage(new UIAchievementPage());
}

void UIAchievementPage::refresh() {}

void UIAchievementPage::setup() { setupBaseNode(); }
