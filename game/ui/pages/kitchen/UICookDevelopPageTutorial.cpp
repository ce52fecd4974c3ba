// The cook page's part in the kitchen tutorial: hooks, enabling, positions and its overlays.
#include "app/Game.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"
#include "model/data/ProductData.h"
#include "model/objects/Product.h"
#include "services/DataManager.h"
#include "ui/pages/kitchen/KitchenHud.h"
#include "ui/pages/kitchen/KitchenUi.h"
#include "ui/pages/kitchen/UICookDevelopPage.h"

using engine::Vec2;
using namespace kitchenui;

namespace {
// showScrollTutorial() reads this saved flag and then sets it, so the scroll hint comes up once
// and not on each visit.
const char* const kScrollShownKey = "KEY_TUTORIAL_IS_SHOWN_SCROLL_PRODUCE";
const float kListHeight = 570.f;
const float kRowHeight = 215.f;

// The arrow moves by dy and back by the same amount, so the endless loop never drifts from its
// place. It is returned so that the caller can lay out a caption from its position before the
// movement starts.
engine::Sprite* bobbingArrow(engine::Node* parent, const std::string& frame, const Vec2& at, const Vec2& anchor, float dy) {
    engine::Sprite* arrow = addSprite(parent, frame, at, 2005);
    arrow->setAnchorPoint(anchor);
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(0.3f, Vec2(0, dy)), engine::MoveBy::create(0.3f, Vec2(0, -dy)))));
    return arrow;
}

// Works from the middle of the content box in the node's own space, so the result doesn't depend
// on the node's anchor point.
Vec2 worldCentre(const engine::Node* node) {
    const engine::Size s = node->getContentSize();
    return node->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
}
}  // namespace

// Passing an empty callback also ends this step of the tutorial: the overlay goes with it. Setting
// a real one builds nothing here.
void UICookDevelopPage::setCookCategoryTutorialCallback(HookCallback callback) {
    categoryTutorialHook_ = std::move(callback);
    if (!categoryTutorialHook_) removeCategoryTutorialOverlay();
}

// Without the produce panel only the first tab button is switched, and even that may be null. With
// the panel, the toggle, filters, tabs and edit box are used unchecked, so they have to be created
// along with it.
void UICookDevelopPage::setFilterControlsTouch(bool on) {
    if (!producePanel_) {
        if (tabBtns_[0]) tabBtns_[0]->setTouchEnabled(on);
        return;
    }
    canProduceToggle_->setTouchEnabled(on);
    for (engine::ui::Button* button : filterBtns_) button->setTouchEnabled(on);
    tabBtns_[0]->setTouchEnabled(on);
    for (auto& pair : categoryTabs_)
        for (engine::ui::Button* button : pair) button->setTouchEnabled(on);
    // The edit box is hidden rather than made deaf to touches, and comes back when the controls
    // are switched on.
    editBox_->setVisible(on);
}

void UICookDevelopPage::setEnabledAllButton(bool on) {
    setFilterControlsTouch(on);
    // Switching on also lifts the limit set by setTutorialProduce(). It must be cleared before
    // reloadTable(), or the rebuilt rows would still follow the old product. Switching off leaves
    // the limit as it is.
    if (on) {
        tutorialProduceActive_ = false;
        tutorialProduct_ = -1;
    }
    if (!table_) return;
    table_->setTouchEnabled(on);
    reloadTable();
}

// This and the next two setters each change one filter button, so the tutorial can open a single
// filter after setFilterControlsTouch(false) has shut them all. An empty slot is ignored.
void UICookDevelopPage::setEnabledCookSortCategoryBtn(bool on) {
    if (filterBtns_[0]) filterBtns_[0]->setTouchEnabled(on);
}

void UICookDevelopPage::setEnabledCookSortItemBtn(bool on) {
    if (filterBtns_[1]) filterBtns_[1]->setTouchEnabled(on);
}

