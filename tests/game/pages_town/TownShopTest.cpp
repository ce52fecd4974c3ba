#include <utility>

#include "TownPagesFixture.h"
#include "model/data/ShopBranchData.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/objects/ShopBranch.h"
#include "model/objects/Item.h"
#include "services/DataManager.h"
#include "support/GameManagerRebuild.h"
#include "ui/core/UIDialogNode.h"
#include "ui/pages/town/UITownShopPage.h"
#include "widgets/SmartButton.h"

namespace {

// Books 1-5 and flour ingredients 1 and 6 are offered; everything else stays out of the lists.
class TownShopTest : public TownPagesTest {
protected:
    void prepareAssets() override {
        testsupport::MasterDataBuilder builder;
        for (int id = 6; id <= 154; ++id) builder.setRow("BOOK_DATA", id, "[" + std::to_string(id) + ",[],0,[1],1,100,80,0]");
        builder.setRow("BOOK_DATA", 1, "[1,[],0,[],1,300,200,0]")
            .setRow("BOOK_DATA", 2, "[2,[],0,[],1,150,150,0]")
            .setRow("BOOK_DATA", 3, "[3,[],0,[],1,0,0,0]")
            .setRow("BOOK_DATA", 4, "[4,[],0,[],1,500,400,1]")
            .setRow("BOOK_DATA", 5, "[5,[],3,[2],1,500,400,0]")
            .setRow("ITEM_DATA", 1, "[1,1,1,120,90,0,0,0,0,0]")
            .setRow("ITEM_DATA", 6, "[6,1,1,0,0,0,0,0,0,0]");
        installMasterData(builder);
    }

    UITownShopPage* openShop(GameConstant::ShopType type, bool isSale = false) {
        bought.clear();
        UITownShopPage* page = UITownShopPage::create(
            type, false, isSale, [this](int index, int quantity) { bought.emplace_back(index, quantity); }, [] {},
            [] {});
        shop = open(page);
        shop->scheduleUpdate();  // the owner's per-frame call
        clock.step(1);
        return page;
    }
    engine::ui::Button* buyButton(int index) const {
        for (engine::ui::Button* b : shop->getBuyButtons())
            if (b->getTag() == index) return b;
        return nullptr;
    }
    int rowPrice(int index) const {
        const auto& buttons = shop->getBuyButtons();
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->getTag() == index) return shop->getRowPrices()[i];
        return -1;
    }
    void setOwned(int itemId, int quantity) {
        Item* item = gm()->itemManager->getItem(itemId);
        gm()->itemManager->addItemQuantity(itemId, quantity - item->getQuantity(), false);
    }
    // Opens the row's dialog and lets its opening end.
    void openDialog(int index) {
        tap(buyButton(index));
        settle();
    }
    // The quantity dialog's counter after `plusTaps` taps on plus.
    int quantityAfterPlus(int plusTaps) {
        UIDialogNode* dialog = shop->getDialog();
        if (dialog == nullptr) return -1;
        engine::ui::Button* plus = button(dialog, "btn_plus_off.png");
        for (int i = 0; i < plusTaps; ++i) tap(plus);
        engine::Node* counter = nullptr;
        walk(dialog, [&](engine::Node* n) {
            if (n->getName() == "quantity") counter = n;
        });
        if (counter == nullptr) return -1;
        EXPECT_EQ(static_cast<engine::Label*>(counter)->getString(), std::to_string(counter->getTag()));
        return counter->getTag();
    }
    void dismissHint() { DataManager::getInstance()->saveData("KEY_TUTORIAL_IS_SHOWN_SHOP_LONG_PRESS", true, true); }

    std::vector<std::pair<int, int>> bought;
    UITownShopPage* shop = nullptr;
};

TEST_F(TownShopTest, SaleRowsShowTheDiscountAndItsShare) {
    struct Case {
        int book;
        bool isSale;
        int rowPrice;
        const char* shown;
        const char* offLabel;  // null: none
    } cases[] = {
        {1, true, 200, "200", "33% OFF"},
        {2, true, 150, "150", nullptr},  // discount equal to the price: plain price, no label
        {3, true, 0, "0", nullptr},
        {1, false, 300, "300", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "book " << c.book << (c.isSale ? " on sale" : ""));
        openShop(GameConstant::SHOP_TYPE_BOOK, c.isSale);
        engine::Node* row = shop->getRow(c.book);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(rowPrice(c.book), c.rowPrice);
        EXPECT_FALSE(labels(row, c.shown).empty());
        auto* off = dynamic_cast<engine::Label*>(row->getChildByTag(UITownShopPage::kSaleLabelTag));
        if (c.offLabel == nullptr) {
            EXPECT_EQ(off, nullptr);
        } else {
            ASSERT_NE(off, nullptr);
            EXPECT_EQ(off->getString(), c.offLabel);
        }
        shop->removeFromParent();
    }
}

