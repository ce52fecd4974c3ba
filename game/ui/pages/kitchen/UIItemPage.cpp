/*
 * Shows the player's items in tabbed, three-column lists, and serves as browser, odds table,
 * ingredient picker, product filter or single-item detail depending on mode_. A factory runs make,
 * which calls one setup method; that builds the frame and tabs and then calls itemMenuBtnCallback,
 * which creates a tab's list through createScrollView and buildCell. buildCell files each cell's
 * widgets in arrays indexed by item id, and the tap handlers and getters work from those arrays.
 * Much of the state lives in the widgets: the selected tab is the disabled one, a label's tag is
 * its quantity, and a visible mark is a selection.
 */
#include "ui/pages/kitchen/UIItemPage.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "app/Game.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "model/data/ItemData.h"
#include "model/managers/GameManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ProductManager.h"
#include "model/objects/Item.h"
#include "ui/core/UIManager.h"
#include "ui/pages/kitchen/KitchenUi.h"
#include "ui/widgets/NewIconImage.h"
#include "ui/pages/kitchen/SortColumn.h"
#include "widgets/SmartButton.h"

using engine::Vec2;
using namespace kitchenui;

namespace {

const char* const kQuantityFont = "fonts/japanese.ttc";
const float kCell = 180.f;
// Three cells of kCell. The column count 3 is also written into the row and column arithmetic of
// createScrollView, so these change together.
const float kRowWidth = 540.f;
const engine::Color3B kEmptyTint(128, 128, 128);
const engine::Color3B kWhite(255, 255, 255);

// Pads to two digits without cutting longer numbers: 7 gives "x 07" and 120 gives "x 120".
std::string quantityText(int quantity) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "x %02d", quantity);
    return buffer;
}

// type indexes the name array unchecked, so it must lie in 0 to ITEM_TYPE_COUNT - 1, as it does in
// the loop of createTabs.
std::string tabImage(int type, const char* state) {
    return std::string("btn_") + GameConstant::GAME_ITEM_NAME_ARRAY[type] + "_" + state + ".png";
}

std::string detailSheet(int n) { return "artworks/Game/plist/item_m-" + std::to_string(n) + ".plist"; }

// Buttons keep their tint to themselves, so a tint meant for the whole cell is given to the
// button's images and to everything drawn on it.
void tintCell(engine::ui::Button* button, const engine::Color3B& color) {
    button->setColor(color);
    for (engine::Sprite* image : {button->getRendererNormal(), button->getRendererClicked(), button->getRendererDisabled()})
        if (image) image->setColor(color);
    // Reaches just the children present at this moment, so a cell must be complete before it is
    // tinted.
    for (engine::Node* child : button->getChildren()) child->setColor(color);
}

}  // namespace

UIItemPage::~UIItemPage() {
    closeCallback_ = nullptr;
    itemCallback_ = nullptr;
}

// setup runs before make returns, which is what lets the factories capture their arguments by
// reference and move them into the page. If init fails, setup is not called and the result is
// null.
UIItemPage* UIItemPage::make(const std::function<void(UIItemPage*)>& setup) {
    auto* page = new UIItemPage();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    setup(page);
    page->autorelease();
    return page;
}

UIItemPage* UIItemPage::createWithCloseCallback(CloseCallback close) {
    return make([&](UIItemPage* p) { p->setupClosePage(std::move(close), ITEM_PAGE_TYPE_CLOSE); });
}

UIItemPage* UIItemPage::createWithProbabilityCallback(CloseCallback close) {
    return make([&](UIItemPage* p) { p->setupClosePage(std::move(close), ITEM_PAGE_TYPE_PROBABILITY); });
}

UIItemPage* UIItemPage::createWithItemCallback(ItemCallback item) {
    return make([&](UIItemPage* p) { p->setupSelectItemPage(std::move(item)); });
}

UIItemPage* UIItemPage::createWithProductSortPage(CloseCallback close) {
    return make([&](UIItemPage* p) {
        p->setupSortProductPage(std::move(close));
        p->hide(false);
    });
}

UIItemPage* UIItemPage::createDetailPage(CloseCallback close, int itemId) {
    return make([&](UIItemPage* p) { p->setupDetailPage(std::move(close), itemId); });
}

// Each setup method calls this before it builds tabs, lists or panels, since those read mode_ and
// the managers. setupDone_ stays false until the end of setup, which keeps the tab changes made
// there silent.
void UIItemPage::takeManagers(ItemPageType mode) {
    gameManager_ = Game::getInstance()->getGameManager();
    itemManager_ = gameManager_ ? gameManager_->itemManager : nullptr;
    mode_ = mode;
    setupDone_ = false;
}

