/*
 * Shows the products as an album of three by three cards, with arrows, a draggable page knob and a
 * first-time tutorial. Two views lie on top of each other: the page view has blank pages and
 * decides the page, while the table holds the cards and copies the page view's offset. Swipes,
 * arrows and knob all end in showPage, which updates the readouts from currentPage_. setup must
 * choose startIndex_ and make the overlay before the list is built, because the cells read both to
 * mark the tutorial's card.
 */
#include "ui/pages/kitchen/UIProductAlbumPage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/Game.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "model/data/ProductData.h"
#include "model/managers/GameManager.h"
#include "model/managers/ProductManager.h"
#include "model/objects/Product.h"
#include "services/DataManager.h"
#include "ui/core/UIManager.h"
#include "ui/pages/kitchen/KitchenPageKit.h"
#include "ui/widgets/NewIconImage.h"
#include "ui/widgets/RewardCoinIconImage.h"
#include "widgets/SmartButton.h"

using namespace engine;
using namespace kitchenkit;

namespace {
const char* const kTutorialKey = "KEY_TUTORIAL_IS_SHOWN_PRODUCT_ALBUM";
// Three cards of 180 by 190 fill 540 by 570, so a page has 5 to spare in width and nothing in
// height.
const Size kPage(545, 570);
const Size kCard(180, 190);
// Must match the three by three loops in tableCellAtIndex; page count and start page are worked
// out from it too.
const int kPerPage = 9;
const int kTotalProducts = 1176;

std::string numbered(const char* pattern, int n) {
    char text[48];
    std::snprintf(text, sizeof text, pattern, n);
    return text;
}

Label* addNumber(Node* parent, const std::string& text, float size, const Color3B& color, const Vec2& pos) {
    return addText(parent, text, "fonts/japanese.ttc", size, color, pos, 2000);
}
}  // namespace

UIProductAlbumPage* UIProductAlbumPage::create(std::function<void()> close) {
    auto* page = new UIProductAlbumPage();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->setup(std::move(close));
    page->autorelease();
    return page;
}

// The touch listener has a fixed priority and is tied to no node, so it would outlive the page and
// call its captured pointer unless removed here. The share listener is cleared only if it is still
// this page, leaving one set by somebody else alone. hud_ is compared with the current UI manager
// before use, since the stored pointer may be out of date by now.
UIProductAlbumPage::~UIProductAlbumPage() {
    if (touchListener_) Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_);
    Game* game = Game::getInstance();
    if (game->getSocialShareListener() == this) game->setSocialShareListener(nullptr);
    if (tableView_) {
        tableView_->setDataSource(nullptr);
        tableView_->setDelegate(nullptr);
    }
    // A page freed with its tutorial up would leave the HUD switched off.
    if (overlay_ && hud_ && Game::getInstance()->getUIManager() == hud_) hud_->setEnabledAllButtons(true);
}