void UICookDevelopPage::setEnabledCookSortRecipeBookBtn(bool on) {
    if (filterBtns_[2]) filterBtns_[2]->setTouchEnabled(on);
}

void UICookDevelopPage::setTutorialProduce(int productId) {
    setFilterControlsTouch(false);
    // Kept for the rows built later too (after a scroll or a reload), so no other create
    // button comes back to life while the tutorial points at this one.
    tutorialProduceActive_ = true;
    // Rows that have a cell now are corrected in the loop below. The comparison relies on the
    // cell's tag holding the product id, not the row index.
    tutorialProduct_ = productId;
    if (!table_) return;
    for (ssize_t i = 0; i < static_cast<ssize_t>(productList_.size()); ++i) {
        engine::ui::TableViewCell* cell = table_->cellAtIndex(i);
        if (!cell) continue;
        if (engine::Node* button = cell->getChildByTag(ROW_CREATE_BUTTON_TAG))
            static_cast<engine::ui::Button*>(button)->setTouchEnabled(cell->getTag() == productId);
    }
}

engine::ui::Button* UICookDevelopPage::getCookCategoryProduceBtn(int category) const {
    return getCategoryTabBtn(category, false);
}

Vec2 UICookDevelopPage::getCookCategoryProducePosition(int category) const {
    return worldPosition(getCookCategoryProduceBtn(category));
}

Vec2 UICookDevelopPage::getCookSortCategoryBtnPosition() const { return worldPosition(filterBtns_[0]); }
Vec2 UICookDevelopPage::getCookSortItemBtnPosition() const { return worldPosition(filterBtns_[1]); }
Vec2 UICookDevelopPage::getCookSortRecipeBookBtnPosition() const { return worldPosition(filterBtns_[2]); }

// Gives null when there is no table, when the product isn't in the current list, or when its row
// has no cell at the moment, so a listed product can still have no button to point at.
engine::ui::Button* UICookDevelopPage::getProductCreateBtn(int productId) const {
    if (!table_) return nullptr;
    for (ssize_t i = 0; i < static_cast<ssize_t>(productList_.size()); ++i) {
        if (productList_[i]->getProductData()->getIndex() != productId) continue;
        engine::ui::TableViewCell* cell = table_->cellAtIndex(i);
        return cell ? static_cast<engine::ui::Button*>(cell->getChildByTag(ROW_CREATE_BUTTON_TAG)) : nullptr;
    }
    return nullptr;
}

Vec2 UICookDevelopPage::getProductCreateBtnPosition(int productId) const {
    return worldPosition(getProductCreateBtn(productId));
}

void UICookDevelopPage::checkScrollTutorial() {
    // The hint is worth showing only if the rows overflow the list: two rows take 430 of the 570
    // and fit, three take 645 and don't.
    if (kListHeight < kRowHeight * static_cast<float>(productList_.size())) showScrollTutorial();
}