// Serves both the browser and the odds page. Two sibling nodes, listNode_ and detailNode_, take
// turns being visible. Just the first tab's list is built here; the others are made when their tab
// is first tapped.
void UIItemPage::setupClosePage(CloseCallback close, ItemPageType mode) {
    setupBaseNode();
    takeManagers(mode);
    closeCallback_ = std::move(close);
    itemCallback_ = nullptr;
    if (mode == ITEM_PAGE_TYPE_PROBABILITY && itemManager_) {
        size_t total = 0;
        for (int type = 0; type < GameConstant::ITEM_TYPE_COUNT; ++type) {
            auto kind = static_cast<GameConstant::ItemType>(type);
            total += itemManager_->getItemList(kind, gameManager_->getCurrFarmLevel(kind)).size();
        }
        // Every item of every type at the current farm levels has an equal share: 40 items give
        // 2.50% each. This must be known before the first list is built, because buildCell prints
        // it.
        chancePercent_ = total > 0 ? 100.0 / static_cast<double>(total) : 0.0;
    }
    engine::Node* base = getBaseNode();
    detailNode_ = engine::Node::create();
    detailNode_->setVisible(false);
    base->addChild(detailNode_, 3000);
    listNode_ = engine::Node::create();
    base->addChild(listNode_, 3000);

    framePos_ = Vec2(0, 50);
    frame_ = addSprite(base, "frame_back.png", framePos_, 2);
    addSprite(base, "frame_on_item.png", framePos_, 20);
    closeBtn_ = addSmartButton(base, "btn_close_off.png", "btn_close_on.png", "", Vec2(0, -365), 2000,
                               [this] { closeBtnCallback(); });
    engine::Sprite* header = addSprite(base, "tab_food_list.png", Vec2(0, 440), 0);

    if (mode == ITEM_PAGE_TYPE_CLOSE) {
        addSprite(listNode_, "tap_detail.png", framePos_ + Vec2(0, 290), 2005);
    } else {
        // The odds page's heading sits on a green band as wide as its text.
        engine::Label* heading = addLabel(listNode_, text("GAME_TXT_VIDEO_ITEM_DETAIL"), Game::getTxtFontName(), 20,
                                          engine::Color4B(255, 255, 255, 255), framePos_ + Vec2(0, 290),
                                          Vec2(0.5f, 0.5f), 2000);
        const float width = heading->getContentSize().width;
        engine::Sprite* band = addFileSprite(listNode_, "Game/2_Kitchen/frame_green_middle.png", heading->getPosition(), 0);
        // Stretches the middle image to the text: a text 300 wide over an image 10 wide gives a
        // scale of 30. The lower limit of 1 keeps an image of width 0 from dividing by zero.
        band->setScaleX(width / std::max(1.f, band->getContentSize().width));
        engine::Sprite* left = addFileSprite(listNode_, "Game/2_Kitchen/frame_green_l.png",
                                             heading->getPosition() - Vec2(width / 2, 0), 0);
        left->setAnchorPoint(Vec2(1, 0.5f));
        // One end image serves both sides. It is mirrored here and anchored at its left edge, so
        // that it starts where the band stops.
        engine::Sprite* right = addFileSprite(listNode_, "Game/2_Kitchen/frame_green_l.png",
                                              heading->getPosition() + Vec2(width / 2, 0), 0);
        right->setFlippedX(true);
        right->setAnchorPoint(Vec2(0, 0.5f));
    }
    createTabs(360, true);
    itemMenuBtnCallback(0);
    createDetailPanel(framePos_);
    // The tab header rises above the frame, so the touch area grows upward only. With a header 110
    // high, extra is 60: the area gets 60 taller and its centre moves up 30, leaving the lower
    // edge in place.
    const float extra = header->getContentSize().height - 50;
    const engine::Size frameSize = frame_->getContentSize();
    setBackgroundTouch([this] { closeBtnCallback(); }, engine::Size(frameSize.width, frameSize.height + extra),
                       framePos_ + Vec2(0, extra / 2));
    setupDone_ = true;
}

// The picker has no detailNode_; a long press opens a separate detail page over it instead.
void UIItemPage::setupSelectItemPage(ItemCallback item) {
    setupBaseNode();
    takeManagers(ITEM_PAGE_TYPE_SELECT);
    // The picker lies inside the cook page: it neither dims the kitchen nor closes on a tap.
    dimBackground->setOpacity(0);
    dimBackground->setTouchEnabled(false);
    closeCallback_ = nullptr;
    itemCallback_ = std::move(item);
    engine::Node* base = getBaseNode();
    listNode_ = engine::Node::create();
    base->addChild(listNode_, 3000);
    framePos_ = Vec2(0, Game::SCREEN_SAFE_BOTTOM + 50);
    frame_ = addSprite(base, "frame_back.png", framePos_, 0);
    addSprite(base, "frame_on.png", framePos_, 20);
    createTabs(435, false);
    // Goes through the tabs to build their lists at once, then returns to tab 0. addQuantity and
    // the cell getters can then reach items on tabs the player has not opened yet.
    for (int type : {0, 1, 2, 3, 4, 0}) itemMenuBtnCallback(type);
    setupDone_ = true;
}

