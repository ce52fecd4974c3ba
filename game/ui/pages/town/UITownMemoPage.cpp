#include "ui/pages/town/UITownMemoPage.h"

#include "ui/core/UIParts.h"
#include "ui/pages/PageStandIn.h"

UITownMemoPage* UITownMemoPage::create(const std::function<void()>& close) {
    return adoptPage(new UITownMemoPage(), close);
}

void UITownMemoPage::setup(const std::function<void()>& close) {
    setupBaseNode();
    closeCallback_ = close;
    engine::Node* frame = pagestandin::addFrame(this, "frame_back.png");
    closeBtn_ = pagestandin::addButton(this, "btn_close_off.png", frame, engine::Vec2(0, -360),
                                       [this] { closeBtnCallback(); });
}

void UITownMemoPage::closeBtnCallback() { UIParts::runWithButtonSound(closeCallback_); }
