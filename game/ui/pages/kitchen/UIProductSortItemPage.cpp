/*
 * Builds the filter page and keeps its choices in widgets until OK. Each cook method has two
 * buttons at the same spot, and the visible one is the method's state; the ingredient picks are
 * held by a child UIItemPage and read back from it. refreshSelectUI derives the select-all checks
 * and the ingredient icons from those two sources. confirmBtnCallback copies both to the managers,
 * then swaps in a new ingredient page and tells the listener.
 */
#include "ui/pages/kitchen/UIProductSortItemPage.h"

#include "app/Game.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "model/managers/GameManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ProductManager.h"
#include "ui/pages/kitchen/KitchenUi.h"
#include "ui/pages/kitchen/SortColumn.h"
#include "ui/pages/kitchen/UIItemPage.h"
#include "widgets/SmartButton.h"

using engine::Vec2;
using namespace kitchenui;

namespace {
const float kCentre = 287.5f;
const float kSlide = 0.3f;
}  // namespace

UIProductSortItemPage* UIProductSortItemPage::create(ConfirmCallback confirmed) {
    return adoptPage(new UIProductSortItemPage(), std::move(confirmed));
}

UIProductSortItemPage::~UIProductSortItemPage() { confirmCallback_ = nullptr; }

// The ingredient page is made early and resetUI comes last, because resetUI touches the buttons,
// checks and icons built in between and asks the ingredient page for its picks. Without a game
// manager the page still builds, with the method layouts hidden.
void UIProductSortItemPage::setup(ConfirmCallback confirmed) {
    setupBaseNode();
    gameManager_ = Game::getInstance()->getGameManager();
    productManager_ = gameManager_ ? gameManager_->productManager : nullptr;
    confirmCallback_ = std::move(confirmed);
    engine::Node* base = getBaseNode();
    itemPage_ = UIItemPage::createWithProductSortPage([this] { itemPageCloseCallback(); });
    if (itemPage_) base->addChild(itemPage_, 3020);
    const Vec2 frame(0, 50);
    addSprite(base, "frame_on.png", frame, 0);
    confirmBtn_ = addSmartButton(base, "btn_ok_off.png", "btn_ok_on.png", "", frame + Vec2(0, -345), 2000,
                                 [this] { confirmBtnCallback(); });
    scrollView_ = sortcolumn::createColumn(base, frame);
    // front() needs a non-empty child list: the content node must already be the inner container's
    // first child when createColumn returns.
    engine::Node* content = scrollView_->getInnerContainer()->getChildren().front();

    engine::Sprite* methodTitle = addSprite(content, "select_method.png", Vec2(kCentre, -30), 2000);
    const Vec2 methodBox = methodTitle->getPosition() + Vec2(150, -50);
    methodCheck_ = sortcolumn::addSelectAllRow(content, methodBox, [this] { selectAllCookMethodBtnCallback(); });
    float lastY = methodBox.y;
    for (int k = 0; k < SLOT_COUNT; ++k) {
        const GameConstant::CookMethodType m = methodOf(k);
        methodLayouts_[k] = engine::ui::Layout::create();
        // The layout's visibility doubles as the record of ownership: the select-all tests skip a
        // slot whose layout is hidden.
        methodLayouts_[k]->setVisible(gameManager_ && gameManager_->isOwnedCookMethod(m));
        content->addChild(methodLayouts_[k], 2000);
        // Three columns, 185 apart, with rows 60 apart. Slot 4 is column 1 of row 1, so it lands
        // at x 287.5 and 110 below the select-all box. A method that isn't owned still takes up
        // its cell.
        const Vec2 at(kCentre - 185 + 185.f * (k % 3), methodBox.y - 50 - 60.f * (k / 3));
        // The picture number comes from the method's own value plus one, not from the slot, so
        // reordering the sort array moves the pictures along with their methods.
        const std::string stem = "btn_method" + std::to_string(m + 1);
        // The button shown while a method is off passes true, and its twin passes false, so a tap
        // asks for the opposite state.
        unselected_[k] = addButton(methodLayouts_[k], stem + "_off.png", stem + "_on.png", "", at, 2000,
                                   [this, k] { cookMethodBtnCallback(true, k); });
        selected_[k] = addButton(methodLayouts_[k], stem + "_on.png", stem + "_off.png", "", at, 2000,
                                 [this, k] { cookMethodBtnCallback(false, k); });
        // Ends up as the height of the last row, so the divider and the ingredient section follow
        // the grid however many slots there are.
        lastY = at.y;
    }
    engine::Sprite* line = addSprite(content, "diary_line.png", Vec2(kCentre, lastY - 50), 2000);
    engine::Sprite* foodTitle = addSprite(content, "select_food.png", line->getPosition() + Vec2(0, -50), 2000);
    const Vec2 itemBox = foodTitle->getPosition() + Vec2(150, -50);
    itemCheck_ = sortcolumn::addSelectAllRow(content, itemBox, [this] { selectAllItemBtnCallback(); });
    itemListBtn_ = addSmartButton(content, "btn_foodconfirmation.png", "btn_foodconfirmation.png", "",
                                  Vec2(kCentre, itemBox.y - 90), 2000, [this] { itemListBtnCallback(); });
    itemListBtn_->setScale(0.8f);
    partialIcon_ = addSprite(content, "select_icon.png", itemListBtn_->getPosition() + Vec2(-80, 45), 2000);
    fullIcon_ = addSprite(content, "allselect_icon.png", partialIcon_->getPosition(), 2000);
    sortcolumn::setColumnHeight(scrollView_, content, 500);
    scrollView_->jumpToTop();
    resetUI();
}