// Builds a page without tabs or a list, so listNode_ is not set here. createDetailPanel has to
// come before showDetail, which writes into its labels.
void UIItemPage::setupDetailPage(CloseCallback close, int itemId) {
    setupBaseNode();
    takeManagers(ITEM_PAGE_TYPE_DETAIL);
    closeCallback_ = std::move(close);
    itemCallback_ = nullptr;
    engine::Node* base = getBaseNode();
    detailNode_ = engine::Node::create();
    detailNode_->setPosition(Vec2(0, 40));
    base->addChild(detailNode_, 3000);
    framePos_ = Vec2(0, 50);
    frame_ = addSprite(base, "frame_back.png", framePos_, 0);
    addSprite(frame_, "frame_on.png", Vec2(frame_->getContentSize().width / 2, frame_->getContentSize().height / 2), 10);
    closeBtn_ = addSmartButton(base, "btn_close_off.png", "btn_close_on.png", "", Vec2(0, -365), 2000,
                               [this] { closeBtnCallback(); });
    // detailNode_ already carries this page's offset, so the panel is laid out around its origin
    // rather than around framePos_.
    createDetailPanel(Vec2());
    showDetail(itemId);
    if (makeFoodstuffBtn_) makeFoodstuffBtn_->setPositionY(makeFoodstuffBtn_->getPositionY() - 10);
    setBackgroundTouch([this] { closeBtnCallback(); }, frame_->getContentSize(), framePos_);
    setupDone_ = true;
}

void UIItemPage::setupSortProductPage(CloseCallback close) {
    setupBaseNode();
    // Shown inside its owner's base node, not on a scene: no second scaling, and the dim
    // background and blocker centred on the owner's origin.
    setScale(1.f);
    dimBackground->setOpacity(100);
    dimBackground->setPosition(Vec2());
    touchBlocker->setPosition(Vec2());
    takeManagers(ITEM_PAGE_TYPE_PRODUCT_SORT);
    closeCallback_ = std::move(close);
    itemCallback_ = nullptr;
    engine::Node* base = getBaseNode();
    listNode_ = engine::Node::create();
    base->addChild(listNode_, 3000);
    framePos_ = Vec2(0, 50);
    frame_ = addSprite(base, "frame_back.png", framePos_, 2);
    addSprite(base, "frame_on_item.png", framePos_, 20);
    closeBtn_ = addSmartButton(base, "btn_ok_off.png", "btn_ok_on.png", "", Vec2(0, -345), 2000,
                               [this] { closeBtnCallback(); });
    addSprite(base, "tab_food_list.png", Vec2(0, 440), 0);

    const int stored = itemManager_ ? itemManager_->getPrductItemSortType() : -1;
    engine::Sprite* title = addSprite(base, "sort_order.png", framePos_ + Vec2(-285, 290), 2000);
    title->setAnchorPoint(Vec2(0, 0.5f));
    const Vec2 manyPos = title->getPosition() + Vec2(title->getContentSize().width + 5, 0);
    // Each order has two buttons on the same spot, one unlit (0 and 2) and one lit (1 and 3). One
    // of each pair is visible at a time, and both call the same handler.
    auto sortButton = [&](const char* on, const char* off, const Vec2& pos, bool many) {
        engine::ui::Button* b = addButton(base, on, off, off, pos, 2000, [this, many] { sortItemBtnCallback(many); });
        b->setAnchorPoint(Vec2(0, 0.5f));
        return b;
    };
    sortBtn_[0] = sortButton("btn_manyorder_off.png", "btn_manyorder_on.png", manyPos, true);
    sortBtn_[1] = sortButton("btn_manyorder_on.png", "btn_manyorder_off.png", manyPos, true);
    const Vec2 fewPos = manyPos + Vec2(sortBtn_[0]->getContentSize().width + 5, 0);
    sortBtn_[2] = sortButton("btn_feworder_off.png", "btn_feworder_on.png", fewPos, false);
    sortBtn_[3] = sortButton("btn_feworder_on.png", "btn_feworder_off.png", fewPos, false);
    // A stored 0 lights the first pair, 1 lights the second, and another value such as -1 lights
    // neither. This has to be settled before the lists are built, because listSortType reads it
    // back from the buttons.
    sortBtn_[0]->setVisible(stored != 0);
    sortBtn_[1]->setVisible(!sortBtn_[0]->isVisible());
    sortBtn_[2]->setVisible(stored != 1);
    sortBtn_[3]->setVisible(!sortBtn_[2]->isVisible());

    // Comes before the tabs are visited, as each visit updates this check.
    selectAllCheck_ = sortcolumn::addSelectAllRow(base, framePos_ + Vec2(155, 290), [this] { selectAllItemBtnCallback(); });
    createTabs(360, false);
    // Builds the lists up front and ends on tab 0, so that marks exist on the other tabs too when
    // setSelectAllItem or isSelectedItem asks for them.
    for (int type : {4, 3, 2, 1, 0, 0}) itemMenuBtnCallback(type);
    setupDone_ = true;
}

