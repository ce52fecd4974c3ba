/*
 * Shows recipes in two tables, all of them and the unfinished ones, with the page itself as data
 * source and delegate of both. lists_ holds the rows, and the books selected in the book manager
 * decide what the product manager returns for them. The marks and the all-books switch mirror that
 * selection, so changes go to the managers first and refresh then brings the widgets and tables
 * into line. The second table is built on the first visit to its tab and dropped when stale. A
 * row's hint button leads through a video offer to the hint page, or straight there once the video
 * was watched.
 */
#include "ui/pages/kitchen/UIRecipePage.h"

#include <cmath>
#include <cstdio>

#include "app/Game.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "model/data/BookData.h"
#include "model/data/ItemData.h"
#include "model/data/ProductData.h"
#include "model/managers/BookManager.h"
#include "model/managers/GameManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ProductManager.h"
#include "model/objects/Book.h"
#include "model/objects/Item.h"
#include "model/objects/Product.h"
#include "services/DataManager.h"
#include "services/LocaleManager.h"
#include "ui/core/UIManager.h"
#include "ui/pages/kitchen/KitchenPageKit.h"
#include "ui/pages/kitchen/UIHintPage.h"
#include "ui/pages/kitchen/UIRecipeSelectPage.h"
#include "ui/pages/rewards/UIBirdMovieRewardPage.h"
#include "ui/widgets/SwipeBtnImage.h"
#include "widgets/SmartButton.h"

using namespace engine;
using namespace kitchenkit;

namespace {
const Size kListSize(575, 660);
const float kRowHeight = 180.f;
const int kRowNodeTag = 1;
const int kHintButtonTag = 2;
const GameConstant::BookSelectType kRecipeFilter = GameConstant::BookSelectType(0);

// Gives each product its own saved flag: product 12 is stored under KEY_HINT_IS_WATCHED_VIDEO_12.
// The 25-character prefix, the underscore and the longest 32-bit number fit well within the 64
// bytes.
std::string hintKey(int productId) {
    char key[64];
    std::snprintf(key, sizeof key, "%s_%d", "KEY_HINT_IS_WATCHED_VIDEO", productId);
    return key;
}
}  // namespace

UIRecipePage* UIRecipePage::create(std::function<void()> close, std::function<void(int)> create) {
    auto* page = new UIRecipePage();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->setup(std::move(close), std::move(create));
    // Autoreleased, so the caller has to add the page to a parent or retain it before the pool is
    // drained.
    page->autorelease();
    return page;
}

