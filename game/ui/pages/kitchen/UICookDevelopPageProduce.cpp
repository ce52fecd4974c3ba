// The produce tab of the cook page: the known recipes with their filters.
#include <algorithm>
#include <cstdio>

#include "app/Game.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"
#include "model/data/ItemData.h"
#include "model/data/ProductData.h"
#include "model/managers/BookManager.h"
#include "model/managers/GameManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ProductManager.h"
#include "model/objects/Book.h"
#include "model/objects/Item.h"
#include "model/objects/Product.h"
#include "ui/pages/kitchen/KitchenHud.h"
#include "ui/pages/kitchen/KitchenUi.h"
#include "ui/pages/kitchen/UICookDevelopPage.h"
#include "ui/pages/kitchen/UIProductSortCategoryPage.h"
#include "ui/pages/kitchen/UIProductSortItemPage.h"
#include "ui/pages/kitchen/UIRecipeSelectPage.h"
#include "widgets/SmartButton.h"

using engine::Vec2;
using namespace kitchenui;

namespace {
const Vec2 kPaper(0, 60);
// Rows are 215 high, so about two and a half fit into the 570 of the list.
const engine::Size kListSize(590, 570);
const engine::Size kRowSize(590, 215);
const char* const kNumberFont = "fonts/japanese.ttc";
const engine::Color4B kBrown(105, 76, 42, 255);
const engine::Color4B kDarkBrown(78, 31, 0, 255);
const float kSlide = 0.3f;

// Joins the names of the selected categories with slashes, so categories 0 and 2 give "A/C" for
// names A and C. With none selected the result is empty, and callers use that to show the prompt
// to pick a tab.
std::string categoryNames(const bool selected[5]) {
    std::string names;
    for (int i = 0; i < 5; ++i) {
        if (!selected[i]) continue;
        const std::string name = text("PRODUCT_CATEGORY_INFORM", {i, 0});
        names += (names.empty() ? "" : "/") + name;
    }
    return names;
}

// Marks of a filter button: full when every setting is selected (or there is none), partial
// when some are.
void showMarks(engine::Sprite* partial, engine::Sprite* full, int selected, int total) {
    // With 12 settings, 12 selected shows the full mark, 3 the partial one and 0 neither; 0 of 0
    // counts as full.
    const bool all = selected == total;
    full->setVisible(all);
    partial->setVisible(!all && selected > 0);
}
}  // namespace