// The selected tab is the disabled one: it can't be tapped again, and getCurrItemType finds it by
// that state. framePos_ and mode_ must be set before this runs.
void UIItemPage::createTabs(float y, bool withBadges) {
    engine::Node* base = getBaseNode();
    for (int i = 0; i < GameConstant::ITEM_TYPE_COUNT; ++i) {
        tabBtns_[i] = addButton(base, tabImage(i, "off"), tabImage(i, "on"), tabImage(i, "on"), Vec2(), 10,
                                [this, i] { itemMenuBtnCallback(i); });
        const float width = tabBtns_[i]->getContentSize().width;
        // Tabs overlap by 7 and tab 2 is in the middle. A width of 115 gives steps of 108, so tab
        // 0 lies at -216 and tab 4 at 216.
        tabBtns_[i]->setPosition(framePos_ + Vec2((width - 7) * (i - 2), y));
        if (!withBadges) continue;
        tabBadges_[i] = NewIconImage::create();
        tabBadges_[i]->setPosition(tabBtns_[i]->getPosition() + Vec2(-30, 20));
        base->addChild(tabBadges_[i], 11);
        tabBadges_[i]->setVisible(itemManager_ && itemManager_->hasNewItem(static_cast<GameConstant::ItemType>(i)));
        if (mode_ == ITEM_PAGE_TYPE_PROBABILITY) tabBadges_[i]->setOpacity(0);
    }
}

// The large pictures come from three sheets, which must be loaded before the first mat_m_ sprite
// is made. Texts stay empty and the picture is a placeholder until showDetail fills them.
void UIItemPage::createDetailPanel(const Vec2& origin) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    for (int n = 1; n <= 3; ++n)
        if (!cache.isSpriteFramesWithFileLoaded(detailSheet(n))) cache.addSpriteFramesWithFile(detailSheet(n));
    auto* back = addButton(detailNode_, "arrrow.png", "arrrow.png", "", origin + Vec2(-235, -290), 2000,
                           [this] { backBtnCallback(); });
    // The arrow leads back to the list, and a detail page has none behind it.
    back->setVisible(mode_ != ITEM_PAGE_TYPE_DETAIL);
    engine::Sprite* titleBase = addSprite(detailNode_, "foods_title_base.png", origin + Vec2(0, 270), 2000);
    detailName_ = addLabel(detailNode_, "", Game::getTxtFontName(), 26, engine::Color4B(255, 255, 255, 255),
                           titleBase->getPosition(), Vec2(0.5f, 0.5f), 2000);
    detailImage_ = addSprite(detailNode_, "mat_m_001.png", origin + Vec2(0, 60), 2000);
    detailDescription_ = engine::Label::createWithTTF("", Game::getTxtFontName(), 22, engine::Size(430, 160));
    detailDescription_->setTextColor(engine::Color4B(34, 0, 0, 255));
    detailDescription_->setOverflow(engine::Label::Overflow::SHRINK);
    detailDescription_->setPosition(origin + Vec2(10, -200));
    detailNode_->addChild(detailDescription_, 2020);
    makeFoodstuffBtn_ = addSmartButton(detailNode_, "btn_make_foodstuff_off.png", "btn_make_foodstuff_on.png", "",
                                       origin + Vec2(0, -290), 2000, [this] { createItemBtnCallback(); });
}

// An unknown id leaves the panel as it was, including the previous item's text and picture.
void UIItemPage::showDetail(int itemId) {
    Item* item = itemManager_ ? itemManager_->getItem(itemId) : nullptr;
    if (!item) return;
    ItemData* data = item->getItemData();
    detailDescription_->setString(data->getDescription());
    detailName_->setString(data->getName());
    detailImage_->setSpriteFrame(numbered("mat_m_", itemId));
    makeFoodstuffBtn_->setTag(itemId);
    // Level -1 is what marks an item that can be made; the same test decides on the small make
    // button in setCellEmptyLook.
    makeFoodstuffBtn_->setVisible(data->getLevel() == -1);
    // Follows setString because the fit depends on the width of the new name.
    fitWidth(detailName_, 350);
}

// Selects a tab from a tap or from a setup method. It also leaves an open detail panel, so tapping
// another tab goes straight to that tab's list.
void UIItemPage::itemMenuBtnCallback(int type) {
    if (type < 0 || type >= GameConstant::ITEM_TYPE_COUNT) return;
    if (setupDone_) sfx("sfx_btn_tap");
    if (detailNode_ && detailNode_->isVisible() && mode_ != ITEM_PAGE_TYPE_DETAIL) {
        detailNode_->setVisible(false);
        listNode_->setVisible(true);
    }
    for (int i = 0; i < GameConstant::ITEM_TYPE_COUNT; ++i) {
        if (tabBtns_[i]) tabBtns_[i]->setEnabled(i != type);
        if (scrollViews_[i]) scrollViews_[i]->setVisible(i == type);
    }
    // Lists are made on first need. A type without items gets no view, so its entry stays null and
    // the next visit tries again.
    if (!scrollViews_[type]) createScrollView(type);
    if (mode_ == ITEM_PAGE_TYPE_PRODUCT_SORT) refreshSelectAllCheck(type);
}

