/*
 * Lets the player choose a sort type, a direction and any set of sub-categories in a scrolling
 * column of folding sections. The buttons themselves hold the pending choice: the disabled button
 * of a sort pair is the chosen one, and a sub-category is chosen when its button in selected_ is
 * visible. setup and resetUI load that state from the product manager, and only confirmBtnCallback
 * writes it back. Code that changes sub-categories must then call refreshSelectUI, and code that
 * folds or unfolds a section must call refreshScrollViewUI.
 */
#include "ui/pages/kitchen/UIProductSortCategoryPage.h"

#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "model/managers/GameManager.h"
#include "model/managers/ProductManager.h"
#include "ui/pages/kitchen/KitchenUi.h"
#include "ui/pages/kitchen/SortColumn.h"
#include "widgets/SmartButton.h"

using engine::Vec2;
using namespace kitchenui;

namespace {
// Horizontal centre for the titles, sections and rows of the column.
const float kCentre = 287.5f;
// Height of the visible window, used to limit how far the column may scroll.
const float kViewHeight = 660.f;
}  // namespace

UIProductSortCategoryPage* UIProductSortCategoryPage::create(ConfirmCallback confirmed) {
    return adoptPage(new UIProductSortCategoryPage(), std::move(confirmed));
}

UIProductSortCategoryPage::~UIProductSortCategoryPage() { confirmCallback_ = nullptr; }