void UIProductAlbumPage::setup(std::function<void()> close) {
    touchListener_ = EventListenerTouchOneByOne::create();
    // Touches on the knob still reach the other listeners; onKnobBegan decides which ones this
    // page follows.
    touchListener_->setSwallowTouches(false);
    touchListener_->onTouchBegan = [this](Touch* touch, Event*) { return onKnobBegan(touch); };
    touchListener_->onTouchMoved = [this](Touch* touch, Event*) { onKnobMoved(touch); };
    // The end of a touch is handled like a move, so the place where the finger lifts also counts.
    touchListener_->onTouchEnded = [this](Touch* touch, Event*) { onKnobMoved(touch); };
    // A negative fixed priority is served before the listeners that belong to scene nodes, so the
    // knob sees a touch ahead of the views.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(touchListener_, -10000);

    setupBaseNode();
    Game* app = Game::getInstance();
    game_ = app->getGameManager();
    productManager_ = game_->productManager;
    hud_ = app->getUIManager();
    closeCallback_ = std::move(close);
    currentPage_ = 0;
    pageCount_ = 0;
    // -1 means no product to start at. Otherwise this is a position in products_ that sets the
    // opening page and, while the tutorial is pending, its target.
    startIndex_ = -1;
    dragging_ = false;
    tutorialPending_ = !DataManager::getInstance()->loadData(kTutorialKey, false, true);
    Node* base = getBaseNode();

    frame_ = addFrame(base, "diary_frame.png", Vec2(-60, 60), 0);
    addSmartButton(base, "btn_close_off.png", "btn_close_on.png", "", Vec2(0, frame_->getPositionY() - 380), 2000,
                   [this] { closeBtnCallback(); });
    addFrame(base, "tab_sweets_file_03.png", frame_->getPosition() + Vec2(0, 423), 1999);

    products_ = productManager_->getProductList();
    // The first developed product marked new wins and ends the search. Failing that, a pending
    // tutorial falls back to the first developed one. With 4 and 12 developed and only 12 new, the
    // result is 12; with neither new it is 4 during the tutorial and -1 otherwise.
    for (size_t i = 0; i < products_.size(); ++i) {
        if (!products_[i]->hasCooked()) continue;
        if (products_[i]->isNew()) {
            startIndex_ = static_cast<int>(i);
            break;
        }
        if (tutorialPending_ && startIndex_ < 0) startIndex_ = static_cast<int>(i);
    }
    // Without a developed product there is nothing to point at: no overlay, and the HUD stays
    // usable.
    if (tutorialPending_ && startIndex_ >= 0) {
        // Stays hidden until showTutorial has placed the highlight. It has to exist before
        // buildListView, which hangs the highlighted card on it.
        overlay_ = Node::create();
        overlay_->setVisible(false);
        addChild(overlay_, 4000);
        // Every way out of the tutorial has to switch the HUD on again: endTutorial does, and so
        // does the destructor if the overlay is still up.
        if (hud_) hud_->setEnabledAllButtons(false);
        ui::Button* veil = addTapArea(overlay_, "Game/bg/bg_black_150.png", Game::SCREEN_CENTER,
                                      Size(1.5f * Game::SCREEN_SIZE.width, 1.5f * Game::SCREEN_SIZE.height), 0, nullptr);
        veil->setOpacity(255);
        // The delay runs on the overlay itself, so removing the overlay also cancels the call.
        // Being invisible does not stop a node's actions.
        overlay_->runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([this] { showTutorial(); })));
    }
    buildListView();
    buildDetailView();
    setBackgroundTouch([this] { closeBtnCallback(); }, frame_->getContentSize(), frame_->getPosition());
}