// The order is kept nowhere but in the visibility of the two lit buttons. Modes without sort
// buttons get ITEM_SORT_TYPE_NONE.
int UIItemPage::listSortType() const {
    if (sortBtn_[1] && sortBtn_[1]->isVisible()) return GameConstant::ITEM_SORT_TYPE_QUANTITY_DESCENDING;
    if (sortBtn_[3] && sortBtn_[3]->isVisible()) return GameConstant::ITEM_SORT_TYPE_QUANTITY_ASCENDING;
    return GameConstant::ITEM_SORT_TYPE_NONE;
}

void UIItemPage::createScrollView(int type) {
    if (!itemManager_ || !listNode_) return;
    auto kind = static_cast<GameConstant::ItemType>(type);
    std::vector<Item*> items;
    // Uses the same farm level filter as the total behind chancePercent_, so the percentages
    // belong to the items listed.
    if (mode_ == ITEM_PAGE_TYPE_PROBABILITY)
        items = itemManager_->getItemList(kind, gameManager_->getCurrFarmLevel(kind));
    else if (mode_ == ITEM_PAGE_TYPE_PRODUCT_SORT)
        items = itemManager_->getItemList(kind, static_cast<GameConstant::ItemSortType>(listSortType()));
    else
        items = itemManager_->getItemList(kind);
    if (items.empty()) return;

    engine::Size size(575, 580);
    Vec2 lift(0, -30);
    // The picker's view is shorter and sits higher than that of the browser and the odds page.
    if (mode_ == ITEM_PAGE_TYPE_SELECT) size = engine::Size(575, 490), lift = Vec2(0, 115);
    if (mode_ == ITEM_PAGE_TYPE_PRODUCT_SORT) size = engine::Size(575, 560), lift = Vec2(0, -15);
    // Rounds up to whole rows: 7 items give (7 + 2) / 3 = 3 rows and an inner height of 540.
    const int rows = static_cast<int>((items.size() + 2) / 3);
    const float innerHeight = kCell * rows;

    auto* view = engine::ui::ScrollView::create();
    view->setAnchorPoint(Vec2());
    view->setContentSize(size);
    view->setPosition(framePos_ - Vec2(size.width / 2, size.height / 2) + lift);
    view->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    kitchenui::styleScrollBar(view);
    view->setInnerContainerSize(engine::Size(size.width, innerHeight));
    // In a view 580 high, 3 rows (540) fit and don't scroll, while 4 rows (720) do.
    const bool scrolls = size.height < innerHeight;
    view->setTouchEnabled(scrolls);
    // Rows run down from the top edge whether or not the list fills the view.
    const float top = std::max(innerHeight, size.height);
    // Centres the row: (575 - 540) / 2 = 17.5, which puts the column centres at 107.5, 287.5 and
    // 467.5.
    const float left = (size.width - kRowWidth) / 2;
    for (size_t n = 0; n < items.size(); ++n) {
        const int row = static_cast<int>(n / 3), column = static_cast<int>(n % 3);
        buildCell(view, Vec2(left + kCell * (column + 0.5f), top - kCell * (row + 0.5f)),
                  items[n]->getItemData()->getIndex());
    }
    view->jumpToTop();
    listNode_->addChild(view, 3000);
    scrollViews_[type] = view;
}

