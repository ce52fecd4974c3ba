#pragma once
#include <functional>
#include <string>

#include "engine/base/Vec2.h"
#include "model/managers/GameConstant.h"
#include "ui/core/UICustomPage.h"

namespace engine {
class Label;
class Node;
class Sprite;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace engine
class GameManager;
class ItemManager;
class SmartButton;

// The ingredient list by kind, in one of five uses fixed at creation: the develop tab's picker
// (select), the farm's food list (browse), the produce filter's ingredient choice (product
// sort), a single ingredient's details (detail) and the item video's odds (probability).
class UIItemPage : public UICustomPage {
public:
    enum ItemPageType : int {
        ITEM_PAGE_TYPE_SELECT = 0,
        ITEM_PAGE_TYPE_CLOSE = 1,
        ITEM_PAGE_TYPE_PRODUCT_SORT = 2,
        ITEM_PAGE_TYPE_DETAIL = 3,
        ITEM_PAGE_TYPE_PROBABILITY = 4,
    };
    static const int ITEM_COUNT = 137;

    using CloseCallback = std::function<void()>;
    using ItemCallback = std::function<void(int itemId)>;

    // Browse mode: a tap shows an ingredient's details in the page; close button.
    static UIItemPage* createWithCloseCallback(CloseCallback close);
    // Select mode: a tap on an ingredient shown with at least one hands its id over.
    static UIItemPage* createWithItemCallback(ItemCallback item);
    // Probability mode: the ingredients the farms can yield now, each with its chance.
    static UIItemPage* createWithProbabilityCallback(CloseCallback close);
    // Product sort mode, made hidden; `close` runs on its OK button.
    static UIItemPage* createWithProductSortPage(CloseCallback close);
    // One ingredient's details (the page's own long-press page).
    static UIItemPage* createDetailPage(CloseCallback close, int itemId);
    ~UIItemPage() override;

    ItemPageType getPageType() const { return mode_; }

    // Shows kind `type` (building its list on first need).
    void itemMenuBtnCallback(int type);
    // A tap on an ingredient's cell.
    void itemBtnCallback(int itemId);
    // Select mode: the owner took (-1) or gave back (+1) one unit of an item.
    void addQuantity(int itemId, int delta);
    // The quantity the item's cell shows; -1 when the item has no cell.
    int getShownQuantity(int itemId) const;

    // The kind whose tab is selected.
    GameConstant::ItemType getCurrItemType() const;
    engine::Vec2 getItemPosition(int itemId) const;
    engine::Vec2 getItemTypePosition(GameConstant::ItemType type) const;
    engine::ui::Button* getItemBtn(int itemId) const;
    engine::ui::Button* getItemTypeBtn(GameConstant::ItemType type) const;
    // The detail page opened by a long press, or null.
    UIItemPage* getDetailPage() const { return detailPage_; }
    // The OK button (product sort mode) or the close button, or null.
    engine::ui::Button* getCloseBtn() const { return closeBtn_; }
    // The detail panel's make-foodstuff button, or null.
    engine::ui::Button* getMakeFoodstuffBtn() const { return makeFoodstuffBtn_; }
    engine::ui::Button* getMakeSmallBtn(int itemId) const;
    engine::Node* getDetailNode() const { return detailNode_; }
    engine::Node* getListNode() const { return listNode_; }
    engine::ui::ScrollView* getScrollView(int type) const;
    engine::Label* getQuantityLabel(int itemId) const;
    engine::Label* getDetailNameLabel() const { return detailName_; }
    double getChancePercent() const { return chancePercent_; }

    // Product sort mode.
    bool hasItem(int itemId) const;
    bool isSelectedItem(int itemId) const;
    int getItemSortType() const;
    void setSelectAllItem(bool selected);
    void sortItemBtnCallback(bool many);
    void selectAllItemBtnCallback();
    engine::Sprite* getSelectAllCheck() const { return selectAllCheck_; }
    engine::Sprite* getSelectMark(int itemId) const;
    // The sort buttons: many-off, many-on, few-off, few-on.
    engine::ui::Button* getSortBtn(int index) const { return index >= 0 && index < 4 ? sortBtn_[index] : nullptr; }

    void closeBtnCallback();
    void backBtnCallback();
    void createItemBtnCallback();

private:
    UIItemPage() = default;
    static UIItemPage* make(const std::function<void(UIItemPage*)>& setup);
    void takeManagers(ItemPageType mode);
    void setupClosePage(CloseCallback close, ItemPageType mode);
    void setupSelectItemPage(ItemCallback item);
    void setupSortProductPage(CloseCallback close);
    void setupDetailPage(CloseCallback close, int itemId);
    void createTabs(float y, bool withBadges);
    void createDetailPanel(const engine::Vec2& origin);
    void showDetail(int itemId);
    void createScrollView(int type);
    void buildCell(engine::Node* cellParent, const engine::Vec2& centre, int itemId);
    void setCellEmptyLook(int itemId, bool empty);
    void itemDetailBtnCallback(int itemId);
    void itemDetailPageCloseBtnCallback();
    void refreshSelectAllCheck(int type);
    int listSortType() const;
    bool isValidId(int itemId) const { return itemId >= 1 && itemId <= ITEM_COUNT; }

    GameManager* gameManager_ = nullptr;
    ItemManager* itemManager_ = nullptr;
    ItemPageType mode_ = ITEM_PAGE_TYPE_CLOSE;
    bool setupDone_ = false;
    CloseCallback closeCallback_;
    ItemCallback itemCallback_;
    double chancePercent_ = 0;
    engine::Vec2 framePos_;
    engine::Sprite* frame_ = nullptr;
    engine::ui::ScrollView* scrollViews_[GameConstant::ITEM_TYPE_COUNT] = {};
    engine::ui::Button* tabBtns_[GameConstant::ITEM_TYPE_COUNT] = {};
    engine::Sprite* tabBadges_[GameConstant::ITEM_TYPE_COUNT] = {};
    engine::ui::Button* cellBtns_[ITEM_COUNT + 1] = {};
    engine::Label* quantityLabels_[ITEM_COUNT + 1] = {};
    engine::Sprite* newBadges_[ITEM_COUNT + 1] = {};
    engine::ui::Button* makeSmallBtns_[ITEM_COUNT + 1] = {};
    engine::Sprite* selectMarks_[ITEM_COUNT + 1] = {};
    engine::Node* listNode_ = nullptr;
    engine::Node* detailNode_ = nullptr;
    engine::Label* detailName_ = nullptr;
    engine::Label* detailDescription_ = nullptr;
    engine::Sprite* detailImage_ = nullptr;
    engine::ui::Button* makeFoodstuffBtn_ = nullptr;
    engine::ui::Button* closeBtn_ = nullptr;
    UIItemPage* detailPage_ = nullptr;
    engine::ui::Button* sortBtn_[4] = {};
    engine::Sprite* selectAllCheck_ = nullptr;
};
