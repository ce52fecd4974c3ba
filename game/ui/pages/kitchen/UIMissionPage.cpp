#include "ui/pages/kitchen/UIMissionPage.h"

#include "ui/core/UIParts.h"
#include "ui/pages/PageStandIn.h"

UIMissionPage* UIMissionPage::create(std::function<void()> close, std::function<void(int)> receive,
                                     std::function<void()> receiveAll) {
    return adoptPage(new UIMissionPage(), std::move(close), std::move(receive), std::move(receiveAll));
}

void UIMissionPage::setup(std::function<void()> close, std::function<void(int)> receive,
                          std::function<void()> receiveAll) {
    setupBaseNode();
    closeCallback_ = std::move(close);
    receiveCallback_ = std::move(receive);
    receiveAllCallback_ = std::move(receiveAll);
    engine::Node* frame = pagestandin::addFrame(this, "frame_large.png");
    receiveBtn_ = pagestandin::addButton(this, "btn_receive.png", frame, engine::Vec2(0, 200), [this] {
        UIParts::runWithButtonSound([this] {
            if (receiveCallback_) receiveCallback_(0);
        });
    });
    receiveAllBtn_ = pagestandin::addButton(this, "btn_receive_all.png", frame, engine::Vec2(0, -260),
                                            [this] { receiveAllRewardBtnCallback(); });
    closeBtn_ = pagestandin::addButton(this, "btn_close_off.png", frame, engine::Vec2(0, -380),
                                       [this] { closeBtnCallback(); });
}

void UIMissionPage::refresh() { ++refreshCount_; }

void UIMissionPage::closeBtnCallback() { UIParts::runWithButtonSound(closeCallback_); }

void UIMissionPage::receiveAllRewardBtnCallback() { UIParts::runWithButtonSound(receiveAllCallback_); }
