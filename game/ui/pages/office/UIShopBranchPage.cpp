#include "ui/pages/office/UIShopBranchPage.h"

UIShopBranchPage* UIShopBranchPage::create(std::function<void()>, std::function<void(int)>,
                                           std::function<void(int)>) {
    return adoptPage(new UIShopBranchPage());
}

void UIShopBranchPage::refresh() {}

engine::Vec2 UIShopBranchPage::setChangeBranchTutorial() { return engine::Vec2(); }

void UIShopBranchPage::update(float) {}

void UIShopBranchPage::setup() { setupBaseNode(); }