// Builds the whole column once and shows the stored choice. Without a product manager it falls
// back to type 1, ascending, with no sub-category selected.
void UIProductSortCategoryPage::setup(ConfirmCallback confirmed) {
    setupBaseNode();
    gameManager_ = Game::getInstance()->getGameManager();
    productManager_ = gameManager_ ? gameManager_->productManager : nullptr;
    confirmCallback_ = std::move(confirmed);
    topOffset_ = TOP_OFFSET;
    engine::Node* base = getBaseNode();
    const Vec2 frame(0, 50);
    addSprite(base, "frame_on.png", frame, 0);
    confirmBtn_ = addSmartButton(base, "btn_ok_off.png", "btn_ok_on.png", "", frame + Vec2(0, -345), 2000,
                                 [this] { confirmBtnCallback(); });
    scrollView_ = sortcolumn::createColumn(base, frame);
    // Relies on createColumn making the content layout the first child of the inner container;
    // everything below is placed on it.
    contentLayout_ = scrollView_->getInnerContainer()->getChildren().front();

    const int storedType = productManager_ ? productManager_->getProductSortType() : 1;
    const bool storedAscending = !productManager_ || productManager_->isProductSortAscending();
    engine::Sprite* typeTitle = addSprite(contentLayout_, "sort_type.png", Vec2(kCentre, -30), 2000);
    // The index into typeBtns_ is the sort type's value: 1 for the product id, 0 for the price.
    typeBtns_[1] = addButton(contentLayout_, "btn_sort_produce_off.png", "btn_sort_produce_on.png",
                             "btn_sort_produce_on.png", typeTitle->getPosition() + Vec2(-90, -55), 2000,
                             [this] { sortProductTypeBtnCallback(GameConstant::PRODUCT_SORT_TYPE_ID); });
    typeBtns_[0] = addButton(contentLayout_, "btn_sort_price_off.png", "btn_sort_price_on.png", "btn_sort_price_on.png",
                             typeTitle->getPosition() + Vec2(90, -55), 2000,
                             [this] { sortProductTypeBtnCallback(GameConstant::PRODUCT_SORT_TYPE_PRICE); });
    // The chosen type is the disabled button: it shows its "on" art and cannot be tapped again.
    // confirmBtnCallback later reads the choice from this flag.
    typeBtns_[1]->setEnabled(storedType != 1);
    typeBtns_[0]->setEnabled(storedType != 0);
    engine::Sprite* orderTitle =
        addSprite(contentLayout_, "sort_order.png", Vec2(kCentre, typeBtns_[0]->getPositionY() - 70), 2000);
    // Made without textures, because the art depends on the sort type; loadDirectionTextures
    // supplies it below.
    ascendingBtn_ = addButton(contentLayout_, "", "", "", orderTitle->getPosition() + Vec2(90, -55), 2000,
                              [this] { sortProductAscendingBtnCallback(true); });
    descendingBtn_ = addButton(contentLayout_, "", "", "", orderTitle->getPosition() + Vec2(-90, -55), 2000,
                               [this] { sortProductAscendingBtnCallback(false); });
    // Exactly one of the two is enabled, and the disabled one is the current direction.
    ascendingBtn_->setEnabled(!storedAscending);
    descendingBtn_->setEnabled(storedAscending);
    loadDirectionTextures(storedType);
    engine::Sprite* line = addSprite(contentLayout_, "diary_line.png", Vec2(kCentre, descendingBtn_->getPositionY() - 50), 2000);
    globalCheck_ = sortcolumn::addSelectAllRow(contentLayout_, line->getPosition() + Vec2(150, -50),
                                               [this] { selectAllCategoryCallback(); });

    // Each category gets two layouts at the same place, a collapsed one with only a header and an
    // expanded one with the sub-category grid. One of them is visible at a time, and every section
    // starts expanded.
    for (int n = 1; n <= CATEGORY_COUNT; ++n) {
        const int c = n - 1;
        collapsed_[c] = engine::ui::Layout::create();
        collapsed_[c]->setVisible(false);
        collapsed_[c]->setPosition(Vec2(kCentre, 0));
        contentLayout_->addChild(collapsed_[c], 2000);
        const std::string open = "category" + std::to_string(n) + "_open.png";
        // Captures n by value, since the callback runs long after the loop has ended.
        headerBtns_[c][1] = addButton(collapsed_[c], open, open, open, Vec2(), 2000, [this, n] { categoryBtnCallback(true, n); });
        float h = headerBtns_[c][1]->getContentSize().height;
        // Hangs the header below the layout's origin with a margin of 10. A header 60 high is
        // centred at -40 and spans -10 to -70, and the tag of 80 adds the same margin underneath.
        headerBtns_[c][1]->setPosition(Vec2(0, -h / 2 - 10));
        // The tag carries the layout's height, which refreshScrollViewUI adds up to stack the
        // sections.
        collapsed_[c]->setTag(static_cast<int>(h + 20));

        expanded_[c] = engine::ui::Layout::create();
        expanded_[c]->setPosition(collapsed_[c]->getPosition());
        contentLayout_->addChild(expanded_[c], 2000);
        const std::string close = "category" + std::to_string(n) + "_close.png";
        headerBtns_[c][0] = addButton(expanded_[c], close, close, close, Vec2(), 2000,
                                      [this, n] { categoryBtnCallback(false, n); });
        h = headerBtns_[c][0]->getContentSize().height;
        headerBtns_[c][0]->setPosition(Vec2(0, -h / 2 - 10));
        const Vec2 boxAt = headerBtns_[c][0]->getPosition() + Vec2(150, -50);
        categoryChecks_[c] = sortcolumn::addSelectAllRow(expanded_[c], boxAt, [this, n] { selectAllSubCategoryCallback(n); });
        const float textY = boxAt.y;
        int sectionHeight = 10;
        for (int j = 1; j <= subCount(n); ++j) {
            const int k = j - 1;
            // Three buttons to a row, 185 apart, with rows 60 apart. Sub-category 5 has k = 4, so
            // it lands in the middle column of the second row, at x = 0 and 110 below textY.
            const Vec2 at(-185.f + 185.f * (k % 3), textY - 50.f - 60.f * (k / 3));
            const std::string stem = "btn_ctg" + std::to_string(n) + "_sub" + std::to_string(j);
            // Two buttons share each spot and exactly one is visible. Tapping the unselected one
            // selects, tapping the selected one clears.
            engine::ui::Button* off = addButton(expanded_[c], stem + "_off.png", stem + "_on.png", "", at, 2000,
                                                [this, n, j] { categorySubBtnCallback(true, n, j); });
            engine::ui::Button* on = addButton(expanded_[c], stem + "_on.png", stem + "_off.png", "", at, 2000,
                                               [this, n, j] { categorySubBtnCallback(false, n, j); });
            const bool stored = productManager_ && productManager_->isProductSelectedCategory(n, j);
            off->setVisible(!stored);
            on->setVisible(stored);
            unselected_[c].push_back(off);
            selected_[c].push_back(on);
            // Overwritten on each pass, so the last and lowest button decides. With a header 60
            // high textY is -90; five sub-categories end at y = -200, and buttons 50 high give 200
            // + 25 + 10 = 235.
            sectionHeight = static_cast<int>(std::fabs(at.y) + off->getContentSize().height / 2) + 10;
        }
        expanded_[c]->setTag(sectionHeight);
        // The icons belong to the column and not to a section, so they stay visible when the
        // section folds. Their height is set in refreshScrollViewUI.
        partialIcons_[c] = addSprite(contentLayout_, "select_icon.png", Vec2(kCentre + 130, 0), 2000);
        fullIcons_[c] = addSprite(contentLayout_, "allselect_icon.png", Vec2(kCentre + 130, 0), 2000);
    }
    // Sections and icons have no final position or visibility until these two calls have run.
    refreshScrollViewUI();
    refreshSelectUI();
}

