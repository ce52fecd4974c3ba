#include "ui/pages/town/UITownShopPage.h"

UITownShopPage* UITownShopPage::create(GameConstant::ShopType, bool, bool,
                                       const std::function<void(int, int)>&,
                                       const std::function<void()>&, const std::function<void()>&) {
    return adoptPage(new UITownShopPage());
}

void UITownShopPage::buyItem(int) {}

GameConstant::ShopType UITownShopPage::getShopType() const {
    return static_cast<GameConstant::ShopType>(0);
}

bool UITownShopPage::isSale() const { return false; }

engine::Vec2 UITownShopPage::setTutorialBtn(int) { return engine::Vec2(); }

void UITownShopPage::update(float) {}

void UITownShopPage::setup() { setupBaseNode(); }
