#include "ui/pages/kitchen/UIItemRewardPage.h"

#include "ui/core/UIParts.h"
#include "ui/pages/PageStandIn.h"

UIItemRewardPage* UIItemRewardPage::create(const std::vector<std::pair<Item*, int>>& items,
                                           std::function<void()> close, bool tall) {
    return adoptPage(new UIItemRewardPage(), items, std::move(close), tall);
}

void UIItemRewardPage::setup(std::vector<std::pair<Item*, int>> items, std::function<void()> close, bool tall) {
    setupBaseNode();
    items_ = std::move(items);
    closeCallback_ = std::move(close);
    engine::Node* frame = pagestandin::addFrame(this, tall ? "frame_large.png" : "dialog.png");
    closeBtn_ = pagestandin::addButton(this, "btn_close_off.png", frame, engine::Vec2(0, tall ? -380 : -260),
                                       [this] { closeBtnCallback(); });
}

void UIItemRewardPage::closeBtnCallback() { UIParts::runWithButtonSound(closeCallback_); }