// Swaps only the art of the two direction buttons: low and high for price, old and new otherwise.
// Which of them is enabled does not change.
void UIProductSortCategoryPage::loadDirectionTextures(int type) {
    const bool byPrice = type == GameConstant::PRODUCT_SORT_TYPE_PRICE;
    const std::string up = byPrice ? "btn_low_order" : "btn_old_order";
    const std::string down = byPrice ? "btn_high_order" : "btn_new_order";
    using engine::ui::TextureResType;
    ascendingBtn_->loadTextures(up + "_off.png", up + "_on.png", up + "_on.png", TextureResType::PLIST);
    descendingBtn_->loadTextures(down + "_off.png", down + "_on.png", down + "_on.png", TextureResType::PLIST);
}

// Drops unconfirmed choices by loading the stored ones again. Folded sections and the scroll
// position stay as they are, and without a product manager nothing changes.
void UIProductSortCategoryPage::resetUI() {
    if (!productManager_) return;
    const int type = productManager_->getProductSortType();
    typeBtns_[1]->setEnabled(type != 1);
    typeBtns_[0]->setEnabled(type != 0);
    ascendingBtn_->setEnabled(!productManager_->isProductSortAscending());
    descendingBtn_->setEnabled(!ascendingBtn_->isEnabled());
    loadDirectionTextures(type);
    for (int n = 1; n <= CATEGORY_COUNT; ++n)
        for (int j = 1; j <= static_cast<int>(selected_[n - 1].size()); ++j) {
            const bool stored = productManager_->isProductSelectedCategory(n, j);
            selected_[n - 1][j - 1]->setVisible(stored);
            unselected_[n - 1][j - 1]->setVisible(!stored);
        }
    refreshSelectUI();
}