void UICookDevelopPage::showScrollTutorial() {
    DataManager* data = DataManager::getInstance();
    // Does nothing if the hint is already open, the scroll buttons don't exist or the flag is
    // stored. The test on scrollTopBtn_ speaks for scrollBottomBtn_ too, so the two must be
    // created together.
    if (scrollTutorial_ || !scrollTopBtn_ || data->loadData(kScrollShownKey, false, true)) return;
    // Stored before anything is built: a page closed under the hint never shows it again.
    data->saveData(kScrollShownKey, true, true);
    scrollTutorial_ = engine::Node::create();
    addToParent(scrollTutorial_.get(), 3600);
    engine::Node* overlay = scrollTutorial_.get();
    addTouchArea(overlay, "Game/bg/bg_black.png", Game::SCREEN_CENTER, Game::SCREEN_SIZE.width, Game::SCREEN_SIZE.height,
                 2005, [this] { tutorialTapBtnCallback(); })
        ->setOpacity(50);
    // The button centres go through world space because the overlay has its own coordinates. The
    // up arrow hangs by its top edge and dips 20 down, the down arrow stands on its bottom edge
    // and rises 20, so neither passes the centre it points at.
    engine::Sprite* up = bobbingArrow(overlay, "arrow_up.png", overlay->convertToNodeSpace(worldCentre(scrollTopBtn_)),
                                      Vec2(0.5f, 1), -20);
    engine::Sprite* down = bobbingArrow(overlay, "arrow_down.png",
                                        overlay->convertToNodeSpace(worldCentre(scrollBottomBtn_)), Vec2(0.5f, 0), 20);
    // Captions start half an arrow's width to the right of the arrow. They belong to the overlay,
    // not the arrow, so they stay still while it bobs.
    addSprite(overlay, "recipe_scroll_top.png", up->getPosition() + Vec2(up->getContentSize().width / 2, 20), 2005)
        ->setAnchorPoint(Vec2(0, 1));
    addSprite(overlay, "recipe_scroll_down.png", down->getPosition() + Vec2(down->getContentSize().width / 2, -20), 2005)
        ->setAnchorPoint(Vec2(0, 0));
    // Made fully visible just for the hint; tutorialTapBtnCallback() turns both back to
    // transparent.
    scrollTopBtn_->setOpacity(255);
    scrollBottomBtn_->setOpacity(255);
}

void UICookDevelopPage::tutorialTapBtnCallback() {
    if (!scrollTutorial_) return;
    sfx("sfx_btn_normal");
    // Taken away at the end of the frame: the tap that closes it is still running in it.
    engine::RefPtr<engine::Node> overlay = scrollTutorial_;
    // Clearing the member at once makes a second tap stop at the check above, while the local
    // reference keeps the node alive until its removal is queued.
    scrollTutorial_.reset();
    overlay->setVisible(false);
    overlay->runAction(engine::RemoveSelf::create());
    scrollTopBtn_->setOpacity(0);
    scrollBottomBtn_->setOpacity(0);
}

// Lays two dark touch strips over the filter row and the tab row, and a tap on either goes to the
// hook. Their positions are copied straight from the frame and buttons, so these must share the
// panel's coordinates.
void UICookDevelopPage::buildCategoryTutorialOverlay() {
    if (categoryTutorial_ || !producePanel_) return;
    categoryTutorial_ = engine::Node::create();
    producePanel_->addChild(categoryTutorial_, 2050);
    const float frameWidth = frame_->getContentSize().width;
    const Tap tap = [this] { cookCategoryTutorialBtnCallback(); };
    addTouchArea(categoryTutorial_, "Game/bg/bg_black_150.png", Vec2(frame_->getPositionX(), filterBtns_[0]->getPositionY()),
                 frameWidth - 120, filterBtns_[0]->getContentSize().height, 2000, tap);
    engine::ui::Button* firstTab = categoryTabs_[0][0];
    addTouchArea(categoryTutorial_, "Game/bg/bg_black_150.png", Vec2(frame_->getPositionX(), firstTab->getPositionY()),
                 frameWidth - 20, firstTab->getContentSize().height, 2000, tap);
}

void UICookDevelopPage::removeCategoryTutorialOverlay() {
    if (!categoryTutorial_) return;
    // Hidden now and removed by an action later, since the call may come from a tap on the overlay
    // itself. The pointer is dropped straight away, so a new overlay can be built meanwhile.
    categoryTutorial_->setVisible(false);
    categoryTutorial_->runAction(engine::RemoveSelf::create());
    categoryTutorial_ = nullptr;
}

void UICookDevelopPage::cookCategoryTutorialBtnCallback() {
    if (categoryTutorialHook_) categoryTutorialHook_();
}

void UICookDevelopPage::tutorialMsgDoneCallback(int index) {
    // Just these two messages close the hint; any other index is ignored.
    if (index == GameConstant::TUTORIAL_MSG_INDEX_23 || index == GameConstant::TUTORIAL_MSG_INDEX_24)
        kitchenhud::hideHintMsg();
}
