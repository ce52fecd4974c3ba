#include "ui/pages/town/UIStampCardPage.h"

#include "ui/core/UIParts.h"
#include "ui/pages/PageStandIn.h"

UIStampCardPage* UIStampCardPage::create(const std::function<void()>& close, bool dailyLogin,
                                         std::vector<int> stamps, int newStamps) {
    return adoptPage(new UIStampCardPage(), close, dailyLogin, stamps, newStamps);
}

void UIStampCardPage::setup(const std::function<void()>& close, bool dailyLogin, const std::vector<int>& stamps,
                            int newStamps) {
    setupBaseNode();
    closeCallback_ = close;
    dailyLogin_ = dailyLogin;
    stamps_ = stamps;
    newStamps_ = newStamps;
    engine::Node* frame = pagestandin::addFrame(this, "frame_back.png");
    closeBtn_ = pagestandin::addButton(this, "btn_close_off.png", frame, engine::Vec2(0, -360),
                                       [this] { closeBtnCallback(); });
}

void UIStampCardPage::showNewStampAnimation(bool dailyLogin) { dailyLogin_ = dailyLogin; }

void UIStampCardPage::closeBtnCallback() {
    UIParts::runWithButtonSound(closeCallback_);
}