// Stacks the sections from the top down, resizes the column to fit and keeps the same content in
// view. It must run after every fold or unfold, since each section's place depends on the heights
// above it.
void UIProductSortCategoryPage::refreshScrollViewUI() {
    engine::ui::Widget* inner = scrollView_->getInnerContainer();
    // Position and height are taken before the resize, because the correction below needs the old
    // values.
    const Vec2 before = inner->getPosition();
    const float h0 = scrollView_->getInnerContainerSize().height;
    int s = 0;
    for (int c = 0; c < CATEGORY_COUNT; ++c) {
        partialIcons_[c]->setPositionY(static_cast<float>(-s - topOffset_ - 30));
        fullIcons_[c]->setPosition(partialIcons_[c]->getPosition());
        // Only the visible layout is moved. The hidden one may hold an old position, which is put
        // right here when it is next shown.
        engine::ui::Layout* shown = expanded_[c]->isVisible() ? expanded_[c] : collapsed_[c];
        shown->setPositionY(static_cast<float>(-s - topOffset_));
        s += shown->getTag();
    }
    const float height = static_cast<float>(topOffset_ + s);
    sortcolumn::setColumnHeight(scrollView_, contentLayout_, height);
    // The position is that of the container's bottom edge, so growth has to be subtracted to keep
    // the top still. Growing from 1000 to 1200 at y = -100 gives -300, and the top edge stays at
    // 900.
    float y = before.y - (scrollView_->getInnerContainerSize().height - h0);
    const float lowest = -(scrollView_->getInnerContainerSize().height - kViewHeight);
    // Keeps y between lowest and 0. At height 1200 lowest is -540; a column 500 high would give
    // +160, which the inner min turns into 0, so a short column rests at 0.
    y = std::min(0.f, std::max(std::min(0.f, lowest), y));
    scrollView_->setInnerContainerPosition(Vec2(before.x, y));
}

// Works out all ticks and icons from the sub-category buttons, so they never hold a state of their
// own. With 3 of 5 chosen the partial icon shows; with all 5 the full icon and the category tick
// show; with none, neither icon.
void UIProductSortCategoryPage::refreshSelectUI() {
    bool everything = true;
    for (int c = 0; c < CATEGORY_COUNT; ++c) {
        bool all = true, some = false;
        for (engine::ui::Button* off : unselected_[c]) {
            if (off->isVisible()) all = false;
            else some = true;
        }
        categoryChecks_[c]->setVisible(all);
        fullIcons_[c]->setVisible(all);
        partialIcons_[c]->setVisible(some && !all);
        everything = everything && all;
    }
    globalCheck_->setVisible(everything);
}

// Changes the buttons only; nothing is stored until the choice is confirmed. The chosen direction
// is kept and just gets the art that fits the new type.
void UIProductSortCategoryPage::sortProductTypeBtnCallback(GameConstant::ProductSortType type) {
    sfx("sfx_btn_normal");
    typeBtns_[1]->setEnabled(type != 1);
    typeBtns_[0]->setEnabled(type != 0);
    loadDirectionTextures(type);
}

void UIProductSortCategoryPage::sortProductAscendingBtnCallback(bool ascending) {
    sfx("sfx_btn_normal");
    ascendingBtn_->setEnabled(!ascending);
    descendingBtn_->setEnabled(ascending);
}

void UIProductSortCategoryPage::categoryBtnCallback(bool open, int category) {
    sfx("sfx_btn_normal");
    if (!validCategory(category)) return;
    const int c = category - 1;
    // The section is already in the wanted state, so the layout pass is skipped.
    if (open == expanded_[c]->isVisible()) return;
    expanded_[c]->setVisible(open);
    collapsed_[c]->setVisible(!open);
    refreshScrollViewUI();
}

void UIProductSortCategoryPage::categorySubBtnCallback(bool select, int category, int sub) {
    sfx("sfx_btn_normal");
    // Sub-categories count from 1 and are checked against the buttons actually built, so the
    // indexing below stays in range.
    if (!validCategory(category) || sub < 1 || sub > static_cast<int>(selected_[category - 1].size())) return;
    engine::ui::Button* on = selected_[category - 1][sub - 1];
    // Already in the wanted state, so there is nothing to switch or refresh.
    if (select == on->isVisible()) return;
    on->setVisible(select);
    unselected_[category - 1][sub - 1]->setVisible(!select);
    refreshSelectUI();
}

// Expects a valid category, as it does no check itself. It leaves ticks and icons alone, so a
// caller can change several categories and refresh once.
void UIProductSortCategoryPage::setAllSubs(int n, bool selectedState) {
    for (size_t j = 0; j < selected_[n - 1].size(); ++j) {
        selected_[n - 1][j]->setVisible(selectedState);
        unselected_[n - 1][j]->setVisible(!selectedState);
    }
}

