#include "ui/pages/office/UIDebtRepayCertPage.h"

#include "services/AudioManager.h"
#include "ui/pages/PageStandIn.h"

UIDebtRepayCertPage* UIDebtRepayCertPage::create(const std::function<void()>& close) {
    return pagestandin::make<UIDebtRepayCertPage>([&](UIDebtRepayCertPage* page) { return page->setup(close); });
}

bool UIDebtRepayCertPage::setup(const std::function<void()>& close) {
    setupBaseNode();
    closeCallback_ = close;
    engine::Node* frame = pagestandin::addFrame(this, "frame_large.png");
    closeBtn_ = pagestandin::addButton(this, "btn_close_off.png", frame, engine::Vec2(0, -380),
                                       [this] { closeBtnCallback(); });
    return true;
}

void UIDebtRepayCertPage::closeBtnCallback() {
    AudioManager::getInstance()->playSfx("sfx_btn_normal", false);
    if (closeCallback_) closeCallback_();
}
