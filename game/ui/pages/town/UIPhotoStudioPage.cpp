#include "ui/pages/town/UIPhotoStudioPage.h"

#include <utility>

#include "ui/core/UIParts.h"
#include "ui/pages/PageStandIn.h"

UIPhotoStudioPage* UIPhotoStudioPage::create(std::function<void()> close, std::function<void()> pointMissions,
                                             BuyItemCallback buyItem, ShootCallback shoot) {
    return adoptPage(new UIPhotoStudioPage(), std::move(close), std::move(pointMissions), std::move(buyItem),
                     std::move(shoot));
}

void UIPhotoStudioPage::setup(std::function<void()> close, std::function<void()> pointMissions,
                              BuyItemCallback buyItem, ShootCallback shoot) {
    setupBaseNode();
    closeCallback_ = std::move(close);
    pointMissionsCallback_ = std::move(pointMissions);
    buyItemCallback_ = std::move(buyItem);
    shootCallback_ = std::move(shoot);
    engine::Node* frame = pagestandin::addFrame(this, "frame_large.png");
    closeBtn_ = pagestandin::addButton(this, "btn_close_off.png", frame, engine::Vec2(250, 400),
                                       [this] { closeBtnCallback(); });
}

void UIPhotoStudioPage::refresh() {}

void UIPhotoStudioPage::closeBtnCallback() { UIParts::runWithButtonSound(closeCallback_); }