// Makes one cell and records its widgets under itemId. The mode decides how far it goes: the odds
// page stops after the percentage and the sort page after the mark, so the arrays filled further
// down have no entries for them.
void UIItemPage::buildCell(engine::Node* cellParent, const Vec2& centre, int itemId) {
    Item* item = itemManager_->getItem(itemId);
    if (!item || !isValidId(itemId)) return;
    SmartButton* button = addSmartButton(cellParent, "foodstuff_base.png", "foodstuff_base.png", "foodstuff_base.png",
                                         centre, 2000, [this, itemId] { itemBtnCallback(itemId); });
    cellBtns_[itemId] = button;
    const engine::Size bs = button->getContentSize();
    const Vec2 mid(bs.width / 2, bs.height / 2);
    engine::Sprite* icon = addSprite(button, numbered("mat_s_", itemId), mid, 2000);
    addSprite(button, numbered("tx_s_foodstuff_mat_", itemId), icon->getPosition() + Vec2(0, 55), 2005);

    if (mode_ == ITEM_PAGE_TYPE_PROBABILITY) {
        button->setTouchEnabled(false);
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f%%", chancePercent_);
        engine::Label* chance = addLabel(button, buffer, kQuantityFont, 23, engine::Color4B(0, 181, 78, 255),
                                         icon->getPosition() - Vec2(0, 65), Vec2(0.5f, 0.5f), 2000);
        chance->enableOutline(engine::Color4B(255, 255, 255, 255), 3);
        return;
    }
    const int quantity = item->getQuantity();
    engine::Label* label = addLabel(button, quantityText(quantity), kQuantityFont, 23, engine::Color4B(52, 0, 0, 255),
                                    icon->getPosition() - Vec2(0, 65), Vec2(0.5f, 0.5f), 2000);
    label->enableOutline(engine::Color4B(255, 255, 255, 255), 3);
    // The tag holds the number shown, which may drift from the item's real quantity once
    // addQuantity is used. Taps in the picker are judged by this tag.
    label->setTag(quantity);
    quantityLabels_[itemId] = label;

    if (mode_ == ITEM_PAGE_TYPE_PRODUCT_SORT) {
        engine::Sprite* mark = addSprite(button, "foodstuff_base_select.png", mid, 0);
        // Starts from the saved selection. Later taps change only the mark, not the product
        // manager.
        mark->setVisible(gameManager_->productManager && gameManager_->productManager->isProductSelectedItem(itemId));
        selectMarks_[itemId] = mark;
        return;
    }
    if (item->getNewAddedQuantity() >= 1) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "+%02d", item->getNewAddedQuantity());
        const engine::Size ls = label->getContentSize();
        // A child of the quantity label, so it moves along when setCellEmptyLook shifts that
        // label.
        engine::Label* added = addLabel(label, buffer, kQuantityFont, 23, engine::Color4B(255, 0, 0, 255),
                                        Vec2(ls.width / 2, ls.height / 2) + Vec2(40, 40), Vec2(0.5f, 0.5f), 0);
        added->enableOutline(engine::Color4B(255, 255, 255, 255), 3);
    }
    if (item->isNew()) {
        engine::Sprite* badge = NewIconImage::create();
        badge->setPosition(centre + Vec2(-50, 60));
        // Attached beside the button, not on it, so tintCell doesn't grey it.
        cellParent->addChild(badge, 2010);
        badge->setTag(itemId);
        // The picker clears closeCallback_, so its badges are created but remain hidden.
        badge->setVisible(static_cast<bool>(closeCallback_));
        newBadges_[itemId] = badge;
    }
    if (mode_ != ITEM_PAGE_TYPE_SELECT) return;
    button->addLongPressEventOnceListener([this, itemId](engine::Ref*) { itemDetailBtnCallback(itemId); });
    makeSmallBtns_[itemId] = addSmartButton(cellParent, "btn_make_small_off.png", "btn_make_small_on.png", "",
                                            centre - Vec2(0, 65), 2005, [this] { createItemBtnCallback(); });
    makeSmallBtns_[itemId]->setVisible(false);
    // Comes last because the tint needs all the children in place and setCellEmptyLook uses the
    // small make button.
    if (quantity == 0) setCellEmptyLook(itemId, true);
}

// Call this only when a picker cell really changes between empty and filled. The label is moved
// relative to where it stands, so two calls with true would lift it by 80 instead of 40. Items
// whose level isn't -1 just change tint, since no make button needs the room.
void UIItemPage::setCellEmptyLook(int itemId, bool empty) {
    tintCell(cellBtns_[itemId], empty ? kEmptyTint : kWhite);
    Item* item = itemManager_->getItem(itemId);
    if (!item || item->getItemData()->getLevel() != -1) return;
    makeSmallBtns_[itemId]->setVisible(empty);
    engine::Label* label = quantityLabels_[itemId];
    label->setPositionY(label->getPositionY() + (empty ? 40.f : -40.f));
}

// What a tap means depends on the mode: pick the item, flip its mark, or open its details. Other
// modes ignore it.
void UIItemPage::itemBtnCallback(int itemId) {
    if (!isValidId(itemId)) return;
    switch (mode_) {
        case ITEM_PAGE_TYPE_SELECT:
            // Refuses a pick when the shown count is 0 or a detail page is open. The count is not
            // lowered here; that takes a call to addQuantity.
            if (quantityLabels_[itemId] && quantityLabels_[itemId]->getTag() >= 1 && !detailPage_ && itemCallback_)
                itemCallback_(itemId);
            return;
        case ITEM_PAGE_TYPE_PRODUCT_SORT: {
            engine::Sprite* mark = selectMarks_[itemId];
            if (!mark) return;
            sfx("sfx_btn_normal");
            mark->setVisible(!mark->isVisible());
            // One cleared mark is enough to know that not everything is selected, whereas a new
            // mark requires looking through the whole type.
            if (!mark->isVisible())
                selectAllCheck_->setVisible(false);
            else
                refreshSelectAllCheck(itemManager_->getItem(itemId)->getItemData()->getItemType());
            return;
        }
        case ITEM_PAGE_TYPE_CLOSE: {
            if (!detailNode_ || !cellBtns_[itemId]) return;
            sfx("sfx_btn_normal");
            detailNode_->setVisible(true);
            listNode_->setVisible(false);
            showDetail(itemId);
            Item* item = itemManager_->getItem(itemId);
            if (item->isNew()) {
                // The flag is cleared before hasNewItem is asked below; otherwise this item would
                // still count and keep the tab's badge lit.
                itemManager_->setIsNew(itemId, false);
                if (newBadges_[itemId]) {
                    newBadges_[itemId]->removeFromParent();
                    // removeFromParent can free the badge, so the entry is cleared along with it.
                    newBadges_[itemId] = nullptr;
                }
                const int type = item->getItemData()->getItemType();
                if (tabBadges_[type]) tabBadges_[type]->setVisible(itemManager_->hasNewItem(item->getItemData()->getItemType()));
            }
            return;
        }
        default:
            return;
    }
}

