#include "ui/pages/kitchen/UIRecipePage.h"

#include "ui/core/UIParts.h"
#include "ui/pages/PageStandIn.h"
#include "widgets/SmartButton.h"

UIRecipePage* UIRecipePage::create(std::function<void()> close, std::function<void(int)> createProduct) {
    return adoptPage(new UIRecipePage(), close, createProduct);
}

void UIRecipePage::setup(const std::function<void()>& close, const std::function<void(int)>& createProduct) {
    setupBaseNode();
    closeCallback_ = close;
    createCallback_ = createProduct;
    engine::Node* frame = pagestandin::addFrame(this, "frame_large.png");
    closeBtn_ = pagestandin::addButton(this, "btn_close_off.png", frame, engine::Vec2(250, 400),
                                       [this] { closeBtnCallback(); });
    createBtn_ = pagestandin::addButton(this, "btn_create.png", frame, engine::Vec2(0, -100),
                                        [this] { createBtnCallback(createBtnProduct_); });
}

void UIRecipePage::refresh(bool, bool) {}

void UIRecipePage::showScrollTutorial() {}

void UIRecipePage::showSearchBookTutorial() {}

void UIRecipePage::closeBtnCallback() {
    UIParts::runWithButtonSound(closeCallback_);
}

void UIRecipePage::createBtnCallback(int productIndex) {
    UIParts::runWithButtonSound([this, productIndex] {
        if (createCallback_) createCallback_(productIndex);
    });
}
