#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "model/managers/GameConstant.h"
#include "ui/core/UICustomPage.h"

namespace engine {
class Label;
class Node;
class Sprite;
namespace ui {
class Button;
class EditBox;
class ScrollView;
class TableView;
class TableViewCell;
}  // namespace ui
}  // namespace engine
class BookManager;
class GameManager;
class ItemManager;
class Product;
class ProductManager;
class SmartButton;
class UIItemPage;
class UIProductSortCategoryPage;
class UIProductSortItemPage;
class UIRecipeSelectPage;

// The kitchen's page: the develop tab (three ingredient slots, the ingredient picker, the cook
// methods and the develop button) and the produce tab (the known recipes with their filters and
// a create button per row). It changes nothing in the game itself: the owner develops and
// produces in the two callbacks. The kitchen tutorial drives it through the queries and hooks.
class UICookDevelopPage : public UICustomPage,
                          public engine::ui::TableViewDataSource,
                          public engine::ui::TableViewDelegate,
                          private engine::ui::EditBoxDelegate {
public:
    using DevelopCallback = std::function<void(std::vector<int> itemIds, GameConstant::CookMethodType method)>;
    using ProduceCallback = std::function<void(int productId)>;
    using HookCallback = std::function<void()>;

    static const int SLOT_COUNT = 3;
    static const int ROW_CREATE_BUTTON_TAG = 100;
    static const int ROW_PRODUCT_IMAGE_TAG = 101;

    static UICookDevelopPage* create(DevelopCallback develop, ProduceCallback produce);
    ~UICookDevelopPage() override;

    // ---- The page and the develop tab ----
    // Shows tab 0 (develop) or 1 (produce).
    void menuBtnCallback(int tab, bool withSound);
    // Puts the ingredient into the first empty slot, when the picker shows at least one of it.
    void chooseItemBtnCallback(int itemId);
    void deselectItemBtnCallback(int slot);
    void cookMethodBtnCallback(GameConstant::CookMethodType method);
    void developBtnCallback();
    // Opens and closes the ingredient picker.
    void selectItemBtnCallback();
    void selectItemConfirmBtnCallback();
    // Takes away what the page put into its parent (blocker, picker, scroll hint overlay).
    void remove();

    int getSelectItemCount() const { return selectedCount_; }
    bool hasSelectedCookMethod() const;
    bool isSelectingItem() const;
    bool isShowingProducePage() const;
    UIItemPage* getUIItemPage() const { return picker_; }
    engine::ui::Button* getPageMenuBtn(int tab) const;
    engine::Vec2 getPageMenuBtnPosition(int tab) const;
    engine::ui::Button* getCookMethodBtn(GameConstant::CookMethodType method) const;
    engine::Vec2 getCookMethodPosition(GameConstant::CookMethodType method) const;
    engine::Vec2 getDevelopBtnPosition() const;
    engine::Vec2 getSelectItemBtnPosition() const;
    engine::Vec2 getItemPageConfirmBtnPosition() const;
    // The ingredient id in a slot, -1 when empty.
    int getSlotItemId(int slot) const;
    engine::ui::Button* getSlotBtn(int slot) const;
    engine::ui::Button* getSelectItemBtn() const { return selectItemBtn_; }
    engine::ui::Button* getDevelopBtn() const;
    engine::ui::Button* getItemPageConfirmBtn() const;
    engine::Sprite* getDevelopHint() const { return developHint_; }
    engine::Sprite* getMethodCursor() const { return methodCursor_; }
    engine::ui::Button* getTouchBlocker() const { return pickerBlocker_.get(); }
    engine::Node* getPickerParentNode() const { return pickerParent_.get(); }

    // ---- The produce tab ----
    void produceBtnCallback(int productId);
    void itemInformBtnCallback(engine::Node* balloon);
    void cookCategoryMenuBtnCallback(int index, bool select);
    void selectCanProduceBtnCallback(engine::Node* check);
    void cookSortCategoryBtnCallback();
    void cookSortCategoryConfirmCallback();
    void cookSortItemBtnCallback();
    void cookSortItemConfirmCallback();
    void cookSortRecipeBookBtnCallback();
    void cookSortRecipeBookConfirmCallback();
    void scrollProduceTopBtnCallback();
    void scrollProduceBottomBtnCallback();
    // The owner made the product: reload keeping the offset, fly the icons, refresh the list.
    void createProduct(int productId, int byproductId);
    // Applies the search text as the editing-ended notice does.
    void applySearchText(const std::string& typed);

    const std::vector<Product*>& getProductList() const { return productList_; }
    const std::string& getSearchText() const { return searchText_; }
    engine::ui::TableView* getTable() const { return table_; }
    engine::ui::EditBox* getEditBox() const { return editBox_; }
    engine::Label* getSearchLabel() const { return searchLabel_; }
    engine::Sprite* getCanProduceCheck() const { return checkMark_; }
    engine::ui::Button* getCanProduceToggle() const { return canProduceToggle_; }
    // Filter button 0 sort and category, 1 ingredients, 2 recipe books.
    engine::ui::Button* getFilterBtn(int index) const;
    engine::Sprite* getFilterMark(int index, bool full) const;
    // Main category 1-5: the unselected-state or the selected-state tab button.
    engine::ui::Button* getCategoryTabBtn(int category, bool selectedState) const;
    engine::Label* getCategoryNamesLabel() const { return categoryNames_; }
    engine::Sprite* getSelectTabImage() const { return selectTabImage_; }
    engine::Sprite* getNoProductImage() const { return noProductImage_; }
    engine::ui::Button* getScrollTopBtn() const { return scrollTopBtn_; }
    engine::ui::Button* getScrollBottomBtn() const { return scrollBottomBtn_; }
    UIProductSortCategoryPage* getSortCategoryPage() const { return sortCategoryPage_; }
    UIProductSortItemPage* getSortItemPage() const { return sortItemPage_; }
    UIRecipeSelectPage* getRecipeSelectPage() const { return recipeSelectPage_; }
    // How many times the table was reloaded (a refresh that finds the same list does not).
    int getTableReloadCount() const { return reloadCount_; }

    // ---- Tutorial hooks ----
    void setCookCategoryProduceOpenCallback(HookCallback callback) { produceOpenHook_ = std::move(callback); }
    void setCookCategoryProduceCloseCallback(HookCallback callback) { produceCloseHook_ = std::move(callback); }
    void setCookCategoryItemOpenCallback(HookCallback callback) { itemOpenHook_ = std::move(callback); }
    void setCookCategoryItemCloseCallback(HookCallback callback) { itemCloseHook_ = std::move(callback); }
    // An empty function also takes the category tutorial overlay away.
    void setCookCategoryTutorialCallback(HookCallback callback);
    void setEnabledAllButton(bool on);
    void setEnabledCookSortCategoryBtn(bool on);
    void setEnabledCookSortItemBtn(bool on);
    void setEnabledCookSortRecipeBookBtn(bool on);
    // Only the create button of that product takes touches (-1: none), on every row built
    // from now on, until setEnabledAllButton(true).
    void setTutorialProduce(int productId);
    engine::ui::Button* getCookCategoryProduceBtn(int category) const;
    engine::Vec2 getCookCategoryProducePosition(int category) const;
    engine::Vec2 getCookSortCategoryBtnPosition() const;
    engine::Vec2 getCookSortItemBtnPosition() const;
    engine::Vec2 getCookSortRecipeBookBtnPosition() const;
    engine::Vec2 getProductCreateBtnPosition(int productId) const;
    // The create button of the product's row when the row is built, else null.
    engine::ui::Button* getProductCreateBtn(int productId) const;
    void showScrollTutorial();
    void tutorialTapBtnCallback();
    void cookCategoryTutorialBtnCallback();
    void tutorialMsgDoneCallback(int index);
    engine::Node* getScrollTutorialOverlay() const { return scrollTutorial_.get(); }
    engine::Node* getCategoryTutorialOverlay() const { return categoryTutorial_; }

    // ---- Table view ----
    engine::Size cellSizeForTable(engine::ui::TableView* table) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;

private:
    template <class Page, class... Args> friend Page* adoptPage(Page* page, Args&&... args);
    UICookDevelopPage() = default;
    void setup(DevelopCallback develop, ProduceCallback produce);
    void buildDevelopTab();
    void createPicker();
    // Adds a node to the page's parent (the page itself while it has none).
    void addToParent(engine::Node* node, int z);
    void clearSlots();

    void buildProduceTab();
    void buildRow(engine::ui::TableViewCell* cell, Product* product);
    void refreshListIfChanged();
    void refreshListIfFlagged(bool withTabImage);
    void replaceList(std::vector<Product*> list);
    void refreshCategorySelectUI();
    void setNoProductImage();
    void reloadTable();
    void checkScrollTutorial();
    void buildCategoryTutorialOverlay();
    void removeCategoryTutorialOverlay();
    void setFilterControlsTouch(bool on);
    bool rowButtonTouchable(int productId) const;

    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxEditingDidEndWithAction(engine::ui::EditBox* box, EditBoxEndAction action) override;

    GameManager* gameManager_ = nullptr;
    BookManager* bookManager_ = nullptr;
    ItemManager* itemManager_ = nullptr;
    ProductManager* productManager_ = nullptr;
    DevelopCallback developCallback_;
    ProduceCallback produceCallback_;
    HookCallback produceOpenHook_, produceCloseHook_, itemOpenHook_, itemCloseHook_, categoryTutorialHook_;

    engine::Node* contentNode_ = nullptr;
    engine::Sprite* frame_ = nullptr;
    engine::Sprite* paper_ = nullptr;
    engine::ui::Button* tabBtns_[2] = {};
    engine::Node* developPanel_ = nullptr;
    engine::Node* producePanel_ = nullptr;
    engine::Node* slotRow_ = nullptr;
    engine::Sprite* emptyMarks_[SLOT_COUNT] = {};
    SmartButton* slotBtns_[SLOT_COUNT] = {};
    engine::Sprite* slotImages_[SLOT_COUNT] = {};
    engine::Sprite* slotNames_[SLOT_COUNT] = {};
    engine::ui::Button* selectItemBtn_ = nullptr;
    SmartButton* developBtn_ = nullptr;
    std::vector<engine::ui::Button*> methodBtns_;
    engine::Sprite* methodCursor_ = nullptr;
    engine::Sprite* developHint_ = nullptr;
    UIItemPage* picker_ = nullptr;
    engine::RefPtr<engine::Node> pickerParent_;
    engine::Node* pickerButtonNode_ = nullptr;
    SmartButton* okBtn_ = nullptr;
    engine::RefPtr<engine::ui::Button> pickerBlocker_;
    int selectedCount_ = 0;
    bool clearSlotsFlag_ = false;

    std::vector<Product*> productList_;
    std::string searchText_;
    engine::Sprite* head_ = nullptr;
    engine::ui::Button* filterBtns_[3] = {};
    engine::Sprite* partialMarks_[3] = {};
    engine::Sprite* fullMarks_[3] = {};
    engine::ui::Button* categoryTabs_[2][5] = {};
    engine::Label* categoryNames_ = nullptr;
    engine::ui::EditBox* editBox_ = nullptr;
    engine::Label* searchLabel_ = nullptr;
    engine::Sprite* checkMark_ = nullptr;
    engine::ui::Button* canProduceToggle_ = nullptr;
    engine::Sprite* selectTabImage_ = nullptr;
    engine::Sprite* noProductImage_ = nullptr;
    engine::ui::ScrollView* listHolder_ = nullptr;
    engine::ui::TableView* table_ = nullptr;
    engine::ui::Button* scrollTopBtn_ = nullptr;
    engine::ui::Button* scrollBottomBtn_ = nullptr;
    UIProductSortCategoryPage* sortCategoryPage_ = nullptr;
    UIProductSortItemPage* sortItemPage_ = nullptr;
    UIRecipeSelectPage* recipeSelectPage_ = nullptr;
    int reloadCount_ = 0;

    engine::RefPtr<engine::Node> scrollTutorial_;
    engine::Node* categoryTutorial_ = nullptr;
    bool tutorialProduceActive_ = false;
    int tutorialProduct_ = -1;
};