// Builds counters, page view, arrows, knob and card table in that order. The last steps line the
// table up with the page view, so both must be complete by then.
void UIProductAlbumPage::buildListView() {
    listNode_ = Node::create();
    getBaseNode()->addChild(listNode_, 2010);
    const Vec2 framePos = frame_->getPosition();
    const int known = static_cast<int>(productManager_->getAllRecipeList(false).size());

    Sprite* notOpen = addFrame(listNode_, "tx_notopen.png", framePos + Vec2(325, 355), 2000);
    notOpen->setAnchorPoint(Vec2(1.f, 0.5f));
    const Size notOpenSize = notOpen->getContentSize();
    // Anchored at its right edge, so the number grows to the left and stays on its plate.
    Label* unopened = addNumber(notOpen, numbered("%d", kTotalProducts - known), 18, Color3B(255, 255, 255),
                                Vec2(notOpenSize.width - 10, notOpenSize.height / 2));
    unopened->setAnchorPoint(Vec2(1.f, 0.5f));
    unopened->setName("unopened");

    Sprite* clear = addFrame(listNode_, "tx_clear_recipe.png", Vec2(notOpen->getPositionX() - (notOpenSize.width + 10), notOpen->getPositionY()), 2000);
    clear->setAnchorPoint(Vec2(1.f, 0.5f));
    const Size clearSize = clear->getContentSize();
    // The slash is the fixed point: the known count grows to its right and the finished count to
    // its left, so neither runs into it as digits are added.
    Label* slash = addNumber(clear, "/", 11, Color3B(255, 255, 255), Vec2(clearSize.width - 48, clearSize.height / 2));
    Label* knownLabel = addNumber(clear, numbered("%d", known), 16, Color3B(255, 255, 255), slash->getPosition() + Vec2(3, 0));
    knownLabel->setAnchorPoint(Vec2(0.f, 0.5f));
    knownLabel->setName("known");
    Label* finished = addNumber(clear, numbered("%d", productManager_->getFinishedRecipeCount()), 16, Color3B(149, 251, 118),
                                slash->getPosition() + Vec2(-5, 0));
    finished->setAnchorPoint(Vec2(1.f, 0.5f));
    finished->setName("finished");

    // Rounds up: 9 products make 1 page, 10 make 2, 1176 make 131, and an empty list makes 0.
    pageCount_ = static_cast<int>((products_.size() + kPerPage - 1) / kPerPage);
    developed_.clear();
    for (Product* product : products_)
        if (product->hasCooked()) developed_.push_back(product->getProductData()->getIndex());
    // Start position 12 opens page 12 / 9 = 1, the second one.
    currentPage_ = startIndex_ >= 0 ? startIndex_ / kPerPage : 0;

    const Vec2 viewPos = framePos + Vec2(60, 60);
    Layer* pageLayer = Layer::create();
    listNode_->addChild(pageLayer, 3000);
    pageView_ = ui::PageView::create();
    pageView_->setContentSize(kPage);
    pageView_->setAnchorPoint(Vec2(0.5f, 0.5f));
    pageView_->setPosition(viewPos);
    pageView_->setIndicatorEnabled(false);
    // These pages carry no cards. They give the page view its width to swipe through, and one is
    // needed per table cell or the two offsets stop matching.
    for (int p = 0; p < pageCount_; ++p) {
        ui::Layout* page = ui::Layout::create();
        page->setContentSize(kPage);
        addTapArea(page, "Game/bg/bg_black.png", Vec2(kPage.width / 2, kPage.height / 2), kPage, 3000, nullptr);
        pageView_->addPage(page);
    }
    // The cast selects the scroll-view form of the callback, which reports the scrolling steps
    // that the table has to follow.
    pageView_->addEventListener(
        ui::ScrollView::ccScrollViewCallback([this](Ref* sender, ui::ScrollView::EventType event) { scrollViewCallback(sender, event); }));
    pageLayer->addChild(pageView_, 0);

    leftArrow_ = addSmartButton(listNode_, "arrrow.png", "arrrow.png", "", viewPos - Vec2(kPage.width / 2, 0), 3015, nullptr);
    // Set separately because arrowBtnCallback needs the sender to tell left from right.
    leftArrow_->addClickEventListener([this](Ref* sender) { arrowBtnCallback(sender); });
    leftArrow_->runAction(bobbing(Vec2(-20, 0), 0.2f));
    rightArrow_ = addSmartButton(listNode_, "arrrow.png", "arrrow.png", "", viewPos + Vec2(kPage.width / 2, 0), 3015, nullptr);
    rightArrow_->addClickEventListener([this](Ref* sender) { arrowBtnCallback(sender); });
    // Mirrors the same picture to point the other way.
    rightArrow_->setScaleX(-1.f);
    rightArrow_->runAction(bobbing(Vec2(20, 0), 0.2f));

    Sprite* bar = addFrame(listNode_, "page_bar.png", Vec2(viewPos.x, framePos.y - 295), 2000);
    // Width of the bar that stands for one page; a bar of 524 with 131 pages gives 4. The lower
    // bound of 1 avoids dividing by zero when there are no products.
    segment_ = bar->getContentSize().width / static_cast<float>(std::max(1, pageCount_));
    knobHolder_ = Node::create();
    listNode_->addChild(knobHolder_, 2005);
    knob_ = addFrame(knobHolder_, "btn_page.png", Vec2(bar->getPositionX() - bar->getContentSize().width / 2, bar->getPositionY()), 2000);
    // The knob's position for page 0. It must be read before the holder is shifted to the current
    // page below, since onKnobMoved measures drags from it.
    knobOriginX_ = knob_->getPositionX() + knobHolder_->getPositionX();
    Sprite* bubble = addFrame(knobHolder_, "num_page.png", knob_->getPosition() + Vec2(0, 45), 2000);
    pageLabel_ = addNumber(knobHolder_, numbered("%d", currentPage_ + 1), 20, Color3B(54, 0, 0), bubble->getPosition() + Vec2(0, 3));
    pageLabel_->setLocalZOrder(2005);
    // Moving the holder carries knob, bubble and page number along together.
    knobHolder_->setPositionX(segment_ * currentPage_);

    ui::ScrollView* clip = addTableHolder(listNode_, kPage, viewPos, Vec2(0.5f, 0.5f), 3000);
    tableView_ = TableView::create(this, kPage);
    tableView_->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    tableView_->setDelegate(this);
    tableView_->setAnchorPoint(Vec2());
    tableView_->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    tableView_->setBounceEnabled(false);
    // Lets swipes over the cards through to the page view, which does the real paging.
    tableView_->setSwallowTouches(false);
    tableView_->setScrollBarEnabled(false);
    clip->addChild(tableView_, 3000);
    tableView_->reloadData();
    // The page view moves first, as the table copies the resulting position. Reaching the start
    // page also makes the table build that page's cell, and with it the tutorial's target.
    pageView_->setCurrentPageIndex(currentPage_);
    tableView_->setContentOffset(pageView_->getInnerContainerPosition());
    updateArrows();
}