// Runs once, from menuBtnCallback(). The order carries dependencies: the category tabs give the
// names string, that string decides the prompt image, the prompt and the list decide the "no
// product" image, and the list must be filled before the table asks for its rows.
void UICookDevelopPage::buildProduceTab() {
    producePanel_ = engine::Node::create();
    getBaseNode()->addChild(producePanel_, 3000);
    head_ = addSprite(producePanel_, "frame_head.png", kPaper + Vec2(0, 405), 2000);
    // Anchored at its top edge, so h below is the top centre of the header, at (0, 465), and the
    // controls are placed downwards from it.
    head_->setAnchorPoint(Vec2(0.5f, 1.f));
    const Vec2 h = head_->getPosition();

    const char* filterImages[3] = {"btn_select_category", "btn_select_foodstuff", "btn_select_recipebook"};
    const Tap filterTaps[3] = {[this] { cookSortCategoryBtnCallback(); }, [this] { cookSortItemBtnCallback(); },
                               [this] { cookSortRecipeBookBtnCallback(); }};
    for (int i = 0; i < 3; ++i) {
        const std::string name = filterImages[i];
        // The three buttons sit at x -185, 0 and 185.
        filterBtns_[i] = addButton(producePanel_, name + "_off.png", name + "_on.png", "", h + Vec2(185.f * (i - 1), -53),
                                   2000, filterTaps[i]);
        const engine::Size bs = filterBtns_[i]->getContentSize();
        // Left edge of the button, 10 below its top. Both marks share this spot because
        // showMarks() never shows them together.
        const Vec2 corner(filterBtns_[i]->getPositionX() - bs.width / 2, filterBtns_[i]->getPositionY() + bs.height / 2 - 10);
        partialMarks_[i] = addSprite(producePanel_, "select_icon.png", corner, 2000);
        partialMarks_[i]->setAnchorPoint(Vec2(0, 0));
        fullMarks_[i] = addSprite(producePanel_, "allselect_icon.png", corner, 2000);
        fullMarks_[i]->setAnchorPoint(Vec2(0, 0));
    }

    engine::Sprite* selectCategory = addSprite(producePanel_, "select_category.png", h + Vec2(-285, -120), 2000);
    selectCategory->setAnchorPoint(Vec2(0, 0.5f));
    selectCategory->setVisible(false);
    categoryNames_ = addLabel(producePanel_, "", Game::getTxtFontName(), isEnglish() ? 18 : 20, kBrown,
                              selectCategory->getPosition() + Vec2(selectCategory->getContentSize().width + 10, 0),
                              Vec2(0, 0.5f), 2000);
    categoryNames_->enableBold();
    // The label stays hidden, yet its string is still kept up to date: an empty string is the test
    // for "no category tab selected" here and in refreshListIfFlagged().
    categoryNames_->setVisible(false);

    bool selected[5] = {};
    // Categories count from 1 in the manager and in the image names, but from 0 in the arrays and
    // in cookCategoryMenuBtnCallback().
    for (int c = 1; c <= 5; ++c) {
        const std::string off = "btn_category" + std::to_string(c) + "_off.png";
        const std::string on = "btn_category" + std::to_string(c) + "_on.png";
        const Vec2 at = kPaper + Vec2(121.f * (c - 1) - 242.f, -368);
        // Each category has two buttons on the same spot: row 0 is shown while it is unselected
        // and selects it, row 1 is shown while it is selected and unselects it. Exactly one of the
        // two is visible, and that visibility is read back later as the state. The centres run
        // from x -242 to 242 in steps of 121.
        categoryTabs_[0][c - 1] = addButton(producePanel_, off, on, on, at, 2000,
                                            [this, c] { cookCategoryMenuBtnCallback(c - 1, true); });
        categoryTabs_[1][c - 1] = addButton(producePanel_, on, off, off, at, 2000,
                                            [this, c] { cookCategoryMenuBtnCallback(c - 1, false); });
        selected[c - 1] = productManager_ && productManager_->isProductSelectedCategoryTab(c);
        categoryTabs_[0][c - 1]->setVisible(!selected[c - 1]);
        categoryTabs_[1][c - 1]->setVisible(selected[c - 1]);
    }
    categoryNames_->setString(categoryNames(selected));

    engine::Sprite* window = addSprite(producePanel_, "search_window.png", h + Vec2(-270, -120), 2000);
    window->setAnchorPoint(Vec2(0, 0.5f));
    editBox_ = engine::ui::EditBox::create(engine::Size(220, 33), "Game/Common/search_window_blank.png");
    editBox_->setAnchorPoint(Vec2(0, 0.5f));
    editBox_->setPosition(window->getPosition() + Vec2(35, 0));
    editBox_->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
    editBox_->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
    editBox_->setFontSize(21);
    editBox_->setFontColor(engine::Color3B(78, 31, 0));
    editBox_->setDelegate(this);
    editBox_->setCascadeOpacityEnabled(true);
    editBox_->setText("");
    // Placed one level below the search window's picture; the text is shown by searchLabel_ above
    // it, which applySearchText() keeps equal to the box's text.
    producePanel_->addChild(editBox_, 1999);
    searchLabel_ = addLabel(producePanel_, "", Game::getTxtFontName(), 21, kDarkBrown, editBox_->getPosition(),
                            Vec2(0, 0.5f), 2005);

    engine::Label* canProduce = addLabel(producePanel_, text("GAME_TXT_COOK_SHOW_CAN_PRODUCE"), Game::getTxtFontName(),
                                         isEnglish() ? 16 : 20, kDarkBrown, h + Vec2(270, -120), Vec2(1, 0.5f), 2000);
    // Placed from the label's measured width, since the label is anchored at its right end and its
    // text and font size depend on the language.
    engine::Sprite* box = addSprite(producePanel_, "box.png",
                                    canProduce->getPosition() - Vec2(canProduce->getContentSize().width + 20, 0), 2000);
    checkMark_ = addSprite(producePanel_, "check.png", box->getPosition() + Vec2(5, 5), 2005);
    // The check mark's visibility is the on-screen state of the filter and starts from the
    // manager's saved setting.
    checkMark_->setVisible(productManager_ && productManager_->isShownCanProduceOnly());
    // The touch area is half as large again as the drawn box, which makes it easier to hit.
    const float side = 1.5f * box->getContentSize().width;
    canProduceToggle_ = addTouchArea(producePanel_, "Game/bg/bg_black.png", box->getPosition(), side, side, 2000,
                                     [this] { selectCanProduceBtnCallback(checkMark_); });

    // Without a product manager the list stays empty and the tab still builds.
    if (productManager_) productList_ = productManager_->getProductSortList(searchText_);
    selectTabImage_ = addSprite(producePanel_, "tx_plsselect_tab.png", kPaper, 3000);
    // The prompt shows while no category tab is selected. It has to be set before
    // setNoProductImage(), which reads it.
    selectTabImage_->setVisible(categoryNames_->getString().empty());
    noProductImage_ = addSprite(producePanel_, "no_product.png", kPaper, 3000);
    setNoProductImage();

    listHolder_ = engine::ui::ScrollView::create();
    listHolder_->setAnchorPoint(Vec2());
    listHolder_->setContentSize(kListSize);
    listHolder_->setInnerContainerSize(kListSize);
    listHolder_->setInnerContainerPosition(Vec2());
    // Lower left corner at (-295, -250): half the list's width to the left, and half its height
    // plus 25 below the paper's centre.
    listHolder_->setPosition(Vec2(kPaper.x - 295, kPaper.y - 285 - 25));
    listHolder_->setBounceEnabled(false);
    // The holder does not scroll; the table inside it handles dragging and offsets.
    listHolder_->setTouchEnabled(false);
    listHolder_->setScrollBarEnabled(false);
    producePanel_->addChild(listHolder_, 3000);
    // The page is the table's data source and delegate, and the destructor clears both.
    table_ = engine::ui::TableView::create(this, kListSize);
    table_->setAnchorPoint(Vec2());
    table_->setDelegate(this);
    table_->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    table_->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TOP_DOWN);
    listHolder_->addChild(table_, 3000);
    // Counts as the first reload in getTableReloadCount().
    reloadTable();

    const Vec2 corner = listHolder_->getPosition();
    scrollTopBtn_ = addButton(producePanel_, "point.png", "point.png", "point.png", corner + Vec2(0, kListSize.height),
                              3005, [this] { scrollProduceTopBtnCallback(); });
    scrollTopBtn_->setAnchorPoint(Vec2(0, 1));
    // Transparent but still visible to touch handling, so the list's upper left corner jumps to
    // the top and the lower left one to the bottom.
    scrollTopBtn_->setOpacity(0);
    scrollBottomBtn_ = addButton(producePanel_, "point.png", "point.png", "point.png", corner, 3005,
                                 [this] { scrollProduceBottomBtnCallback(); });
    scrollBottomBtn_->setAnchorPoint(Vec2(0, 0));
    scrollBottomBtn_->setOpacity(0);

    checkScrollTutorial();
    // The hook may have been set before this tab existed, so its overlay is made now.
    if (categoryTutorialHook_) buildCategoryTutorialOverlay();
    // Needs producePanel_ and the marks, hence the place at the end.
    refreshCategorySelectUI();
}