// The tables call back into this page through plain pointers. Clearing them here keeps a table
// that outlives the page from calling a destroyed object.
UIRecipePage::~UIRecipePage() {
    for (TableView* table : tables_) {
        if (!table) continue;
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

bool UIRecipePage::isHintWatched(int productId) { return DataManager::getInstance()->loadData(hintKey(productId), false, true); }

// Swaps the braces around a clue for angle brackets when the clue contains one of the given hints.
// With the single hint "tomato", the clue {red tomato} changes its brackets while {salt} keeps its
// braces. The match is a substring search, so the clue may hold more words than the hint.
std::string UIRecipePage::adjustHint(const std::string& hint, const std::vector<std::string>& neverOwnedHints) {
    if (neverOwnedHints.empty()) return hint;
    std::string text = hint;
    size_t from = 0;
    while (true) {
        const size_t open = text.find('{', from);
        if (open == std::string::npos) break;
        const size_t close = text.find('}', open + 1);
        // An opening brace without a partner ends the scan, and the rest of the text is left as it
        // is.
        if (close == std::string::npos) break;
        const std::string clue = text.substr(open + 1, close - open - 1);
        for (const std::string& name : neverOwnedHints) {
            if (clue.find(name) != std::string::npos) {
                text[open] = '<';
                text[close] = '>';
                break;
            }
        }
        // Continues behind the closing bracket. Each swap replaces one character with one, so
        // positions found earlier stay valid.
        from = close + 1;
    }
    return text;
}

// An ingredient id with no matching item is skipped rather than treated as not owned.
std::string UIRecipePage::hintTextOf(Product* product) const {
    std::vector<std::string> neverOwned;
    for (int id : product->getProductData()->getRecipeItemIdList()) {
        Item* item = items_->getItem(id);
        if (item && !item->hasOwned()) neverOwned.push_back(item->getItemData()->getHint());
    }
    return adjustHint(product->getProductData()->getRecipeHint(), neverOwned);
}

// The order matters: the managers come first because the switch and the lists query them, and both
// frames come before the scroll views placed relative to them. setupFinished_ stays false until
// the end, which keeps the first menuBtnCallback silent and holds back its tutorial call.
void UIRecipePage::setup(std::function<void()> close, std::function<void(int)> create) {
    setupBaseNode();
    game_ = Game::getInstance()->getGameManager();
    books_ = game_->bookManager;
    items_ = game_->itemManager;
    products_ = game_->productManager;
    closeCallback_ = std::move(close);
    createCallback_ = std::move(create);
    ownedItemCount_ = items_->getOwnedItemCount();
    Node* base = getBaseNode();

    frame_ = addFrame(base, "frame_back.png", Vec2(0, 50), 10);
    const Vec2 framePos = frame_->getPosition();
    addFrame(base, "frame_on.png", framePos, 20);
    closeBtn_ = addSmartButton(base, "btn_close_off.png", "btn_close_on.png", "", framePos + Vec2(0, -365), 2000,
                               [this] { closeBtnCallback(); });
    tabBtns_[0] = addButton(base, "tab_all_recipe_off.png", "tab_all_recipe_on.png", "tab_all_recipe_on.png",
                            framePos + Vec2(-150, 440), 15, [this] { menuBtnCallback(0); });
    tabBtns_[1] = addButton(base, "tab_unknown_recipe_off.png", "tab_unknown_recipe_on.png", "tab_unknown_recipe_on.png",
                            framePos + Vec2(150, 440), 5, [this] { menuBtnCallback(1); });
    allCreated_ = addFrame(base, "all_recipe_created.png", framePos + Vec2(0, 20), 2000);
    dimpleFrame_ = addFrame(base, "dimple_frame.png", framePos + Vec2(0, 276), 2000);
    dimpleFrame_->setVisible(false);
    bookListBtn_ = addButton(base, "btn_recipe_listdailog_open.png", "btn_recipe_listdailog_open.png", "",
                             dimpleFrame_->getPosition() + Vec2(-130, 95), 2005, [this] { showAllBookBtnCallback(); });
    bookListBtn_->setTouchEnabled(game_->getTutorialIndex() == 2);

    swipe_ = SwipeBtnImage::create(isAllBooksSelected());
    swipe_->setPosition(205, bookListBtn_->getPositionY());
    base->addChild(swipe_, 2005);
    // Lies over the switch with the same size and takes its taps. flipSwitch hides it for a
    // moment, and bookTickBtnCallback reads that as "the switch is moving".
    swipeTapArea_ = addTapArea(base, "Game/bg/bg_black_150.png", swipe_->getPosition(), swipe_->getContentSize(), 2005,
                               [this] { bookSelectAllBtnCallback(); });
    Label* selectAll = addText(base, LocaleManager::getInstance()->getString("GAME_TXT_SELECT_ALL", ""),
                               Game::getTxtFontName(), 22, kBrown,
                               swipe_->getPosition() - Vec2(swipe_->getContentSize().width / 2 + 15, 0), 2005);
    selectAll->setAnchorPoint(Vec2(1.f, 0.5f));

    createSearchBookScrollViewNode();
    createAllRecipePage();

    const Vec2 c = framePos + Vec2(-15, 10);
    // This button and the next sit at the list's top left and bottom left corners. Opacity 0 makes
    // them invisible without switching them off through setVisible.
    scrollTopBtn_ = addButton(base, "point.png", "point.png", "point.png", Vec2(), 3005, [this] { scrollTopBtnCallback(); });
    scrollTopBtn_->setAnchorPoint(Vec2(0.f, 1.f));
    scrollTopBtn_->setPosition(c.x - kListSize.width / 2, c.y + kListSize.height / 2);
    scrollTopBtn_->setOpacity(0);
    scrollBottomBtn_ = addButton(base, "point.png", "point.png", "point.png", Vec2(), 3005, [this] { scrollBottomBtnCallback(); });
    scrollBottomBtn_->setAnchorPoint(Vec2(0.f, 0.f));
    scrollBottomBtn_->setPosition(c - Vec2(kListSize.width / 2, kListSize.height / 2));
    scrollBottomBtn_->setOpacity(0);

    menuBtnCallback(0);
    const float tabHeight = tabBtns_[0]->getContentSize().height;
    const Size frameSize = frame_->getContentSize();
    // The rectangle covers the frame plus the part of the tabs that stands out above it. For a tab
    // height of 90 it grows by 60 and its centre rises by 30, so the lower edge stays on the
    // frame's.
    setBackgroundTouch([this] { closeBtnCallback(); }, Size(frameSize.width, frameSize.height + tabHeight - 30),
                       framePos + Vec2(0, (tabHeight - 30) / 2));
    setupFinished_ = true;
}

// A negative index makes a bare holder for the book panel. Index 0 or 1 also gets a table,
// recorded under that index.
void UIRecipePage::createScrollView(int index, const Size& size, const Vec2& position) {
    ui::ScrollView* holder = addTableHolder(getBaseNode(), size, position, Vec2(), 3000);
    if (index < 0) {
        bookPanel_ = holder;
        return;
    }
    TableView* table = TableView::create(this, size);
    table->setDirection(ui::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    table->setDelegate(this);
    table->setAnchorPoint(Vec2());
    holder->addChild(table, 3000);
    containers_[index] = holder;
    // Must be set before reloadData: the data source recognises a table by comparing it with
    // tables_, and one not yet recorded there reports no rows.
    tables_[index] = table;
    table->reloadData();
}

void UIRecipePage::createAllRecipePage() {
    createScrollView(0, kListSize, frame_->getPosition() - Vec2(kListSize.width / 2, kListSize.height / 2) + Vec2(0, 12));
    // The table was created and loaded while its list was still empty, so it needs the second
    // reload once the rows are in.
    lists_[0] = products_->getAllRecipeList(true);
    tables_[0]->reloadData();
}

void UIRecipePage::createNotCookRecipePage() {
    createScrollView(1, kListSize, frame_->getPosition() - Vec2(kListSize.width / 2, kListSize.height / 2) + Vec2(0, 12));
    lists_[1] = products_->getUnfinishRecipeList(true);
    tables_[1]->reloadData();
}

// The marks are cleared together with the panel because they point to check sprites inside it.
// They are added in the order of getOwnList, and refresh and recipeSelectPageCloseBtnCallback rely
// on matching the two by index.
void UIRecipePage::createSearchBookScrollViewNode() {
    if (bookPanel_) bookPanel_->removeFromParent();
    bookPanel_ = nullptr;
    marks_.clear();
    createScrollView(-1, Size(555, 134), dimpleFrame_->getPosition() - Vec2(555 / 2.f, 134 / 2.f));
    bookPanel_->setVisible(false);
    for (Book* book : books_->getOwnList())
        addInformToSearchBookScrollView(book->getBookData()->getIndex(), book->getBookData()->getName(),
                                        book->isSelected(kRecipeFilter));
}

void UIRecipePage::addInformToSearchBookScrollView(int bookId, const std::string& name, bool selected) {
    const float rowHeight = 58.f;
    Node* row = Node::create();
    // marks_.size() is the new row's index, as the mark is appended at the end. Rows are 58 high
    // and centred: the first sits at -29, the third at -145.
    row->setPosition(0, -rowHeight * (marks_.size() + 0.5f));
    bookPanel_->addChild(row, 0);
    addText(row, name, Game::getTxtFontName(), 20, kBrown, Vec2(60, 0), 0);
    addFrame(row, "box.png", Vec2(20, 0), 0);
    Sprite* check = addFrame(row, "check.png", Vec2(25, 5), 1);
    check->setVisible(selected);
    marks_.push_back({bookId, selected, check});
}

Size UIRecipePage::cellSizeForTable(TableView*) { return Size(Game::SCREEN_SIZE.width, kRowHeight); }

// A table that isn't in tables_ gets 0 rows, which also covers calls made while createScrollView
// is still creating it.
ssize_t UIRecipePage::numberOfCellsInTableView(TableView* table) {
    for (int t = 0; t < 2; ++t)
        if (table == tables_[t]) return static_cast<ssize_t>(lists_[t].size());
    return 0;
}

TableViewCell* UIRecipePage::tableCellAtIndex(TableView* table, ssize_t idx) {
    const std::vector<Product*>* list = nullptr;
    for (int t = 0; t < 2; ++t)
        if (table == tables_[t]) list = &lists_[t];
    TableViewCell* cell = table->dequeueCell();
    // A reused cell still holds the row of another product, so it is emptied and built anew.
    if (cell) {
        cell->removeAllChildren();
    } else {
        cell = TableViewCell::create();
    }
    cell->setContentSize(Size(table->getViewSize().width, kRowHeight));
    // The table needs a cell back even for an index outside the list, so it gets an empty one
    // whose tag matches no product position.
    if (!list || idx < 0 || idx >= static_cast<ssize_t>(list->size())) {
        cell->setTag(-1);
        return cell;
    }
    Product* product = (*list)[idx];
    ProductData* data = product->getProductData();
    const int id = data->getIndex();
    cell->setTag(id);
    Node* row = Node::create();
    row->setPosition(cell->getContentSize().width / 2, kRowHeight / 2);
    row->setTag(kRowNodeTag);
    cell->addChild(row, 2000);

    // Sits at half the 180 row height, on the border to the row above, which the first row doesn't
    // have.
    if (idx > 0) addFrame(row, "recipe_line.png", Vec2(0, 90), 0);
    char number[16];
    std::snprintf(number, sizeof number, "No.%d", id);
    Label* numberLabel = addText(row, number, "fonts/japanese.ttc", 23, Color3B(78, 31, 0), Vec2(-220, 40), 2000);
    numberLabel->enableOutline(Color4B(255, 255, 255, 255), 2);
    numberLabel->enableShadow(Color4B(201, 178, 160, 255), Size(0, -2), 0);

    // The picture is chosen when the row is built, so a change of the saved flag shows up after
    // updateHintRows has rebuilt the cell.
    const std::string icon = isHintWatched(id) ? "icon_hint_check.png" : "icon_hint.png";
    SmartButton* hint = SmartButton::create(icon, icon, "", ui::TextureResType::PLIST);
    hint->setScale(1.3f);
    hint->setPosition(numberLabel->getPositionX(),
                      numberLabel->getPositionY() -
                          (hint->getContentSize().height + numberLabel->getContentSize().height) / 2 - 20);
    // Lets a drag that begins on the button reach the table as well. hintBtnCallback in turn
    // ignores a click that belongs to a drag.
    hint->setSwallowTouches(false);
    hint->setTag(kHintButtonTag);
    hint->addClickEventListener([this, id](Ref*) { hintBtnCallback(id); });
    row->addChild(hint, 2000);

    Label* hintLabel = addText(row, hintTextOf(product), Game::getTxtFontName(), 22, kBrown, Vec2(55, 15), 2000, Size(420, 100));
    hintLabel->setAlignment(TextHAlignment::LEFT, TextVAlignment::TOP);
    hintLabel->setLineHeight(23);
    hintLabel->setOverflow(Label::Overflow::SHRINK);
    hintLabel->setName("hint");
    Game::changeLabelColor(hintLabel, Color3B(246, 0, 0), Color3B(0, 119, 0), Color3B(124, 124, 124));

    Book* book = product->getBook();
    Label* bookName = addText(row, book ? book->getBookData()->getName() : "", Game::getTxtFontName(), 21,
                              Color3B(255, 255, 255), Vec2(250, -55), 2000);
    bookName->setAnchorPoint(Vec2(1.f, 0.5f));
    // Has to come before the plate is measured, as it may scale the label down.
    fitWidth(bookName, 380);
    const Vec2 anchor = bookName->getPosition();
    // The label's width after scaling, for example 380 for a text 500 wide scaled by 0.76. It is
    // used as the scale of the middle picture, which takes that picture to be one unit wide. With
    // a width of 200 the strip runs from x 250 left to 50, where the left edge is attached.
    const float stretch = bookName->getContentSize().width * bookName->getScaleX();
    Sprite* rightEdge = Sprite::create("Game/2_Kitchen/recipe_book_name_edge.png");
    rightEdge->setFlippedX(true);
    rightEdge->setAnchorPoint(Vec2(0.f, 0.5f));
    rightEdge->setPosition(anchor);
    row->addChild(rightEdge, 0);
    Sprite* middle = Sprite::create("Game/2_Kitchen/recipe_book_name_middle.png");
    middle->setAnchorPoint(Vec2(1.f, 0.5f));
    middle->setPosition(anchor);
    middle->setScaleX(stretch);
    row->addChild(middle, 0);
    Sprite* leftEdge = Sprite::create("Game/2_Kitchen/recipe_book_name_edge.png");
    leftEdge->setAnchorPoint(Vec2(1.f, 0.5f));
    leftEdge->setPosition(anchor - Vec2(stretch, 0));
    row->addChild(leftEdge, 0);
    return cell;
}

// Remembers whether the latest scroll came from a finger. hintBtnCallback checks this along with
// isDragging, which asks the tables directly.
void UIRecipePage::scrollViewDidScroll(ui::ScrollView* view) { dragging_ = view && view->isDragging(); }

bool UIRecipePage::isDragging() const {
    for (TableView* table : tables_)
        if (table && table->isDragging()) return true;
    return false;
}

// Compares recipe counts instead of asking each book: 40 of 40 reads as all selected, 38 of 40
// doesn't. A book whose selection leaves the list unchanged therefore has no influence on the
// switch.
bool UIRecipePage::isAllBooksSelected() const {
    return products_->getAllRecipeList(false).size() == products_->getAllRecipeList(true).size();
}

// Blocks taps for 0.1 seconds after each change. A pending show from an earlier flip is cancelled
// first; otherwise it would end the new pause too soon.
void UIRecipePage::flipSwitch(bool on, bool animated) {
    swipe_->setIsBtnOn(on, animated);
    // A mark tap within the knob's move would read the switch half-way.
    swipeTapArea_->stopAllActions();
    swipeTapArea_->setVisible(false);
    swipeTapArea_->runAction(Sequence::create(DelayTime::create(0.1f), Show::create()));
}

// Brings the switch into line with the managers and leaves it alone when it already agrees, so no
// needless tap pause starts.
void UIRecipePage::syncSwitch(bool animated) {
    const bool all = isAllBooksSelected();
    if (all != swipe_->isBtnOn()) flipSwitch(all, animated);
}

// A saved offset of (-1, -1) means there is nothing to restore. The offset is limited to the top
// of the new list: ten rows of 180 in a view of 660 give a top of -1140, so -1500 saved from a
// longer list becomes -1140. Rounding down keeps fractions from deciding the comparison.
void UIRecipePage::restoreOffset(int tab) {
    TableView* table = tables_[tab];
    if (!table || (savedOffsets_[tab].x == -1 && savedOffsets_[tab].y == -1)) return;
    const float top = table->getViewSize().height - table->getInnerContainerSize().height;
    if (std::floor(savedOffsets_[tab].y) < std::floor(top))
        table->setContentOffset(Vec2(0, top));
    else
        table->setContentOffset(savedOffsets_[tab]);
}

// Offset 0 shows the end of the list, so the first rows need view height minus content height. A
// table that isn't built is skipped.
void UIRecipePage::showTopRows(int tab) {
    TableView* table = tables_[tab];
    if (table) table->setContentOffset(Vec2(0, table->getViewSize().height - table->getInnerContainerSize().height));
}

void UIRecipePage::menuBtnCallback(int tab) {
    if (setupFinished_) sfx("sfx_btn_tap");
    // The unfinished list is built on the first visit, or on the next one after discardTable
    // dropped it, and then returns to its saved position.
    if (tab == 1 && !notCookBuilt_) {
        createNotCookRecipePage();
        restoreOffset(1);
        notCookBuilt_ = true;
    }
    for (int t = 0; t < 2; ++t) {
        // The open tab can't be pressed again. Its order of 15 lifts it above the back frame at
        // 10, while the other tab goes behind at 5.
        tabBtns_[t]->setEnabled(t != tab);
        tabBtns_[t]->setLocalZOrder(t == tab ? 15 : 5);
        if (!tables_[t]) continue;
        containers_[t]->setVisible(t == tab);
        // The "all created" picture needs an empty unfinished list and at least one selected book.
        // With no book selected the list is empty too, but that says nothing about finished
        // recipes.
        if (t == tab)
            allCreated_->setVisible(t == 1 && lists_[1].empty() && products_->getUnfinishRecipeList(true).empty() &&
                                    !books_->getSelectedBookIndexList(kRecipeFilter).empty());
    }
    if (setupFinished_) showScrollTutorial();
}

// The way to a hint: a drag or an already open page ends it, a watched hint opens at once, and
// otherwise the video offer comes first and calls videoRewardCallback later.
void UIRecipePage::hintBtnCallback(int productId) {
    if (isDragging() || dragging_) return;
    // Two hint buttons pressed together would stack two offers; the first could not close.
    if (videoPage_ || hintPage_) return;
    sfx("sfx_btn_normal");
    if (isHintWatched(productId)) {
        videoRewardCallback(productId);
        return;
    }
    videoPage_ = UIBirdMovieRewardPage::createHint([this] { videoPageCloseBtnCallback(); },
                                                    [this, productId] { videoRewardCallback(productId); });
    if (!videoPage_) return;
    videoPage_->setPosition(Game::SCREEN_CENTER);
    addChild(videoPage_, 3020);
    videoPage_->showByScale(false, 0.3f);
}

void UIRecipePage::videoPageCloseBtnCallback() {
    if (!videoPage_) return;
    videoPage_->hideByScale(false, true, 0.3f);
    // Cleared while the page is still animating out, which makes a second close do nothing and
    // allows a new offer.
    videoPage_ = nullptr;
}

// Reached after the video and also directly for a hint already watched; in the second case there
// is no offer to hide and nothing to save. An open hint page makes a repeated call end at once.
void UIRecipePage::videoRewardCallback(int productId) {
    if (hintPage_) return;
    if (videoPage_) {
        // Called from the offer's own handler: it goes at the end of the frame, not now.
        videoPage_->hide(true);
        videoPage_ = nullptr;
    }
    if (!isHintWatched(productId)) {
        // Saved before the rows are updated, because the rebuilt row reads this flag to pick its
        // icon.
        DataManager::getInstance()->saveData(hintKey(productId), true, true);
        updateHintRows(productId);
    }
    hintPage_ = UIHintPage::create([this] { hintPageCloseBtnCallback(); },
                                   [this](int id) { hintPageCreateBtnCallback(id); }, productId);
    if (!hintPage_) return;
    hintPage_->setPosition(Game::SCREEN_CENTER);
    addChild(hintPage_, 3020);
    hintPage_->showByScale(false, 0.3f);
}

// Rebuilds the product's row in each existing table and leaves the rest alone, so there is no full
// reload. The search in a list stops at the first match.
void UIRecipePage::updateHintRows(int productId) {
    for (int t = 0; t < 2; ++t) {
        if (!tables_[t]) continue;
        for (size_t i = 0; i < lists_[t].size(); ++i) {
            if (lists_[t][i]->getProductData()->getIndex() != productId) continue;
            tables_[t]->updateCellAtIndex(static_cast<ssize_t>(i));
            break;
        }
    }
}

void UIRecipePage::hintPageCloseBtnCallback() {
    if (!hintPage_) return;
    hintPage_->hideByScale(false, true, 0.3f);
    hintPage_ = nullptr;
}

void UIRecipePage::hintPageCreateBtnCallback(int productId) {
    if (!hintPage_) return;
    // The page is hidden and its pointer cleared before the callback runs, so a close request
    // arriving during it finds nothing left to close.
    hintPage_->hide(true);
    hintPage_ = nullptr;
    game_->addRecipeHintCreateCount(1);
    if (createCallback_) createCallback_(productId);
}

void UIRecipePage::bookSelectAllBtnCallback() {
    sfx("sfx_btn_tap");
    const bool on = !swipe_->isBtnOn();
    flipSwitch(on, true);
    // Must precede refresh, which compares the rows on show with what the managers now return.
    game_->setSelectAllBookRecipe(kRecipeFilter, on);
    for (BookMark& mark : marks_) {
        mark.shown = on;
        mark.check->setVisible(on);
    }
    refresh(true, false);
}

void UIRecipePage::bookTickBtnCallback(int bookId, int markIndex, bool withSound) {
    // A hidden tap area means the switch is still moving, and the tap is dropped.
    if (!swipeTapArea_->isVisible()) return;
    if (markIndex < 0 || markIndex >= static_cast<int>(marks_.size())) return;
    if (withSound) sfx("sfx_btn_tap");
    BookMark& mark = marks_[markIndex];
    const bool state = !mark.shown;
    // Stored first, since syncSwitch and refresh both work from the managers and not from the
    // mark.
    books_->setIsSelected(kRecipeFilter, bookId, state);
    mark.shown = state;
    mark.check->setVisible(state);
    syncSwitch(withSound);
    refresh(true, false);
}

void UIRecipePage::showAllBookBtnCallback() {
    // A second tap while the page is open would otherwise stack another one and lose the pointer
    // to the first.
    if (selectPage_) return;
    selectPage_ = UIRecipeSelectPage::create(kRecipeFilter, [this] { recipeSelectPageCloseBtnCallback(); });
    if (!selectPage_) return;
    selectPage_->setPosition(Game::SCREEN_CENTER);
    addChild(selectPage_, 3020);
    selectPage_->showFromTop(0.3f);
    // The HUD buttons stay off until recipeSelectPageCloseBtnCallback turns them on again, so
    // closing has to go through that method.
    if (UIManager* hud = Game::getInstance()->getUIManager()) hud->setEnabledAllButtons(false);
}

void UIRecipePage::recipeSelectPageCloseBtnCallback() {
    if (!selectPage_) return;
    selectPage_->hideToTop(true, 0.3f);
    selectPage_ = nullptr;
    if (UIManager* hud = Game::getInstance()->getUIManager()) hud->setEnabledAllButtons(true);
    const std::vector<Book*> owned = books_->getOwnList();
    bool changed = false;
    // Marks and owned books are matched by position, and the double bound covers the case where
    // their numbers differ.
    for (size_t i = 0; i < marks_.size() && i < owned.size(); ++i) {
        const bool selected = owned[i]->isSelected(kRecipeFilter);
        if (marks_[i].shown == selected) continue;
        marks_[i].shown = selected;
        marks_[i].check->setVisible(selected);
        changed = true;
    }
    // With the same books selected as before, the tables and their scroll position are left
    // untouched.
    if (!changed) return;
    syncSwitch(true);
    // Forces a rebuild because counts alone can miss a change: exchanging one book of five recipes
    // for another of five leaves the list just as long but with other rows.
    refresh(true, true);
}

// Saves the scroll position before the table goes, for restoreOffset to use on its successor. The
// table is cut off from this page before it is removed, and clearing notCookBuilt_ makes the next
// visit to the second tab build it again.
void UIRecipePage::discardTable(int tab) {
    if (!tables_[tab]) return;
    savedOffsets_[tab] = tables_[tab]->getContentOffset();
    lists_[tab].clear();
    tables_[tab]->setDataSource(nullptr);
    tables_[tab]->setDelegate(nullptr);
    containers_[tab]->removeFromParent();
    tables_[tab] = nullptr;
    containers_[tab] = nullptr;
    if (tab == 1) notCookBuilt_ = false;
}

// Brings switch, marks and tables into line with the managers. rebuild forces new tables even when
// the row counts agree; scrollToTop drops the old positions afterwards.
void UIRecipePage::refresh(bool scrollToTop, bool rebuild) {
    ++refreshCount_;
    // Mutes the tab sound and the tutorial call inside menuBtnCallback, which is used below to
    // switch tabs without a tap. It is set back at the end.
    setupFinished_ = false;
    const int owned = items_->getOwnedItemCount();
    // The hint texts depend on which ingredients were owned, so a changed count redraws the rows.
    // The offset is put back because a reload may move it.
    if (owned != ownedItemCount_) {
        ownedItemCount_ = owned;
        for (TableView* table : tables_) {
            if (!table) continue;
            const Vec2 offset = table->getContentOffset();
            table->reloadData();
            table->setContentOffset(offset);
        }
    }
    const std::vector<Book*> ownedBooks = books_->getOwnList();
    // Equal counts allow an update in place; otherwise the panel is rebuilt with one mark per
    // owned book.
    if (marks_.size() == ownedBooks.size()) {
        swipe_->setIsBtnOn(isAllBooksSelected(), false);
        for (size_t i = 0; i < marks_.size(); ++i) {
            marks_[i].shown = ownedBooks[i]->isSelected(kRecipeFilter);
            marks_[i].check->setVisible(marks_[i].shown);
        }
    } else {
        createSearchBookScrollViewNode();
    }
    // Has to be read before discardTable clears the pointers; it decides whether to go back to the
    // second tab afterwards.
    const bool notCookVisible = tables_[1] && containers_[1]->isVisible();
    if (rebuild || lists_[0].size() != products_->getAllRecipeList(true).size()) {
        discardTable(0);
        discardTable(1);
        createAllRecipePage();
        restoreOffset(0);
        menuBtnCallback(0);
        if (notCookVisible) menuBtnCallback(1);
    } else if (notCookBuilt_ && lists_[1].size() != products_->getUnfinishRecipeList(true).size()) {
        // Only the unfinished list is out of date here, for example after a recipe was made, so
        // the first table stays as it is.
        discardTable(1);
        menuBtnCallback(0);
        if (notCookVisible) menuBtnCallback(1);
    }
    if (scrollToTop) {
        showTopRows(0);
        showTopRows(1);
        // Forgets the position saved by discardTable, so a second table built later isn't scrolled
        // back to it.
        savedOffsets_[1] = Vec2(-1, -1);
    }
    showScrollTutorial();
    setupFinished_ = true;
}

// Picks the table on show, provided it has something to scroll. In a view of 660, three rows of
// 180 fit and give null, while four make 720 and qualify. The two scroll buttons then stay silent
// on a null.
TableView* UIRecipePage::scrollableTable() const {
    for (int t = 0; t < 2; ++t) {
        TableView* table = tables_[t];
        if (table && containers_[t]->isVisible() && table->getInnerContainerSize().height > table->getViewSize().height)
            return table;
    }
    return nullptr;
}

void UIRecipePage::scrollTopBtnCallback() {
    TableView* table = scrollableTable();
    if (!table) return;
    sfx("sfx_btn_swipe_page");
    table->setContentOffset(Vec2(0, table->getViewSize().height - table->getInnerContainerSize().height));
}

void UIRecipePage::scrollBottomBtnCallback() {
    TableView* table = scrollableTable();
    if (!table) return;
    sfx("sfx_btn_swipe_page");
    // Offset 0 is the end of the list, the opposite of showTopRows.
    table->setContentOffset(Vec2(0, 0));
}

// Also runs for the background touch set up earlier. The page doesn't remove itself; that is left
// to the callback, after which no member is used here.
void UIRecipePage::closeBtnCallback() {
    sfx("sfx_btn_normal");
    removeTutorialNode();
    if (closeCallback_) closeCallback_();
}