// A cell is as large as the view, so one cell is one page and the page view's offsets fit the
// table unchanged.
Size UIProductAlbumPage::cellSizeForTable(TableView* table) { return table->getViewSize(); }

ssize_t UIProductAlbumPage::numberOfCellsInTableView(TableView*) { return pageCount_; }

void UIProductAlbumPage::scrollViewDidScroll(ui::ScrollView* view) { dragging_ = view && view->isDragging(); }

// Used for the table's cards and for the tutorial's copy. The position is counted from 0 but the
// card number from 1: position 11 becomes number 12, with picture sweets_s_012.png, and the same
// number goes to productBtnCallback.
Node* UIProductAlbumPage::buildCard(Node* parent, int index, const Vec2& origin, bool target) {
    Product* product = products_[index];
    const int number = index + 1;
    ui::Layout* card = ui::Layout::create();
    card->setContentSize(kCard);
    card->setAnchorPoint(Vec2());
    card->setPosition(origin);
    parent->addChild(card, 0);
    const bool cooked = product->hasCooked();
    SmartButton* button = addSmartButton(card, "list_base.png", "list_base.png", "list_base.png", Vec2(90, 90), 2005,
                                         [this, number] { productBtnCallback(number, true); });
    // A swipe that starts on a card still has to turn the page.
    button->setSwallowTouches(false);
    button->setEnabled(cooked);
    button->setTag(number);
    const Size plate = button->getContentSize();
    if (cooked) {
        Sprite* image = addFrame(button, numbered("sweets_s_%03d.png", number), Vec2(90, 95), 2000);
        image->setScale(0.9f);
    } else {
        addFrame(button, "list_unknown.png", Vec2(plate.width / 2, plate.height / 2), 2002);
    }
    Sprite* numberPlate = addFrame(button, "recipe_no.png",
                                   Vec2(plate.width / 2 - 50 - (number >= 1000 ? 10 : 0), plate.height / 2 - 75), 2000);
    numberPlate->setAnchorPoint(Vec2(0.f, 0.5f));
    // The picture is cut into 18 by 29 tiles starting at '0', so the string may hold digits only.
    Label* digits = Label::createWithCharMap("Game/2_Kitchen/num_recipe_no.png", 18, 29, '0');
    digits->setString(numbered("%03d", number));
    digits->setAnchorPoint(Vec2(0.f, 0.5f));
    digits->setPosition(numberPlate->getPosition() + Vec2(numberPlate->getContentSize().width, 0));
    button->addChild(digits, 2000);
    if (product->isNew()) {
        NewIconImage* badge = NewIconImage::create();
        badge->setPosition(40, 155);
        badge->setName("new");
        card->addChild(badge, 2010);
    }
    // The counted reference keeps the button valid even after its cell is recycled. The tutorial's
    // copy passes false, so it does not replace the real target.
    if (target) targetButton_ = engine::RefPtr<ui::Button>(button);
    return card;
}