void UICookDevelopPage::reloadTable() {
    // Calls made before the produce tab is built have no effect and are not counted.
    if (!table_) return;
    ++reloadCount_;
    table_->reloadData();
}

engine::Size UICookDevelopPage::cellSizeForTable(engine::ui::TableView*) { return kRowSize; }

ssize_t UICookDevelopPage::numberOfCellsInTableView(engine::ui::TableView*) {
    return static_cast<ssize_t>(productList_.size());
}

// A tap on the row itself does nothing; the buttons inside the row do the work.
void UICookDevelopPage::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell*) {}

void UICookDevelopPage::scrollViewDidScroll(engine::ui::ScrollView*) {}

engine::ui::TableViewCell* UICookDevelopPage::tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) {
    engine::ui::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = engine::ui::TableViewCell::create();
        cell->setContentSize(kRowSize);
    }
    // A reused cell still holds the row it showed before, with buttons bound to another product,
    // so it is emptied before it is filled again.
    cell->removeAllChildren();
    cell->setTag(-1);
    // The table still gets a cell for an index outside the list: a blank one with tag -1.
    if (idx < 0 || static_cast<size_t>(idx) >= productList_.size()) return cell;
    buildRow(cell, productList_[idx]);
    return cell;
}

// Decides touch for a row's create button when the row is built. Rows already on screen keep their
// state until they are rebuilt or changed directly. During the produce tutorial one product
// passes; with tutorialProduct_ at -1 none is meant to.
bool UICookDevelopPage::rowButtonTouchable(int productId) const {
    if (!table_ || !table_->isTouchEnabled()) return false;
    return !tutorialProduceActive_ || productId == tutorialProduct_;
}

