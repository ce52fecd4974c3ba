#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "model/managers/GameConstant.h"
#include "ui/pages/town/PageParts.h"
#include "ui/core/UICustomPage.h"

class BookManager;
class GameManager;
class ItemManager;
class SmartButton;
class ToolManager;
class UIDialogNode;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The town's shop window for one of the three shops: recipe books, ingredients (five tabs) or
// cooking tools. Rows show name, description, price (sale prices while a sale runs here) and a
// buy button that opens a confirm or quantity dialog; every purchase goes to the owner as
// (index, quantity). The page keeps the buy buttons in step with the coins every frame and
// changes no game state itself.
class UITownShopPage : public UICustomPage {
public:
    using BuyCallback = std::function<void(int index, int quantity)>;

    static UITownShopPage* create(GameConstant::ShopType type, bool canSale, bool isSale, const BuyCallback& buy,
                                  const std::function<void()>& share, const std::function<void()>& close);
    ~UITownShopPage() override;

    GameConstant::ShopType getShopType() const { return shopType_; }
    bool canSale() const { return canSale_; }
    bool isSale() const { return isSale_; }

    // A buy button is enabled exactly while the coins reach its row's price.
    void update(float dt) override;
    // The owner's report that the ingredient `index` was bought: its row shows the new count.
    void buyItem(int index);
    // Puts the page into its tutorial state (a buy button buys one piece at once) and gives the
    // world position of the buy button of `index` (the zero point without one).
    engine::Vec2 setTutorialBtn(int index);

    void itemMenuBtnCallback(int tab);
    void shareBtnCallback();
    void closeBtnCallback();

    // ---- Buy dialogs ----
    void buyBtnCallback(int index);
    void dialogConfirmBtnCallback();
    void dialogCancelBtnCallback();
    void dialogItemConfirmBtnCallback(int index, engine::Label* quantityLabel);
    void changeItemQuantityBtnCallback(int price, int owned, engine::Label* quantityLabel, bool plus,
                                       engine::Label* totalLabel, SmartButton* minus, SmartButton* plusButton);
    // Dismisses the long-press hint: stores that it was seen and removes the layer and image.
    static void tutorialTapBtnCallback(engine::Node* layer, engine::Node* hintImage);

    // ---- For the owner's checks and tests ----
    UIDialogNode* getDialog() const { return dialog_; }
    const std::vector<engine::ui::Button*>& getBuyButtons() const { return buyButtons_; }
    const std::vector<int>& getRowPrices() const { return rowPrices_; }
    const std::vector<engine::Label*>& getOwnedLabels() const { return ownedLabels_; }
    const std::vector<pageparts::ScrollList>& getScrollLists() const { return lists_; }
    const std::vector<engine::ui::Button*>& getTabButtons() const { return tabButtons_; }
    // The row node holding the buy button of `index`, or null.
    engine::Node* getRow(int index) const;
    // The maximum quantity the quantity dialog allows: what the coins pay for at `price`,
    // without passing 999 owned (a free piece is limited by the 999 alone).
    static int maxQuantity(int coins, int price, int owned);

    static const int kSaleLabelTag = 51;
    static const int kLockLabelTag = 52;
    static const int kTotalLabelTag = 53;

private:
    UITownShopPage() = default;
    void setup(GameConstant::ShopType type, bool canSale, bool isSale, const BuyCallback& buy,
               const std::function<void()>& share, const std::function<void()>& close);
    void createBookShop();
    void createItemShop();
    void createToolShop();
    void createFrame(int frameZ, const char* overlay, const char* title, const engine::Vec2& titleOffset, int titleZ);
    void createScrollView(const engine::Size& size, const engine::Vec2& position);
    engine::Node* addInformToScrollView(int index, const std::string& name, const std::string& description,
                                        int price, int discount, int tab);
    int findRow(int index) const;
    void openConfirmDialog(int index);
    void openQuantityDialog(int index);

    GameManager* gameManager_ = nullptr;
    BookManager* bookManager_ = nullptr;
    ItemManager* itemManager_ = nullptr;
    ToolManager* toolManager_ = nullptr;
    BuyCallback buyCallback_;
    std::function<void()> shareCallback_;
    std::function<void()> closeCallback_;
    UIDialogNode* dialog_ = nullptr;
    engine::Sprite* frame_ = nullptr;
    SmartButton* closeButton_ = nullptr;
    std::vector<pageparts::ScrollList> lists_;
    std::vector<engine::ui::Button*> buyButtons_;
    std::vector<int> rowPrices_;
    std::vector<engine::Label*> ownedLabels_;
    std::vector<engine::Sprite*> icons_;
    std::vector<engine::ui::Button*> tabButtons_;
    GameConstant::ShopType shopType_ = GameConstant::SHOP_TYPE_BOOK;
    bool canSale_ = false;
    bool isSale_ = false;
    bool ready_ = false;
    bool tutorial_ = false;
};