TableViewCell* UIProductAlbumPage::tableCellAtIndex(TableView* table, ssize_t idx) {
    TableViewCell* cell = table->dequeueCell();
    if (cell) {
        cell->removeAllChildren();
    } else {
        cell = TableViewCell::create();
    }
    cell->setContentSize(table->getViewSize());
    const float left = (kPage.width - 3 * kCard.width) / 2;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Cell 1, row 1, column 2 is position 9 + 3 + 2 = 14. Its card sits at x 2.5 + 360 =
            // 362.5 and y 570 - 380 = 190, as y grows upwards and row 0 is on top.
            const int index = static_cast<int>(idx) * kPerPage + 3 * r + c;
            // Ends a partly filled last page: with 1176 products, cell 130 stops after 6 cards.
            if (index >= static_cast<int>(products_.size())) return cell;
            const bool target = tutorialPending_ && index == startIndex_;
            buildCard(cell, index, Vec2(left + c * kCard.width, kPage.height - (r + 1) * kCard.height), target);
            if (!target || !overlay_) continue;
            // The cell can be built more than once while the tutorial is pending, so the earlier
            // highlight goes first and a single one remains.
            if (highlight_) highlight_->removeFromParent();
            highlight_ = Node::create();
            highlight_->setContentSize(kCard);
            overlay_->addChild(highlight_, 2000);
            Node* copy = buildCard(highlight_, index, Vec2(), false);
            Sprite* arrow = addFrame(copy, "arrow_down.png", Vec2(90, 90 + 50), 2015);
            arrow->setAnchorPoint(Vec2(0.5f, 0.f));
            arrow->runAction(bobbing(Vec2(0, 20), 0.f));
            // Keeps the hint on the page: beside the card towards the middle for the outer
            // columns, and in the middle column below the top row or above the others.
            Vec2 textAt = c == 0 ? Vec2(250, 0) : c == 2 ? Vec2(-250, 0) : (r == 0 ? Vec2(0, -150) : Vec2(0, 170));
            addFrame(copy, "tu_tap_detail.png", Vec2(90, 90) + textAt, 2000);
        }
    }
    return cell;
}

void UIProductAlbumPage::showTutorial() {
    if (!targetButton_ || !overlay_ || !highlight_) return;
    const Size size = targetButton_->getContentSize();
    // A button that was taken out of its cell has no place on the screen to point at.
    if (!targetButton_->getParent()) return;
    const Vec2 world = targetButton_->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    const Vec2 local = overlay_->convertToNodeSpace(world);
    // The button is centred at (90, 90) in its card, so subtracting that lays the copy exactly
    // over the original. A centre at (300, 400) puts the highlight at (210, 310).
    highlight_->setPosition(local - Vec2(90, 90));
    targetButton_->setVisible(false);
    overlay_->setVisible(true);
}

// Undoes what setup and showTutorial did. highlight_ is a child of the overlay and goes with it,
// so both pointers are cleared; a second call returns at once.
void UIProductAlbumPage::endTutorial() {
    if (!overlay_) return;
    overlay_->removeFromParent();
    overlay_ = nullptr;
    highlight_ = nullptr;
    if (targetButton_) targetButton_->setVisible(true);
    if (hud_) hud_->setEnabledAllButtons(true);
    tutorialPending_ = false;
}