void UICookDevelopPage::buildRow(engine::ui::TableViewCell* cell, Product* product) {
    ProductData* data = product->getProductData();
    const int n = data->getIndex();
    // Positions in the row are offsets from its centre, (295, 107.5).
    const Vec2 b(kRowSize.width / 2, kRowSize.height / 2);
    cell->setTag(n);
    addSprite(cell, "info_base.png", b, 2000);
    engine::Label* name = addLabel(cell, data->getName(), productNameFont(), 23, engine::Color4B(255, 255, 255, 255),
                                   b + Vec2(-255, 83), Vec2(0, 0.5f), 2005);
    name->enableBold();
    // Long names are shrunk to fit: a width of 500 gives a scale of 0.74, while shorter names keep
    // their size.
    if (name->getContentSize().width > 370) name->setScale(370 / name->getContentSize().width);
    engine::Sprite* image = addSprite(cell, numbered("sweets_s_", n), b + Vec2(-175, -19), 2005);
    // createProduct() finds the picture and the button by these tags, and casts the node with this
    // one to a Sprite.
    image->setTag(ROW_PRODUCT_IMAGE_TAG);

    const bool canMake = gameManager_->haveItemsToCreateProduct(n);
    SmartButton* create = addSmartButton(cell, "btn_create_off.png", "btn_create_on.png", "btn_create_off.png",
                                         b + Vec2(175, -20), 2005, [this, n] { produceBtnCallback(n); });
    create->setTag(ROW_CREATE_BUTTON_TAG);
    // Enabled follows the ingredients and touch follows the table and the tutorial. The two are
    // set separately, and a tap needs both.
    create->setEnabled(canMake);
    // The list is dragged across its rows' buttons.
    create->setSwallowTouches(false);
    create->setTouchEnabled(rowButtonTouchable(n));

    // A negative price is shown as zero. The text is anchored at its right end, so it grows to the
    // left and the coin below is placed from its width.
    engine::Label* price = addLabel(cell, "+" + Game::getNumToCommaString(std::max(0, data->getPrice()), 3, ","),
                                    kNumberFont, 23, engine::Color4B(254, 228, 156, 255), b + Vec2(250, 85),
                                    Vec2(1, 0.5f), 2005);
    price->enableOutline(engine::Color4B(99, 45, 0, 255), 3);
    addSprite(cell, "money_icon.png", price->getPosition() - Vec2(price->getContentSize().width + 5, 0), 2005)
        ->setAnchorPoint(Vec2(1, 0.5f));

    std::string counts;
    const std::vector<int> recipe = data->getRecipeItemIdList();
    for (size_t k = 0; k < recipe.size(); ++k) {
        // The icons step down by 50 (y 40, -10, -60), the same as the count label's line height,
        // which keeps each count beside its icon.
        addSprite(cell, numbered("mat_s_", recipe[k]), b + Vec2(-45, 40 - 50.f * k), 2005)->setScale(0.5f);
        Item* item = itemManager_ ? itemManager_->getItem(recipe[k]) : nullptr;
        char line[32];
        // At least two digits: 7 gives "x 07", 120 gives "x 120", and an ingredient the manager
        // does not know gives "x 00".
        std::snprintf(line, sizeof line, "x %02d", item ? item->getQuantity() : 0);
        // The line break goes before each count but the first, so no empty line is left at the
        // end.
        counts += (k ? "\n" : "") + std::string(line);
    }
    engine::Label* countLabel = engine::Label::createWithTTF(counts, kNumberFont, 23, engine::Size(90, 150));
    countLabel->setTextColor(kBrown);
    countLabel->setLineHeight(50);
    countLabel->setPosition(b + Vec2(45, -25));
    cell->addChild(countLabel, 2005);

    // Drawn above the row's buttons and its balloon when the ingredients do not suffice.
    addSprite(cell, "foodstuff_shortage.png", b, 2020)->setVisible(!canMake);

    const int byproduct = data->getByproductItemId();
    const int ownItem = data->getItemId();
    // -1 means no item. A row with neither a byproduct nor an item of its own gets no info button.
    if (byproduct == -1 && ownItem == -1) return;
    // The byproduct wins when both are set, and the title below is chosen by the same test.
    const int shown = byproduct != -1 ? byproduct : ownItem;
    // Created before the button because the button's lambda captures it. Both become children of
    // the cell, so clearing the cell removes them together.
    engine::Node* balloon = engine::Node::create();
    balloon->setVisible(false);
    engine::ui::Button* info = addButton(cell, "icon_byproduct_small.png", "icon_byproduct_small.png",
                                         "icon_byproduct_small.png", image->getPosition() + Vec2(-60, 50), 2005,
                                         [this, balloon] { itemInformBtnCallback(balloon); });
    // As with the create button, a drag that starts on this icon must still scroll the list.
    info->setSwallowTouches(false);
    const engine::Size is = info->getContentSize();
    addSprite(info, numbered("mat_s_", shown), Vec2(is.width / 2, is.height / 2), 2000)->setScale(0.35f);
    cell->addChild(balloon, 2010);
    engine::Sprite* bubble = addSprite(balloon, "byproduct_text.png", info->getPosition() + Vec2(0, 40), 2000);
    Item* item = itemManager_ ? itemManager_->getItem(shown) : nullptr;
    const std::string title = text(byproduct != -1 ? "GAME_TXT_BYPRODUCT" : "GAME_TXT_ALSO_GET_ITEM");
    const std::string label = title + (isEnglish() ? ":" : "\xEF\xBC\x9A") + "\n" +
                              (item ? item->getItemData()->getName() : std::string());
    engine::Label* words = addLabel(balloon, label, Game::getTxtFontName(), 17, engine::Color4B(255, 255, 255, 255),
                                    bubble->getPosition() + Vec2(0, 5), Vec2(0.5f, 0.5f), 2005);
    words->setAlignment(engine::TextHAlignment::CENTER);
    words->enableBold();
    fitWidth(words, 100);
}