// Throws away unconfirmed method choices and reloads the stored ones. With no product manager,
// each method comes up unselected. The ingredient page isn't reset here, just read again by
// refreshSelectUI.
void UIProductSortItemPage::resetUI() {
    for (int k = 0; k < SLOT_COUNT; ++k) {
        const bool stored = productManager_ && productManager_->isProductSelectedCookMethod(methodOf(k));
        unselected_[k]->setVisible(!stored);
        selected_[k]->setVisible(stored);
    }
    refreshSelectUI();
}

// Both tests start from "all" and look for a counterexample, so with no owned method, or no
// ingredient on the page, the check shows. For three ingredients with two picked, all is false and
// some is true, which gives the partial icon; with none picked, neither icon shows.
void UIProductSortItemPage::refreshSelectUI() {
    bool allMethods = true;
    for (int k = 0; k < SLOT_COUNT; ++k)
        if (methodLayouts_[k]->isVisible() && unselected_[k]->isVisible()) allMethods = false;
    methodCheck_->setVisible(allMethods);
    bool all = true, some = false;
    for (int id = 1; id <= ItemManager::ITEM_COUNT; ++id) {
        if (!itemPage_ || !itemPage_->hasItem(id)) continue;
        if (itemPage_->isSelectedItem(id)) some = true;
        else all = false;
    }
    itemCheck_->setVisible(all);
    fullIcon_->setVisible(all);
    partialIcon_->setVisible(some && !all);
}

void UIProductSortItemPage::cookMethodBtnCallback(bool select, int slot) {
    sfx("sfx_btn_normal");
    // A request for the state already shown ends here, so a repeated tap can't disturb the
    // select-all check.
    if (!validSlot(slot) || selected_[slot]->isVisible() == select) return;
    selected_[slot]->setVisible(select);
    unselected_[slot]->setVisible(!select);
    // One deselected method is enough to clear the select-all check, whereas selecting one has to
    // scan the other visible slots first.
    if (!select) {
        methodCheck_->setVisible(false);
        return;
    }
    bool all = true;
    for (int k = 0; k < SLOT_COUNT; ++k)
        if (methodLayouts_[k]->isVisible() && unselected_[k]->isVisible()) all = false;
    if (all) methodCheck_->setVisible(true);
}

