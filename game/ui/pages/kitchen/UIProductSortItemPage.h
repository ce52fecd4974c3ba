/*
 * Declares a page that pairs a fixed row of cook-method slots with a separate ingredient page it
 * holds by pointer. Slots are positions on screen, counted from 0, and methodOf turns one into the
 * cook method it stands for. The callbacks change widgets, resetUI loads the stored methods into
 * them, and confirmBtnCallback stores the result.
 */
#pragma once
#include <functional>

#include "model/managers/GameConstant.h"
#include "ui/core/UICustomPage.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class Layout;
class ScrollView;
}  // namespace ui
}  // namespace engine
class GameManager;
class ProductManager;
class UIItemPage;

// The produce list's cook-method and ingredient filter. The methods are chosen here, the
// ingredients on an ingredient page in product sort mode that slides in over this page; OK
// writes both to the managers.
class UIProductSortItemPage : public UICustomPage {
public:
    using ConfirmCallback = std::function<void()>;
    // Sizes the widget arrays below, so a new cook method adds a slot and also needs an entry in
    // the sort array that methodOf reads.
    static const int SLOT_COUNT = GameConstant::COOK_METHOD_TYPE_COUNT;

    static UIProductSortItemPage* create(ConfirmCallback confirmed);
    ~UIProductSortItemPage() override;

    void resetUI();
    void cookMethodBtnCallback(bool select, int slot);
    void selectAllCookMethodBtnCallback();
    void itemListBtnCallback();
    void itemPageCloseCallback();
    void selectAllItemBtnCallback();
    void confirmBtnCallback();
    void refreshSelectUI();

    UIItemPage* getItemPage() const { return itemPage_; }
    engine::ui::Button* getMethodBtn(int slot, bool selectedState) const;
    engine::ui::Layout* getMethodLayout(int slot) const;
    bool isMethodSelected(int slot) const;
    engine::Sprite* getMethodCheck() const { return methodCheck_; }
    engine::Sprite* getItemCheck() const { return itemCheck_; }
    engine::Sprite* getItemIcon(bool full) const { return full ? fullIcon_ : partialIcon_; }
    engine::ui::Button* getItemListBtn() const { return itemListBtn_; }
    engine::ui::Button* getConfirmBtn() const { return confirmBtn_; }

private:
    // Gives the helper that create calls access to the private setup.
    template <class Page, class... Args> friend Page* adoptPage(Page* page, Args&&... args);
    UIProductSortItemPage() = default;
    void setup(ConfirmCallback confirmed);
    void replaceItemPage();
    // Slots count from 0, so SLOT_COUNT itself is already out of range.
    bool validSlot(int k) const { return k >= 0 && k < SLOT_COUNT; }
    // Goes through the sort array because screen order and method value may differ. There is no
    // range check: pass a k that validSlot accepts.
    GameConstant::CookMethodType methodOf(int k) const {
        return static_cast<GameConstant::CookMethodType>(GameConstant::GAME_COOK_METHOD_SORT_ARRAY[k]);
    }

    GameManager* gameManager_ = nullptr;
    ProductManager* productManager_ = nullptr;
    ConfirmCallback confirmCallback_;
    // May be null when creation failed, so test it before use.
    UIItemPage* itemPage_ = nullptr;
    engine::ui::ScrollView* scrollView_ = nullptr;
    engine::ui::Layout* methodLayouts_[SLOT_COUNT] = {};
    engine::ui::Button* unselected_[SLOT_COUNT] = {};
    engine::ui::Button* selected_[SLOT_COUNT] = {};
    engine::Sprite* methodCheck_ = nullptr;
    engine::Sprite* itemCheck_ = nullptr;
    engine::Sprite* partialIcon_ = nullptr;
    engine::Sprite* fullIcon_ = nullptr;
    engine::ui::Button* itemListBtn_ = nullptr;
    engine::ui::Button* confirmBtn_ = nullptr;
};
