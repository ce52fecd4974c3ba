#pragma once
#include <functional>

#include "app/SocialShareListener.h"
#include "ui/core/UICustomPage.h"

// The product catalogue page. A stand-in with its factory and the operations its owners call, until
// the page itself is built; it shows nothing and calls nothing back.
class UIProductAlbumPage : public UICustomPage, public SocialShareListener {
public:
    static UIProductAlbumPage* create(std::function<void()> close);
    void setVisibleRewardCoinIconImageImg(bool visible);
    void onSocialShareSuccess() override;
    void onSocialShareFailed() override;

    void setup();
};