// Changes no counts and no list here. The owner does the producing and then reports back through
// createProduct().
void UICookDevelopPage::produceBtnCallback(int productId) {
    sfx("sfx_btn_normal");
    if (produceCallback_) produceCallback_(productId);
}

void UICookDevelopPage::itemInformBtnCallback(engine::Node* balloon) {
    sfx("sfx_btn_normal");
    if (balloon) balloon->setVisible(!balloon->isVisible());
}

void UICookDevelopPage::setNoProductImage() {
    // The two images exclude each other: while no category is selected the prompt is enough, even
    // though the list may be empty. selectTabImage_ is created first, so the check on
    // noProductImage_ covers both.
    if (noProductImage_) noProductImage_->setVisible(!selectTabImage_->isVisible() && productList_.empty());
}

void UICookDevelopPage::replaceList(std::vector<Product*> list) {
    // The list has to be in place first, because the image, the table's row count and the rows are
    // all read from it.
    productList_ = std::move(list);
    setNoProductImage();
    reloadTable();
    refreshCategorySelectUI();
    checkScrollTutorial();
}

void UICookDevelopPage::refreshListIfChanged() {
    if (!productManager_ || !table_) return;
    std::vector<Product*> list = productManager_->getProductSortList(searchText_);
    // Compares pointers and order. When the same products come back in the same order the table is
    // not reloaded, so its rows and scroll position stay as they are.
    if (list == productList_) return;
    replaceList(std::move(list));
}

void UICookDevelopPage::refreshListIfFlagged(bool withTabImage) {
    // Relies on the manager's own flag instead of comparing lists, so a raised flag reloads the
    // table even when the result is the same.
    if (!productManager_ || !table_ || !productManager_->isNeedToRefreshSortingData()) return;
    std::vector<Product*> list = productManager_->getProductSortList(searchText_);
    // Must come before replaceList(), whose setNoProductImage() reads whether the prompt is
    // visible.
    if (withTabImage) selectTabImage_->setVisible(categoryNames_->getString().empty());
    replaceList(std::move(list));
}

