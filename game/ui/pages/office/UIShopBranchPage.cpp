/*
 * Shows the shop branches with ids 1 to 5 as rows that either offer a purchase or lead to the
 * branch. setupData makes the rows from the manager's state, and addInformToScrollView files each
 * row's button in buyButtons_ or viewButtons_. A buy press first opens a question, and confirming
 * it hands the owner's buy callback to question_; the page takes no coins itself. refresh throws
 * the rows away and runs setupData again.
 */
#include "ui/pages/office/UIShopBranchPage.h"

#include <cstdio>

#include "app/Game.h"
#include "app/LocalizedText.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "model/data/ShopBranchData.h"
#include "model/managers/GameManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/objects/ShopBranch.h"
#include "widgets/SmartButton.h"

using namespace engine;

UIShopBranchPage* UIShopBranchPage::create(const std::function<void()>& close, const std::function<void(int)>& buy,
                                           const std::function<void(int)>& select) {
    return adoptPage(new UIShopBranchPage(), close, buy, select);
}

UIShopBranchPage::~UIShopBranchPage() = default;

void UIShopBranchPage::setup(const std::function<void()>& close, const std::function<void(int)>& buy,
                             const std::function<void(int)>& select) {
    setupBaseNode();
    gm_ = Game::getInstance()->getGameManager();
    branches_ = gm_->shopBranchManager;
    close_ = close;
    buy_ = buy;
    select_ = select;
    Node* base = getBaseNode();

    Sprite* frame = pagekit::framedWindow(base, "tab_brunch_store.png", Vec2(-150, 433), [this] { closeBtnCallback(); },
                                          &closeBtn_);
    framePos_ = frame->getPosition();

    const Size view(575, 690);
    // Half the view's size is taken off the frame's position, 287.5 and 345, to centre the list on
    // it; the list is then raised by 15.
    list_ = pageparts::createScrollList(base, view, framePos_ - Vec2(view.width / 2, view.height / 2) + Vec2(0, 15));
    setupData();
    setBackgroundTouch([this] { closeBtnCallback(); }, frame->getContentSize(), framePos_);
}

void UIShopBranchPage::setupData() {
    // createScrollList supplies the first content layer. refresh sets it to null, so a new one is
    // made here only on a rebuild.
    if (!list_.content) {
        list_.content = ui::Layout::create();
        list_.view->addChild(list_.content, 2000);
    }
    // An id for which the manager has no branch is skipped and gets no row.
    for (int id = 1; id <= 5; ++id)
        if (ShopBranch* branch = branches_->getShopBranch(id)) addInformToScrollView(branch);
}

void UIShopBranchPage::addInformToScrollView(ShopBranch* branch) {
    ShopBranchData* data = branch->getShopBranchData();
    const int id = data->getIndex();
    ui::Layout* row = pageparts::addScrollRow(list_, kRowHeight);
    char picture[40];
    // The id is padded to two digits, so branch 3 uses brunch_shop_img_03.png.
    std::snprintf(picture, sizeof picture, "brunch_shop_img_%02d.png", id);
    pagekit::shopRow(row, branch->hasBought(), picture, data->getName(), data->getDescription(), true, branch->isNew());
    if (branch->hasBought()) {
        viewButtons_.push_back(pageparts::addButton(row, "btn_view_off.png", "btn_view_on.png", "", Vec2(178, -20), 2000,
                                                    [this, id] { selectBtnCallback(id); }));
        // Leaving here keeps an open branch free of a price and out of buyButtons_, so update does
        // not touch its button.
        return;
    }
    pageparts::fitWidth(pagekit::shopPrice(row, data->getUnlockPrice()), 110);
    ui::Button* buy = pageparts::addButton(row, "btn_buy_off.png", "btn_buy_on.png", "", Vec2(178, -40), 2000,
                                           [this, id] { buyBtnCallback(id); });
    // update finds the branch, and through it the price, by this tag.
    buy->setTag(id);
    // Set here as well as in update, so the button is already right before the next frame.
    buy->setEnabled(gm_->getCoin() >= data->getUnlockPrice());
    buyButtons_.push_back(buy);
}

void UIShopBranchPage::refresh() {
    // The scroll position is read before the old rows go and put back once the new ones exist.
    const Vec2 at = list_.view->getInnerContainerPosition();
    list_.view->setTag(0);
    list_.content->removeFromParent();
    list_.content = nullptr;
    // These buttons leave with the removed rows. Both lists must be emptied before setupData fills
    // them, or update would go on using the old buttons.
    buyButtons_.clear();
    viewButtons_.clear();
    setupData();
    list_.view->setInnerContainerPosition(at);
}

Vec2 UIShopBranchPage::setChangeBranchTutorial() {
    // Only reachable after a purchase, but a refused one leaves no branch to point at.
    if (viewButtons_.empty()) return Vec2();
    closeBtn_->setTouchEnabled(false);
    // This locks touch and not the enabled state, because update writes the enabled state of these
    // buttons each frame. The buttons made by a later refresh do not carry the lock.
    for (ui::Button* b : buyButtons_) b->setTouchEnabled(false);
    for (size_t i = 1; i < viewButtons_.size(); ++i) viewButtons_[i]->setTouchEnabled(false);
    // Rows are made in id order, so this belongs to the open branch with the lowest id.
    ui::Button* first = viewButtons_.front();
    // The button's position is relative to its row, so the row does the conversion.
    return first->getParent()->convertToWorldSpace(first->getPosition());
}

void UIShopBranchPage::update(float) {
    const int coins = gm_->getCoin();
    for (ui::Button* b : buyButtons_) {
        ShopBranch* branch = branches_->getShopBranch(b->getTag());
        if (!branch) continue;
        // Having exactly the price is enough: at a price of 500, 499 coins disable the button and
        // 500 enable it.
        const bool enabled = coins >= branch->getShopBranchData()->getUnlockPrice();
        if (b->isEnabled() != enabled) b->setEnabled(enabled);
    }
}

void UIShopBranchPage::buyBtnCallback(int id) {
    // One question at a time: a buy press while one is open is dropped without a sound.
    if (question_.dialog()) return;
    ShopBranch* branch = branches_->getShopBranch(id);
    if (!branch) return;
    pageparts::playSfx("sfx_btn_normal");
    // The id is stored with the question, so the confirm callback needs none of its own.
    question_.ask(this, localizedFormat("GAME_TXT_SHOP_BUY_ASK", {branch->getShopBranchData()->getName()}), id,
                  [this] { dialogConfirmBtnCallback(); }, [this] { dialogCancelBtnCallback(); });
}

void UIShopBranchPage::dialogConfirmBtnCallback() { question_.confirm(buy_); }

void UIShopBranchPage::dialogCancelBtnCallback() { question_.cancel(); }

void UIShopBranchPage::selectBtnCallback(int id) {
    pageparts::playSfx("sfx_btn_normal");
    if (select_) select_(id);
}

void UIShopBranchPage::closeBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    if (close_) close_();
}

ui::Button* UIShopBranchPage::getCloseButton() const { return closeBtn_; }