void UIProductSortCategoryPage::selectAllCategoryCallback() {
    sfx("sfx_btn_normal");
    // The tick is visible only when everything is selected, so a tap clears in that case alone.
    // From a partial selection it selects the rest.
    const bool clear = globalCheck_->isVisible();
    for (int n = 1; n <= CATEGORY_COUNT; ++n) setAllSubs(n, !clear);
    refreshSelectUI();
}

void UIProductSortCategoryPage::selectAllSubCategoryCallback(int category) {
    sfx("sfx_btn_normal");
    if (!validCategory(category)) return;
    // Reads the tick before the buttons change; it still shows the old state until refreshSelectUI
    // runs.
    setAllSubs(category, !categoryChecks_[category - 1]->isVisible());
    refreshSelectUI();
}

// Stores the pending choice, the one place on this page that writes to the product manager.
void UIProductSortCategoryPage::confirmBtnCallback() {
    sfx("sfx_btn_normal");
    if (productManager_) {
        // Reads the flags in reverse: an enabled id button means price is the chosen type, and a
        // disabled ascending button means ascending.
        productManager_->setProductSortType(typeBtns_[1]->isEnabled() ? GameConstant::PRODUCT_SORT_TYPE_PRICE
                                                                      : GameConstant::PRODUCT_SORT_TYPE_ID);
        productManager_->setProductIsAscendingSort(!ascendingBtn_->isEnabled());
        for (int n = 1; n <= CATEGORY_COUNT; ++n)
            for (int j = 1; j <= subCount(n); ++j)
                productManager_->setProductIsSelectedCategory(n, j, isSubSelected(n, j));
    }
    // Called after the values are stored, so the receiver reads the new ones, and last, since it
    // may close the page.
    if (confirmCallback_) confirmCallback_();
}

// Numbers outside the built range count as not selected.
bool UIProductSortCategoryPage::isSubSelected(int category, int sub) const {
    return validCategory(category) && sub >= 1 && sub <= static_cast<int>(selected_[category - 1].size()) &&
           selected_[category - 1][sub - 1]->isVisible();
}

// Returns the button for the given state whether or not it is the one now visible, or null for
// numbers out of range.
engine::ui::Button* UIProductSortCategoryPage::getSubBtn(int category, int sub, bool selectedState) const {
    if (!validCategory(category) || sub < 1 || sub > static_cast<int>(selected_[category - 1].size())) return nullptr;
    return (selectedState ? selected_ : unselected_)[category - 1][sub - 1];
}

engine::ui::Button* UIProductSortCategoryPage::getTypeBtn(GameConstant::ProductSortType type) const {
    // The type doubles as an array index, so anything but 0 and 1 gives null.
    return type == 0 || type == 1 ? typeBtns_[type] : nullptr;
}

engine::ui::Button* UIProductSortCategoryPage::getCategoryHeaderBtn(int category, bool open) const {
    // Here open means the button that opens the section, which sits on the collapsed header; false
    // gives the one that closes it.
    return validCategory(category) ? headerBtns_[category - 1][open ? 1 : 0] : nullptr;
}

engine::ui::Layout* UIProductSortCategoryPage::getCollapsedHeader(int category) const {
    return validCategory(category) ? collapsed_[category - 1] : nullptr;
}

engine::ui::Layout* UIProductSortCategoryPage::getExpandedSection(int category) const {
    return validCategory(category) ? expanded_[category - 1] : nullptr;
}

engine::Sprite* UIProductSortCategoryPage::getCategoryCheck(int category) const {
    return validCategory(category) ? categoryChecks_[category - 1] : nullptr;
}

engine::Sprite* UIProductSortCategoryPage::getCategoryIcon(int category, bool full) const {
    if (!validCategory(category)) return nullptr;
    return full ? fullIcons_[category - 1] : partialIcons_[category - 1];
}