void UICookDevelopPage::applySearchText(const std::string& typed) {
    // Empty or made of spaces alone means no search. Otherwise the text is used as typed: " cake "
    // keeps its outer spaces.
    const bool blank = typed.find_first_not_of(' ') == std::string::npos;
    const std::string search = blank ? std::string() : typed;
    if (editBox_) editBox_->setText(search);
    if (searchLabel_) {
        searchLabel_->setString(search);
        // Brings back the label that editBoxEditingDidBegin() hid.
        searchLabel_->setVisible(true);
    }
    // Set before the refresh, which builds the list from it.
    searchText_ = search;
    refreshListIfChanged();
}

void UICookDevelopPage::editBoxEditingDidBegin(engine::ui::EditBox*) {
    // Hidden while typing so that the old text does not lie over the box's own.
    if (searchLabel_) searchLabel_->setVisible(false);
}

void UICookDevelopPage::editBoxEditingDidEndWithAction(engine::ui::EditBox* box, EditBoxEndAction) {
    applySearchText(box ? box->getText() : std::string());
}

void UICookDevelopPage::cookCategoryMenuBtnCallback(int index, bool select) {
    // index counts from 0 to 4, while the manager is given 1 to 5.
    if (index < 0 || index >= 5 || !productManager_) return;
    sfx("sfx_btn_tap");
    productManager_->setProductIsSelectedCategoryTab(index + 1, select);
    // The swap comes before the loop below, which reads the selected state of every category from
    // the visibility of these buttons.
    categoryTabs_[1][index]->setVisible(select);
    categoryTabs_[0][index]->setVisible(!select);
    bool selected[5];
    for (int i = 0; i < 5; ++i) selected[i] = categoryTabs_[1][i]->isVisible();
    // Has to precede the refresh, which shows or hides the prompt by testing this string.
    categoryNames_->setString(categoryNames(selected));
    refreshListIfFlagged(true);
}

// Recounts the marks of the three filter buttons, comparing for each how many settings are
// selected with how many there are to select.
void UICookDevelopPage::refreshCategorySelectUI() {
    if (!producePanel_ || !productManager_ || !gameManager_) return;
    // Button 0 counts the subcategories of all five main categories.
    int selected = 0, total = 0;
    for (int m = 1; m <= 5; ++m)
        for (int s = 1; s <= GameConstant::GAME_PRODUCT_CATEGORY_SUB_TOTAL_ARRAY[m - 1]; ++s, ++total)
            selected += productManager_->isProductSelectedCategory(m, s) ? 1 : 0;
    showMarks(partialMarks_[0], fullMarks_[0], selected, total);

    // Button 1 adds cook methods and ingredients into one count: 2 of 3 methods and 10 of 10
    // ingredients make 12 of 13, which is a partial mark.
    selected = total = 0;
    for (int m = 0; m < GameConstant::COOK_METHOD_TYPE_COUNT; ++m) {
        const auto method = static_cast<GameConstant::CookMethodType>(m);
        if (!gameManager_->isOwnedCookMethod(method)) continue;
        ++total;
        selected += productManager_->isProductSelectedCookMethod(method) ? 1 : 0;
    }
    for (int id = 1; id <= ItemManager::ITEM_COUNT; ++id) {
        Item* item = itemManager_ ? itemManager_->getItem(id) : nullptr;
        // Ingredients never owned are left out of both numbers; otherwise the full mark could
        // depend on something the player has not yet seen.
        if (!item || !item->hasOwned()) continue;
        ++total;
        selected += productManager_->isProductSelectedItem(id) ? 1 : 0;
    }
    showMarks(partialMarks_[1], fullMarks_[1], selected, total);

    selected = total = 0;
    for (int id = 1; id <= BookManager::BOOK_COUNT; ++id) {
        Book* book = bookManager_ ? bookManager_->getBook(id) : nullptr;
        // Unbought books do not count. With none bought the result is 0 of 0, which shows the full
        // mark.
        if (!book || !book->hasBought()) continue;
        ++total;
        selected += book->isSelected(GameConstant::BOOK_SELECT_TYPE_COOK) ? 1 : 0;
    }
    showMarks(partialMarks_[2], fullMarks_[2], selected, total);
}

void UICookDevelopPage::selectCanProduceBtnCallback(engine::Node* check) {
    if (!check || !productManager_) return;
    sfx("sfx_btn_normal");
    // Flips the mark first, then passes its new visibility to the manager as the setting, and the
    // list is fetched last so that it reflects the change.
    check->setVisible(!check->isVisible());
    productManager_->setIsShownCanProduceOnly(check->isVisible());
    refreshListIfChanged();
}