// Changes the displayed count only; the Item keeps its quantity. Ids without a quantity label are
// ignored.
void UIItemPage::addQuantity(int itemId, int delta) {
    if (!isValidId(itemId) || !quantityLabels_[itemId]) return;
    engine::Label* label = quantityLabels_[itemId];
    const int before = label->getTag();
    const int after = before + delta;
    label->setTag(after);
    label->setString(quantityText(after));
    if (mode_ != ITEM_PAGE_TYPE_SELECT) return;
    // Only a crossing between 0 and 1 or more changes the look, which keeps the label's shifts
    // balanced. From 2, a delta of -1 leaves the cell bright and another -1 greys it.
    if (before == 0 && after >= 1) setCellEmptyLook(itemId, false);
    if (before >= 1 && after == 0) setCellEmptyLook(itemId, true);
}

// Returns -1 when the item has no quantity label, as opposed to 0 for a cell that shows none left.
int UIItemPage::getShownQuantity(int itemId) const {
    return isValidId(itemId) && quantityLabels_[itemId] ? quantityLabels_[itemId]->getTag() : -1;
}

// Opens at most one detail page at a time; while detailPage_ is set, both long presses and picks
// are refused. Viewing the item also clears its new flag.
void UIItemPage::itemDetailBtnCallback(int itemId) {
    if (mode_ != ITEM_PAGE_TYPE_SELECT || detailPage_) return;
    sfx("sfx_btn_normal");
    detailPage_ = createDetailPage([this] { itemDetailPageCloseBtnCallback(); }, itemId);
    if (!detailPage_) return;
    detailPage_->setPosition(Game::SCREEN_CENTER);
    addChild(detailPage_, 3020);
    detailPage_->showByScale(false, 0.3f);
    Item* item = itemManager_->getItem(itemId);
    if (item && item->isNew()) itemManager_->setIsNew(itemId, false);
}

void UIItemPage::itemDetailPageCloseBtnCallback() {
    if (!detailPage_) return;
    detailPage_->hideByScale(false, true, 0.3f);
    // Clearing the pointer lets the picker accept taps again and makes a repeated close call do
    // nothing.
    detailPage_ = nullptr;
}

// The browser unloads the detail sheets on closing, and createDetailPanel loads them again next
// time. A detail page opened from the picker leaves them loaded. The callback comes last, so no
// member is used after the owner has taken over.
void UIItemPage::closeBtnCallback() {
    sfx("sfx_btn_normal");
    if (mode_ == ITEM_PAGE_TYPE_CLOSE)
        for (int n = 1; n <= 3; ++n) {
            engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
            if (cache.isSpriteFramesWithFileLoaded(detailSheet(n))) cache.removeSpriteFramesFromFile(detailSheet(n));
        }
    if (closeCallback_) closeCallback_();
}

void UIItemPage::backBtnCallback() {
    sfx("sfx_btn_normal");
    detailNode_->setVisible(false);
    listNode_->setVisible(true);
}

void UIItemPage::createItemBtnCallback() {
    if (!gameManager_) return;
    // Set before the jump, so the flag is already in place when the kitchen scene is opened.
    gameManager_->isJumpToProduceTab = true;
    if (UIManager* ui = gameManager_->getUIManager()) ui->jumpToScene(GameConstant::TOP_MENU_TYPE_KITCHEN);
}

// Falls back to ITEM_TYPE_FLOUR when no tab is disabled, as on a detail page, which has no tabs.
GameConstant::ItemType UIItemPage::getCurrItemType() const {
    for (int i = 0; i < GameConstant::ITEM_TYPE_COUNT; ++i)
        if (tabBtns_[i] && !tabBtns_[i]->isEnabled()) return static_cast<GameConstant::ItemType>(i);
    return GameConstant::ITEM_TYPE_FLOUR;
}

Vec2 UIItemPage::getItemPosition(int itemId) const { return worldPosition(getItemBtn(itemId)); }

Vec2 UIItemPage::getItemTypePosition(GameConstant::ItemType type) const { return worldPosition(getItemTypeBtn(type)); }

// Null means either an id out of range or an item for which no cell has been built, for instance
// on a tab not yet opened.
engine::ui::Button* UIItemPage::getItemBtn(int itemId) const { return isValidId(itemId) ? cellBtns_[itemId] : nullptr; }

engine::ui::Button* UIItemPage::getItemTypeBtn(GameConstant::ItemType type) const {
    return type >= 0 && type < GameConstant::ITEM_TYPE_COUNT ? tabBtns_[type] : nullptr;
}

engine::ui::Button* UIItemPage::getMakeSmallBtn(int itemId) const {
    return isValidId(itemId) ? makeSmallBtns_[itemId] : nullptr;
}

engine::ui::ScrollView* UIItemPage::getScrollView(int type) const {
    return type >= 0 && type < GameConstant::ITEM_TYPE_COUNT ? scrollViews_[type] : nullptr;
}

