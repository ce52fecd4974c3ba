/*
 * Declares a page whose picks live in its widgets: pairs of buttons stand for the two states of a
 * choice, and isSubSelected answers from which of them shows. The callbacks change those buttons,
 * resetUI loads them from the stored settings, and confirmBtnCallback is where they are handed
 * over. Category numbers run from 1 to CATEGORY_COUNT in the range check, while the widget arrays
 * count from 0, so an index has to be shifted by one.
 */
#pragma once
#include <functional>
#include <vector>

#include "model/managers/GameConstant.h"
#include "ui/core/UICustomPage.h"

namespace engine {
class Node;
class Sprite;
namespace ui {
class Button;
class Layout;
class ScrollView;
}  // namespace ui
}  // namespace engine
class GameManager;
class ProductManager;

// The produce list's order (by price or product number, either direction) and its
// sub-category filter, in one scrolling column. The choices live in the buttons until OK
// writes them to the product manager.
class UIProductSortCategoryPage : public UICustomPage {
public:
    using ConfirmCallback = std::function<void()>;
    static const int CATEGORY_COUNT = 5;
    static const int TOP_OFFSET = 350;

    static UIProductSortCategoryPage* create(ConfirmCallback confirmed);
    ~UIProductSortCategoryPage() override;

    // Puts the stored settings back into the buttons.
    void resetUI();
    void sortProductTypeBtnCallback(GameConstant::ProductSortType type);
    void sortProductAscendingBtnCallback(bool ascending);
    void categoryBtnCallback(bool open, int category);
    void categorySubBtnCallback(bool select, int category, int sub);
    void selectAllCategoryCallback();
    void selectAllSubCategoryCallback(int category);
    void confirmBtnCallback();
    void refreshScrollViewUI();
    void refreshSelectUI();

    // Whether a sub-category's selected button shows.
    bool isSubSelected(int category, int sub) const;
    engine::ui::Button* getSubBtn(int category, int sub, bool selectedState) const;
    engine::ui::Button* getTypeBtn(GameConstant::ProductSortType type) const;
    engine::ui::Button* getDirectionBtn(bool ascending) const { return ascending ? ascendingBtn_ : descendingBtn_; }
    engine::ui::Button* getCategoryHeaderBtn(int category, bool open) const;
    engine::ui::Layout* getCollapsedHeader(int category) const;
    engine::ui::Layout* getExpandedSection(int category) const;
    engine::Sprite* getGlobalCheck() const { return globalCheck_; }
    engine::Sprite* getCategoryCheck(int category) const;
    engine::Sprite* getCategoryIcon(int category, bool full) const;
    engine::ui::ScrollView* getScrollView() const { return scrollView_; }
    engine::ui::Button* getConfirmBtn() const { return confirmBtn_; }

private:
    // Lets the helper template reach the private setup; the constructor is private too, so outside
    // code gets a page through create.
    template <class Page, class... Args> friend Page* adoptPage(Page* page, Args&&... args);
    UIProductSortCategoryPage() = default;
    void setup(ConfirmCallback confirmed);
    void loadDirectionTextures(int type);
    // Category numbers count from 1: with a CATEGORY_COUNT of 5, 1 and 5 pass while 0 and 6 fail.
    bool validCategory(int n) const { return n >= 1 && n <= CATEGORY_COUNT; }
    // Does no range check, so n must have passed validCategory first. Category 1 reads entry 0 of
    // the table; a 0 would read in front of it.
    int subCount(int n) const { return GameConstant::GAME_PRODUCT_CATEGORY_SUB_TOTAL_ARRAY[n - 1]; }
    void setAllSubs(int n, bool selected);

    GameManager* gameManager_ = nullptr;
    ProductManager* productManager_ = nullptr;
    ConfirmCallback confirmCallback_;
    engine::ui::ScrollView* scrollView_ = nullptr;
    engine::Node* contentLayout_ = nullptr;
    engine::ui::Button* typeBtns_[2] = {};  // by ProductSortType
    engine::ui::Button* ascendingBtn_ = nullptr;
    engine::ui::Button* descendingBtn_ = nullptr;
    engine::ui::Button* confirmBtn_ = nullptr;
    engine::Sprite* globalCheck_ = nullptr;
    engine::ui::Layout* collapsed_[CATEGORY_COUNT] = {};
    engine::ui::Layout* expanded_[CATEGORY_COUNT] = {};
    engine::ui::Button* headerBtns_[CATEGORY_COUNT][2] = {};
    engine::Sprite* partialIcons_[CATEGORY_COUNT] = {};
    engine::Sprite* fullIcons_[CATEGORY_COUNT] = {};
    engine::Sprite* categoryChecks_[CATEGORY_COUNT] = {};
    // Vectors rather than fixed arrays, because the number of sub-categories comes from a table
    // and is looked up per category through subCount.
    std::vector<engine::ui::Button*> unselected_[CATEGORY_COUNT];
    std::vector<engine::ui::Button*> selected_[CATEGORY_COUNT];
    int topOffset_ = TOP_OFFSET;
};
