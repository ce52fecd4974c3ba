#include "ui/pages/office/UIShopDesignPage.h"

UIShopDesignPage* UIShopDesignPage::create(std::function<void()>, std::function<void(int)>,
                                           std::function<void(int)>, std::function<void(int)>) {
    return adoptPage(new UIShopDesignPage());
}

void UIShopDesignPage::refresh(int) {}

void UIShopDesignPage::update(float) {}

void UIShopDesignPage::setup() { setupBaseNode(); }