// Flips the slots of hidden methods as well. That stays harmless to the stored settings because
// confirmBtnCallback writes just the owned ones.
void UIProductSortItemPage::selectAllCookMethodBtnCallback() {
    sfx("sfx_btn_normal");
    const bool clear = methodCheck_->isVisible();
    methodCheck_->setVisible(!clear);
    for (int k = 0; k < SLOT_COUNT; ++k) {
        unselected_[k]->setVisible(clear);
        selected_[k]->setVisible(!clear);
    }
}

void UIProductSortItemPage::itemListBtnCallback() {
    sfx("sfx_btn_normal");
    if (!itemPage_) return;
    itemPage_->setPosition(getBaseNode()->getParent()->convertToNodeSpace(Game::SCREEN_CENTER));
    itemPage_->showFromTop(kSlide);
}

// Keeps the pointer after the slide-out, because the picks still live on that page and both
// refreshSelectUI and confirmBtnCallback read them there.
void UIProductSortItemPage::itemPageCloseCallback() {
    if (!itemPage_) return;
    itemPage_->hideToTop(false, kSlide);
    refreshSelectUI();
}

// Hides the old page before its pointer is overwritten. If creation fails, itemPage_ stays null,
// which the other methods check for before using it.
void UIProductSortItemPage::replaceItemPage() {
    if (itemPage_) itemPage_->hide(true);
    itemPage_ = UIItemPage::createWithProductSortPage([this] { itemPageCloseCallback(); });
    if (!itemPage_) return;
    itemPage_->setPosition(getBaseNode()->getParent()->convertToNodeSpace(Game::SCREEN_CENTER));
    getBaseNode()->addChild(itemPage_, 3020);
}

void UIProductSortItemPage::selectAllItemBtnCallback() {
    sfx("sfx_btn_normal");
    // Read before refreshSelectUI rewrites the check, since the new page must get the opposite of
    // what was showing when the tap came.
    const bool wasAll = itemCheck_->isVisible();
    replaceItemPage();
    if (itemPage_) itemPage_->setSelectAllItem(!wasAll);
    refreshSelectUI();
}

void UIProductSortItemPage::confirmBtnCallback() {
    sfx("sfx_btn_normal");
    // This test also covers gameManager_ in the loop below: setup takes productManager_ from it,
    // so a non-null product manager implies a non-null game manager.
    if (productManager_) {
        for (int k = 0; k < SLOT_COUNT; ++k)
            if (gameManager_->isOwnedCookMethod(methodOf(k)))
                productManager_->setProductIsSelectedCookMethod(methodOf(k), selected_[k]->isVisible());
        for (int id = 1; id <= ItemManager::ITEM_COUNT; ++id)
            if (itemPage_ && itemPage_->hasItem(id)) productManager_->setProductIsSelectedItem(id, itemPage_->isSelectedItem(id));
    }
    if (gameManager_ && gameManager_->itemManager && itemPage_)
        gameManager_->itemManager->setPrductItemSortType(static_cast<GameConstant::ItemSortType>(itemPage_->getItemSortType()));
    // Has to follow the reads above: the picks and the sort type belong to the current ingredient
    // page and would be lost with it.
    replaceItemPage();
    // Runs last, so the listener finds the new settings already in the managers.
    if (confirmCallback_) confirmCallback_();
}

engine::ui::Button* UIProductSortItemPage::getMethodBtn(int slot, bool selectedState) const {
    return validSlot(slot) ? (selectedState ? selected_[slot] : unselected_[slot]) : nullptr;
}

engine::ui::Layout* UIProductSortItemPage::getMethodLayout(int slot) const {
    return validSlot(slot) ? methodLayouts_[slot] : nullptr;
}

bool UIProductSortItemPage::isMethodSelected(int slot) const { return validSlot(slot) && selected_[slot]->isVisible(); }