TEST_F(TownShopTest, BooksLockedByDebtAndByAClosedBranchNameTheReason) {
    openShop(GameConstant::SHOP_TYPE_BOOK);
    auto* debtLock = dynamic_cast<engine::Label*>(shop->getRow(4)->getChildByTag(UITownShopPage::kLockLabelTag));
    ASSERT_NE(debtLock, nullptr);
    EXPECT_EQ(debtLock->getString(), text("GAME_TXT_BOOK_LOCK_DEBT"));
    EXPECT_FALSE(buyButton(4)->isVisible());
    EXPECT_EQ(shop->getRow(5), nullptr) << "a branch book waits for the repaid debt";
    shop->removeFromParent();

    setCoins(GameManager::DEBT_TOTAL);
    ASSERT_TRUE(gm()->addDebtRepayCoin(GameManager::DEBT_TOTAL));
    openShop(GameConstant::SHOP_TYPE_BOOK);
    EXPECT_EQ(shop->getRow(4)->getChildByTag(UITownShopPage::kLockLabelTag), nullptr);
    EXPECT_TRUE(buyButton(4)->isVisible());
    ASSERT_NE(shop->getRow(5), nullptr);
    auto* branchLock = dynamic_cast<engine::Label*>(shop->getRow(5)->getChildByTag(UITownShopPage::kLockLabelTag));
    ASSERT_NE(branchLock, nullptr);
    const std::string branchName = gm()->shopBranchManager->getShopBranch(2)->getShopBranchData()->getName();
    EXPECT_NE(branchLock->getString().find(branchName), std::string::npos) << branchLock->getString();
    EXPECT_EQ(branchLock->getString().find('%'), std::string::npos);
    shop->removeFromParent();

    setCoins(1000000);
    ASSERT_TRUE(gm()->buyShopBranch(2));
    openShop(GameConstant::SHOP_TYPE_BOOK);
    EXPECT_EQ(shop->getRow(5)->getChildByTag(UITownShopPage::kLockLabelTag), nullptr);
    EXPECT_TRUE(buyButton(5)->isVisible());
}

TEST_F(TownShopTest, BuyButtonsFollowTheCoinsOnTheNextFrame) {
    setCoins(0);
    openShop(GameConstant::SHOP_TYPE_BOOK);
    EXPECT_FALSE(buyButton(1)->isEnabled());
    EXPECT_TRUE(buyButton(3)->isEnabled()) << "a free book can always be bought";
    setCoins(300);
    EXPECT_FALSE(buyButton(1)->isEnabled()) << "not before the frame";
    clock.step(1);
    EXPECT_TRUE(buyButton(1)->isEnabled());
    setCoins(299);
    clock.step(1);
    EXPECT_FALSE(buyButton(1)->isEnabled());
}

TEST_F(TownShopTest, AnIngredientRowAt999StaysDisabled) {
    dismissHint();
    setCoins(100000);
    setOwned(1, 999);
    setOwned(6, 998);
    openShop(GameConstant::SHOP_TYPE_ITEM);
    EXPECT_FALSE(buyButton(1)->isEnabled()) << "whatever the coins";
    ASSERT_TRUE(buyButton(6)->isEnabled());
    openDialog(6);
    tap(button(shop->getDialog(), "btn_buy_sml_off.png"));
    ASSERT_EQ(bought, (std::vector<std::pair<int, int>>{{6, 1}}));
    ASSERT_TRUE(gm()->buy(GameConstant::SHOP_TYPE_ITEM, 6, false, true, 1));
    shop->buyItem(6);
    EXPECT_FALSE(buyButton(6)->isEnabled()) << "disabled at once at 999";
    clock.step(3);
    EXPECT_FALSE(buyButton(6)->isEnabled());
    const auto& buttons = shop->getBuyButtons();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->getTag() == 6) {
            EXPECT_EQ(shop->getOwnedLabels()[i]->getTag(), 999);
        }
}