void UICookDevelopPage::cookSortCategoryBtnCallback() {
    sfx("sfx_btn_normal");
    // Unlike the ingredient and recipe book pages, this one is kept after closing and reset when
    // it is opened again.
    if (sortCategoryPage_) {
        sortCategoryPage_->resetUI();
    } else {
        sortCategoryPage_ = UIProductSortCategoryPage::create([this] { cookSortCategoryConfirmCallback(); });
        if (!sortCategoryPage_) return;
        sortCategoryPage_->setPosition(Game::SCREEN_CENTER);
        addChild(sortCategoryPage_, 3020);
    }
    sortCategoryPage_->showFromTop(kSlide);
    // The hint appears on openings until the game manager reports the message as read.
    if (gameManager_ && !gameManager_->hasReadTutorialMsg(GameConstant::TUTORIAL_MSG_INDEX_23))
        kitchenhud::showHintMsg(GameConstant::TUTORIAL_MSG_INDEX_23, [this](int index) { tutorialMsgDoneCallback(index); });
    // Called once the page exists and has begun to show, so a hook can use getSortCategoryPage().
    if (produceOpenHook_) produceOpenHook_();
}

void UICookDevelopPage::cookSortCategoryConfirmCallback() {
    if (!sortCategoryPage_) return;
    // false keeps the page for the next opening.
    sortCategoryPage_->hideToTop(false, kSlide);
    // The tabs along the bottom are not changed here, so the prompt image is left alone.
    refreshListIfFlagged(false);
    if (produceCloseHook_) produceCloseHook_();
}

void UICookDevelopPage::cookSortItemBtnCallback() {
    // A set pointer means the page is open, so a second tap is ignored.
    if (sortItemPage_) return;
    sfx("sfx_btn_normal");
    sortItemPage_ = UIProductSortItemPage::create([this] { cookSortItemConfirmCallback(); });
    if (!sortItemPage_) return;
    sortItemPage_->setPosition(Game::SCREEN_CENTER);
    addChild(sortItemPage_, 3020);
    sortItemPage_->showFromTop(kSlide);
    if (gameManager_ && !gameManager_->hasReadTutorialMsg(GameConstant::TUTORIAL_MSG_INDEX_24))
        kitchenhud::showHintMsg(GameConstant::TUTORIAL_MSG_INDEX_24, [this](int index) { tutorialMsgDoneCallback(index); });
    if (itemOpenHook_) itemOpenHook_();
}

void UICookDevelopPage::cookSortItemConfirmCallback() {
    if (!sortItemPage_) return;
    // Each opening makes a new page, so the one that slides out goes when its slide ends.
    sortItemPage_->hideToTop(true, kSlide);
    // Cleared at once rather than when the slide ends, so a new page can be opened while the old
    // one is still leaving.
    sortItemPage_ = nullptr;
    refreshListIfFlagged(false);
    if (itemCloseHook_) itemCloseHook_();
}

void UICookDevelopPage::cookSortRecipeBookBtnCallback() {
    if (recipeSelectPage_) return;
    sfx("sfx_btn_normal");
    recipeSelectPage_ = UIRecipeSelectPage::create(GameConstant::BOOK_SELECT_TYPE_COOK,
                                                   [this] { cookSortRecipeBookConfirmCallback(); });
    if (!recipeSelectPage_) return;
    recipeSelectPage_->setPosition(Game::SCREEN_CENTER);
    addChild(recipeSelectPage_, 3020);
    recipeSelectPage_->showFromTop(kSlide);
}

void UICookDevelopPage::cookSortRecipeBookConfirmCallback() {
    if (!recipeSelectPage_) return;
    recipeSelectPage_->hideToTop(true, kSlide);
    recipeSelectPage_ = nullptr;
    // Goes by comparing the lists, not by the manager's flag as the other two filter pages do.
    refreshListIfChanged();
}

void UICookDevelopPage::scrollProduceTopBtnCallback() {
    if (!table_ || !table_->isTouchEnabled()) return;
    sfx("sfx_btn_swipe_page");
    // An offset of zero shows the bottom of the list, so the top is the view height minus the
    // content height: ten rows make 2150, and 570 - 2150 gives -1580.
    table_->setContentOffset(Vec2(0, kListSize.height - table_->getInnerContainerSize().height), false);
}

