#include "ui/pages/office/UIDebtRepayCertPage.h"

#include "ui/core/UIParts.h"
#include "ui/pages/PageStandIn.h"

UIDebtRepayCertPage* UIDebtRepayCertPage::create(const std::function<void()>& close) {
    return adoptPage(new UIDebtRepayCertPage(), close);
}

void UIDebtRepayCertPage::setup(const std::function<void()>& close) {
    setupBaseNode();
    closeCallback_ = close;
    engine::Node* frame = pagestandin::addFrame(this, "frame_large.png");
    closeBtn_ = pagestandin::addButton(this, "btn_close_off.png", frame, engine::Vec2(0, -380),
                                       [this] { closeBtnCallback(); });
}

void UIDebtRepayCertPage::closeBtnCallback() {
    UIParts::runWithButtonSound(closeCallback_);
}