TEST_F(TownShopTest, QuantityStopsAtWhatTheCoinsPayAndAt999) {
    dismissHint();
    struct Case {
        const char* why;
        int item;
        bool isSale;
        int owned;
        int coins;
        int expected;
    } cases[] = {
        {"owned 995, coins for 10", 1, false, 995, 1200, 4},
        {"owned 0, coins for 3", 1, false, 0, 360, 3},
        {"coins for exactly one", 1, false, 0, 120, 1},
        {"sale price 90 of 120", 1, true, 0, 450, 5},
        {"a free ingredient", 6, false, 990, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        setOwned(c.item, c.owned);
        setCoins(c.coins);
        openShop(GameConstant::SHOP_TYPE_ITEM, c.isSale);
        openDialog(c.item);
        ASSERT_NE(shop->getDialog(), nullptr);
        EXPECT_EQ(quantityAfterPlus(20), c.expected);
        EXPECT_EQ(UITownShopPage::maxQuantity(c.coins, c.isSale ? 90 : (c.item == 6 ? 0 : 120), c.owned), c.expected);
        tap(button(shop->getDialog(), "btn_buy_sml_off.png"));
        EXPECT_EQ(bought, (std::vector<std::pair<int, int>>{{c.item, c.expected}}));
        shop->removeFromParent();
        clock.step(1);
    }
}

TEST_F(TownShopTest, PlusHoldsStillOnceTheCoinsFallShort) {
    dismissHint();
    setOwned(1, 0);
    setCoins(600);
    openShop(GameConstant::SHOP_TYPE_ITEM);
    openDialog(1);
    ASSERT_EQ(quantityAfterPlus(10), 5);
    setCoins(240);  // spent elsewhere while the dialog is open
    EXPECT_EQ(quantityAfterPlus(3), 5) << "plus must not climb past what the coins pay for";
    tap(button(shop->getDialog(), "btn_minus_off.png"));
    EXPECT_EQ(quantityAfterPlus(0), 4);
}

TEST_F(TownShopTest, HoldingPlusRepeatsUpToTheLimit) {
    dismissHint();
    setOwned(1, 0);
    setCoins(120 * 40);
    openShop(GameConstant::SHOP_TYPE_ITEM);
    openDialog(1);
    engine::ui::Button* plus = button(shop->getDialog(), "btn_plus_off.png");
    touch.down(touch.centreOf(plus));
    clock.advance(0.5f);
    EXPECT_EQ(quantityAfterPlus(0), 1) << "no repeat before the long-press time";
    clock.advance(1.5f);
    touch.up(touch.centreOf(plus));
    clock.step(1);
    EXPECT_EQ(quantityAfterPlus(0), 40) << "the hold climbs, and stops at what the coins pay for";
}

TEST_F(TownShopTest, TwoFingersOnTwoBuyButtonsOpenOneDialogAndBuyOnce) {
    setCoins(100000);
    openShop(GameConstant::SHOP_TYPE_BOOK);
    tapTogether(buyButton(1), buyButton(2));
    UIDialogNode* dialog = shop->getDialog();
    ASSERT_NE(dialog, nullptr);
    int dialogs = 0;
    for (engine::Node* c : shop->getChildren()) dialogs += dynamic_cast<UIDialogNode*>(c) != nullptr;
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(dialog->getTag(), 1) << "the first finger's book";
    settle();
    tap(button(dialog, "btn_yes_off.png"));
    EXPECT_EQ(bought, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(shop->getDialog(), nullptr);
}

TEST_F(TownShopTest, TutorialBuysOnePiecePerTapWithoutADialog) {
    setCoins(100000);
    openShop(GameConstant::SHOP_TYPE_BOOK);
    const engine::Vec2 at = shop->setTutorialBtn(1);
    EXPECT_EQ(at, buyButton(1)->getParent()->convertToWorldSpace(buyButton(1)->getPosition()));
    tapAt(at);
    tapAt(at);
    EXPECT_EQ(shop->getDialog(), nullptr);
    EXPECT_EQ(bought, (std::vector<std::pair<int, int>>{{1, 1}, {1, 1}}));
    tap(buyButton(2));
    EXPECT_EQ(bought.size(), 2u) << "only the pointed button takes touches";
}

TEST_F(TownShopTest, LongPressHintIsShownUntilTappedAndTheFlagIsStored) {
    setOwned(1, 0);
    setCoins(1000);
    openShop(GameConstant::SHOP_TYPE_ITEM);
    tap(buyButton(1));
    settle();
    // The hint's layer sits above everything: this tap on the dialog's buy button goes to it.
    tap(button(shop->getDialog(), "btn_buy_sml_off.png"));
    EXPECT_TRUE(bought.empty());
    EXPECT_NE(shop->getDialog(), nullptr);
    clock.step(2);
    tap(button(shop->getDialog(), "btn_buy_sml_off.png"));
    EXPECT_EQ(bought.size(), 1u);
    std::unique_ptr<UIManager> ui;
    std::unique_ptr<GameManager> rebuilt;
    ASSERT_EQ(testsupport::rebuildGameManager(ui, rebuilt), "");
    EXPECT_TRUE(DataManager::getInstance()->loadData("KEY_TUTORIAL_IS_SHOWN_SHOP_LONG_PRESS", false, true));
    rebuilt.reset();

    // A shop closed before its hint showed leaves the layer behind; its tap still works.
    DataManager::getInstance()->saveData("KEY_TUTORIAL_IS_SHOWN_SHOP_LONG_PRESS", false, true);
    tap(buyButton(1));
    shop->removeFromParent();
    clock.step(1);
    settle();
    const size_t before = scene->getChildrenCount();
    tapAt(outside());
    clock.step(2);
    EXPECT_EQ(scene->getChildrenCount(), before - 1) << "the layer went";
    EXPECT_TRUE(DataManager::getInstance()->loadData("KEY_TUTORIAL_IS_SHOWN_SHOP_LONG_PRESS", false, true));
}

}  // namespace
