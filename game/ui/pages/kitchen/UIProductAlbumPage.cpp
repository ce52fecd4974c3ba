#include "ui/pages/kitchen/UIProductAlbumPage.h"

UIProductAlbumPage* UIProductAlbumPage::create(std::function<void()>) {
    return adoptPage(new UIProductAlbumPage());
}

void UIProductAlbumPage::setVisibleRewardCoinIconImageImg(bool) {}

void UIProductAlbumPage::onSocialShareSuccess() {}

void UIProductAlbumPage::onSocialShareFailed() {}

void UIProductAlbumPage::setup() { setupBaseNode(); }
