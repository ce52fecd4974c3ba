#include "ui/pages/kitchen/UIItemRewardPage.h"

UIItemRewardPage* UIItemRewardPage::create(const std::vector<std::pair<Item*, int>>&,
                                           std::function<void()>, bool) {
    return adoptPage(new UIItemRewardPage());
}

void UIItemRewardPage::setTimeTxt(int) {}

void UIItemRewardPage::setup() { setupBaseNode(); }