// With no pages, 0 < -1 fails as well, so both arrows are hidden.
void UIProductAlbumPage::updateArrows() {
    leftArrow_->setVisible(currentPage_ > 0);
    rightArrow_->setVisible(currentPage_ < pageCount_ - 1);
}

// Changes the readouts only; the caller moves the two views. currentPage_ is set first because
// updateArrows reads it.
void UIProductAlbumPage::showPage(int page) {
    currentPage_ = page;
    updateArrows();
    pageLabel_->setString(numbered("%d", currentPage_ + 1));
    knobHolder_->setPositionX(segment_ * currentPage_);
}

bool UIProductAlbumPage::onKnobBegan(Touch* touch) {
    // The listener has a fixed priority, not a place in the scene: it must not act for a page
    // off the scene (the office keeps none, but a page between removal and release does).
    if (!isRunning() || !listNode_->isVisible() || overlay_) return false;
    // A bounding box is given in the parent's space, so the touch is converted to the holder's
    // space and not the knob's.
    const Vec2 local = knobHolder_->convertToNodeSpace(touch->getLocation());
    return knob_->getBoundingBox().containsPoint(local);
}

void UIProductAlbumPage::onKnobMoved(Touch* touch) {
    const Vec2 local = listNode_->convertToNodeSpace(touch->getLocation());
    // Holds the distance between 0 and the bar's length. With 4 per page, a touch 50 along the bar
    // gives page 12, and the knob snaps to 48.
    const float d = std::min(std::max(local.x - knobOriginX_, 0.f), segment_ * pageCount_);
    // A drag past the end lands on the last page, not one beyond it.
    const int p = std::min(static_cast<int>(d / segment_), pageCount_ - 1);
    if (p == currentPage_) return;
    pageView_->setCurrentPageIndex(p);
    // The page view has already jumped, so the table can copy its position right away.
    tableView_->setContentOffset(pageView_->getInnerContainerPosition());
    showPage(p);
}

void UIProductAlbumPage::arrowBtnCallback(Ref* sender) {
    sfx("sfx_btn_swipe_page");
    const int page = static_cast<int>(pageView_->getCurrentPageIndex()) + (sender == leftArrow_ ? -1 : 1);
    if (page < 0 || page >= pageCount_) return;
    // Set before the glide starts, so when the glide ends on this page scrollViewCallback sees no
    // change and plays no second sound.
    showPage(page);
    pageView_->scrollToPage(page);
}

void UIProductAlbumPage::scrollViewCallback(Ref*, ui::ScrollView::EventType event) {
    // Stops the table's own momentum, which would otherwise pull the cards away from the page
    // view's position.
    tableView_->stopDeceleration();
    tableView_->setContentOffset(pageView_->getInnerContainerPosition(), false);
    int p = currentPage_;
    // While a glide runs, and when it reports its end, the page view still names the page it
    // left; where the glide ended tells the page.
    if (event == ui::ScrollView::EventType::AUTOSCROLL_ENDED) {
        const float width = pageView_->getContentSize().width;
        // The container moves left as pages advance: at width 545, x = -1090 is page 2. Rounding
        // absorbs a small miss, so -1088 also gives 2.
        const float at = width > 0.f ? -pageView_->getInnerContainerPosition().x / width : 0.f;
        p = std::min(std::max(static_cast<int>(std::lround(at)), 0), pageCount_ - 1);
    } else if (event == ui::ScrollView::EventType::SCROLLING && !pageView_->isAutoScrolling()) {
        p = static_cast<int>(pageView_->getCurrentPageIndex());
    }
    // Knob and arrow moves have already set currentPage_, so only a page change by swipe gets past
    // here and plays the sound.
    if (p == currentPage_) return;
    sfx("sfx_btn_swipe_page");
    showPage(p);
}