engine::Label* UIItemPage::getQuantityLabel(int itemId) const {
    return isValidId(itemId) ? quantityLabels_[itemId] : nullptr;
}

engine::Sprite* UIItemPage::getSelectMark(int itemId) const { return isValidId(itemId) ? selectMarks_[itemId] : nullptr; }

// ---- Product sort mode ----

bool UIItemPage::hasItem(int itemId) const { return isValidId(itemId) && selectMarks_[itemId] != nullptr; }

// A mark on the page wins over the saved selection, so unsaved taps count. Items without a mark
// are answered from the product manager.
bool UIItemPage::isSelectedItem(int itemId) const {
    if (hasItem(itemId)) return selectMarks_[itemId]->isVisible();
    ProductManager* products = gameManager_ ? gameManager_->productManager : nullptr;
    return products && products->isProductSelectedItem(itemId);
}

int UIItemPage::getItemSortType() const {
    return mode_ == ITEM_PAGE_TYPE_PRODUCT_SORT ? listSortType() : GameConstant::ITEM_SORT_TYPE_NONE;
}

// Covers the marks of all the tabs, unlike selectAllItemBtnCallback, which stays within the tab in
// view.
void UIItemPage::setSelectAllItem(bool selected) {
    for (int id = 1; id <= ITEM_COUNT; ++id)
        if (selectMarks_[id]) selectMarks_[id]->setVisible(selected);
    if (selectAllCheck_) selectAllCheck_->setVisible(selected);
}

// Sets the check from the marks of one type: a single hidden mark, or an item without a mark,
// turns it off.
void UIItemPage::refreshSelectAllCheck(int type) {
    if (!selectAllCheck_ || !itemManager_) return;
    bool all = true;
    for (Item* item : itemManager_->getItemList(static_cast<GameConstant::ItemType>(type))) {
        engine::Sprite* mark = selectMarks_[item->getItemData()->getIndex()];
        if (!mark || !mark->isVisible()) all = false;
    }
    selectAllCheck_->setVisible(all);
}

void UIItemPage::selectAllItemBtnCallback() {
    sfx("sfx_btn_normal");
    // The check's own visibility is the state being flipped: if it shows, the tap clears the tab's
    // marks, otherwise it sets them.
    const bool state = !selectAllCheck_->isVisible();
    for (int type = 0; type < GameConstant::ITEM_TYPE_COUNT; ++type) {
        if (!scrollViews_[type] || !scrollViews_[type]->isVisible()) continue;
        for (Item* item : itemManager_->getItemList(static_cast<GameConstant::ItemType>(type)))
            if (engine::Sprite* mark = selectMarks_[item->getItemData()->getIndex()]) mark->setVisible(state);
        // One list is visible at a time, so the search ends with the first one found.
        break;
    }
    selectAllCheck_->setVisible(state);
}

// Tapping a lit order turns it off, and tapping the other one switches over. With "many" lit, a
// tap on "few" hides button 2 and shows button 0, so only button 3 is lit; a second tap on "few"
// leaves no order at all.
void UIItemPage::sortItemBtnCallback(bool many) {
    sfx("sfx_btn_normal");
    if (many) {
        sortBtn_[0]->setVisible(!sortBtn_[0]->isVisible());
        sortBtn_[2]->setVisible(true);
    } else {
        sortBtn_[2]->setVisible(!sortBtn_[2]->isVisible());
        sortBtn_[0]->setVisible(true);
    }
    sortBtn_[1]->setVisible(!sortBtn_[0]->isVisible());
    sortBtn_[3]->setVisible(!sortBtn_[2]->isVisible());

    // The lists are built again in the new order; the unsaved marks go with their items.
    bool remembered[ITEM_COUNT + 1] = {};
    // Must run before the views are removed: the marks are read while they still exist, and then
    // the pointers into the old cells are dropped. Ids start at 1, so entry 0 goes unused.
    for (int id = 1; id <= ITEM_COUNT; ++id) {
        remembered[id] = selectMarks_[id] && selectMarks_[id]->isVisible();
        selectMarks_[id] = nullptr;
        cellBtns_[id] = nullptr;
        quantityLabels_[id] = nullptr;
    }
    const GameConstant::ItemType shown = getCurrItemType();
    for (int type = 0; type < GameConstant::ITEM_TYPE_COUNT; ++type) {
        if (!scrollViews_[type]) continue;
        scrollViews_[type]->removeFromParent();
        scrollViews_[type] = nullptr;
        // Reads the new order through listSortType, which is why the buttons were switched first.
        createScrollView(type);
        // A new view starts out visible, so those of the other tabs have to be hidden again.
        if (scrollViews_[type]) scrollViews_[type]->setVisible(type == shown);
    }
    // buildCell has just set the marks from the saved selection; this puts back what the player
    // had chosen on the page.
    for (int id = 1; id <= ITEM_COUNT; ++id)
        if (selectMarks_[id]) selectMarks_[id]->setVisible(remembered[id]);
}