void UICookDevelopPage::scrollProduceBottomBtnCallback() {
    if (!table_ || !table_->isTouchEnabled()) return;
    sfx("sfx_btn_swipe_page");
    table_->setContentOffset(Vec2(), false);
}

// Expected after the owner has made the product, so that the reload shows the new counts. It does
// nothing before the produce tab is built.
void UICookDevelopPage::createProduct(int productId, int byproductId) {
    if (!table_) return;
    // Saved and restored around the reload, so the list does not jump away from the row that was
    // tapped.
    const Vec2 offset = table_->getContentOffset();
    reloadTable();
    table_->setContentOffset(offset, false);

    // Searched after the reload, since the icons must be attached to the cell that now shows the
    // product.
    const auto found = std::find_if(productList_.begin(), productList_.end(), [productId](Product* p) {
        return p->getProductData()->getIndex() == productId;
    });
    engine::ui::TableViewCell* cell =
        found == productList_.end() ? nullptr : table_->cellAtIndex(found - productList_.begin());
    // The row may be scrolled out of view or gone from the list. Then there is no cell and the
    // animation is skipped, but the refresh at the end still runs.
    engine::Node* image = cell ? cell->getChildByTag(ROW_PRODUCT_IMAGE_TAG) : nullptr;
    engine::Node* button = cell ? cell->getChildByTag(ROW_CREATE_BUTTON_TAG) : nullptr;
    if (image && button) {
        // A copy flies up by 60 and fades out during the last 0.1 seconds, then removes itself.
        // The real picture waits 0.1 seconds and fades in over 0.2, so both finish at 0.3.
        auto* flying = engine::Sprite::createWithSpriteFrame(static_cast<engine::Sprite*>(image)->getSpriteFrame());
        flying->setPosition(image->getPosition());
        flying->setScale(image->getScale());
        cell->addChild(flying, 2006);
        flying->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveBy::create(0.3f, Vec2(0, 60)),
                                  engine::Sequence::create(engine::DelayTime::create(0.2f), engine::FadeOut::create(0.1f))),
            engine::RemoveSelf::create()));
        // Ends a fade still running from an earlier production before a new one starts.
        image->stopAllActions();
        image->setOpacity(0);
        image->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), engine::FadeIn::create(0.2f)));
        if (byproductId != -1) {
            engine::Sprite* got = addSprite(cell, "byproduct_get.png", button->getPosition() + Vec2(40, 40), 2022);
            // Lets the item icon, a child of this picture, fade out together with it.
            got->setCascadeOpacityEnabled(true);
            const engine::Size gs = got->getContentSize();
            addSprite(got, numbered("mat_s_", byproductId), Vec2(gs.width / 2, gs.height / 2 - 10), 2000)->setScale(0.5f);
            got->runAction(engine::Sequence::create(
                engine::Spawn::create(engine::MoveBy::create(0.3f, Vec2(0, 30)),
                                      engine::Sequence::create(engine::DelayTime::create(0.2f), engine::FadeOut::create(0.1f))),
                engine::RemoveSelf::create()));
        }
    }
    // Production can change which recipes pass the filters. If the list differs, the rows are
    // rebuilt once more, and the animations just started go with the old row contents.
    refreshListIfChanged();
    // The slots and the picker still reflect the old quantities; menuBtnCallback() clears them on
    // the next switch to the develop tab.
    clearSlotsFlag_ = true;
}

engine::ui::Button* UICookDevelopPage::getFilterBtn(int index) const {
    // Also null for a valid index while the produce tab has not been built.
    return index >= 0 && index < 3 ? filterBtns_[index] : nullptr;
}

engine::Sprite* UICookDevelopPage::getFilterMark(int index, bool full) const {
    if (index < 0 || index >= 3) return nullptr;
    return full ? fullMarks_[index] : partialMarks_[index];
}

engine::ui::Button* UICookDevelopPage::getCategoryTabBtn(int category, bool selectedState) const {
    // Takes the category from 1 to 5, unlike the filter getters above, which count from 0.
    return category >= 1 && category <= 5 ? categoryTabs_[selectedState ? 1 : 0][category - 1] : nullptr;
}
