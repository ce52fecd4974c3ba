/*
 * Shows the stamp card page with its frame and close button, and keeps the login flag, the stamps
 * and the number of new ones it is given. The close button plays its sound and tells the owner,
 * who has to take the page away.
 */
#include "ui/pages/rewards/UIStampCardPage.h"

#include "services/AudioManager.h"
#include "ui/pages/PageStandIn.h"

UIStampCardPage* UIStampCardPage::create(const std::function<void()>& close, bool dailyLogin,
                                         const std::vector<int>& stamps, int newStamps) {
    // The lambda holds the arguments by reference, so setup has to run before create returns.
    return pagestandin::make<UIStampCardPage>(
        [&](UIStampCardPage* page) { return page->setup(close, dailyLogin, stamps, newStamps); });
}

bool UIStampCardPage::setup(const std::function<void()>& close, bool dailyLogin, const std::vector<int>& stamps,
                            int newStamps) {
    setupBaseNode();
    closeCallback_ = close;
    dailyLogin_ = dailyLogin;
    stamps_ = stamps;
    newStamps_ = newStamps;
    engine::Node* frame = pagestandin::addFrame(this, "frame_back.png");
    closeBtn_ = pagestandin::addButton(this, "btn_close_off.png", frame, engine::Vec2(0, -360),
                                       [this] { closeBtnCallback(); });
    return true;
}

void UIStampCardPage::showNewStampAnimation(bool dailyLogin) { dailyLogin_ = dailyLogin; }

void UIStampCardPage::closeBtnCallback() {
    AudioManager::getInstance()->playSfx("sfx_btn_normal", false);
    if (closeCallback_) closeCallback_();
}
