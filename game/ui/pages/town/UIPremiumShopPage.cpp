#include "ui/pages/town/UIPremiumShopPage.h"

UIPremiumShopPage* UIPremiumShopPage::create(int, std::function<void()>,
                                             std::function<void(int, int)>) {
    return adoptPage(new UIPremiumShopPage());
}

void UIPremiumShopPage::showFrameUpImage() {}

void UIPremiumShopPage::hideFrameUpImage() {}

void UIPremiumShopPage::helpBtnCallback(bool) {}

void UIPremiumShopPage::refresh(int) {}

void UIPremiumShopPage::update(float) {}

void UIPremiumShopPage::setup() { setupBaseNode(); }
