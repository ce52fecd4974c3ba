#include <string>
#include <vector>

#include "TownFixture.h"
#include "app/LocalizedText.h"
#include "engine/scene/Label.h"
#include "model/managers/BookManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ToolManager.h"
#include "model/objects/Item.h"
#include "model/objects/Tool.h"
#include "ui/core/UIDialogNode.h"
#include "ui/pages/rewards/UIBirdMovieRewardPage.h"
#include "ui/pages/town/UIStampCardExchangePage.h"
#include "ui/pages/town/UITownShopPage.h"
#include "ui/widgets/BirdImage.h"

using testsupport::JvmTestEnvironment;

namespace {

// The children of `parent` of page type T.
template <class T>
int countOf(engine::Node* parent) {
    int n = 0;
    for (engine::Node* child : parent->getChildren()) {
        if (dynamic_cast<T*>(child)) ++n;
    }
    return n;
}

std::string dialogText(UIDialogNode* dialog) {
    return dialog && dialog->getContentTxtLabel() ? dialog->getContentTxtLabel()->getString()
                                                  : std::string();
}

}  // namespace

class TownShopsTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        finishTutorial();
        for (int hint : {16, 17, 18})
            gm()->setTutorialMsgHasRead(static_cast<GameConstant::TutorialMsgIndex>(hint));
    }

    // Taps a shop's marker and lets the page pop in.
    UITownShopPage* openShop(TownScene* town, GameConstant::ShopType type) {
        touch.tap(at(town->getShopButton(type)));
        clock.advance(0.4f);
        return town->getShopPage();
    }
};

// A book or a tool bought: the done dialog, and the shop page replaced by a fresh one at 3000
// that shows the purchase; the old page, whose buy handler ran all this, goes at the frame's end.
TEST_F(TownShopsTest, ABookOrAToolBoughtShowsDoneAndAFreshPage) {
    struct Case {
        const char* name;
        GameConstant::ShopType type;
        int index;
    } cases[] = {{"book", GameConstant::SHOP_TYPE_BOOK, 1},
                 {"tool", GameConstant::SHOP_TYPE_TOOL, 1}};
    gm()->addCoin(1000000);
    TownScene* town = enterTown();
    ASSERT_NE(town, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UITownShopPage* page = openShop(town, c.type);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getLocalZOrder(), TownScene::Z_PAGE);
        EXPECT_EQ(town->getOpenShopType(), c.type);
        town->shopBuyBtnCallback(c.index, 1);
        const bool owned = c.type == GameConstant::SHOP_TYPE_BOOK
                               ? gm()->bookManager->hasBought(c.index)
                               : gm()->toolManager->getTool(c.index)->hasBought();
        EXPECT_TRUE(owned);
        ASSERT_NE(town->getMessageDialog(), nullptr);
        EXPECT_EQ(dialogText(town->getMessageDialog()), localizedOrEmpty("GAME_TXT_SHOP_BUY_DONE"));
        UITownShopPage* fresh = town->getShopPage();
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh, page);
        EXPECT_EQ(fresh->getLocalZOrder(), TownScene::Z_REFRESHED_SHOP_PAGE);
        EXPECT_EQ(town->getOpenShopType(), c.type);
        EXPECT_FALSE(page->isVisible()) << "the old page hides at once";
        clock.step(2);
        EXPECT_EQ(countOf<UITownShopPage>(town), 1) << "the old page is gone";
        town->dialogCloseBtnCallback();
        town->shopCloseBtnCallback();
        clock.advance(0.5f);
        EXPECT_EQ(countOf<UITownShopPage>(town), 0);
        EXPECT_EQ(town->getMessageDialog(), nullptr);
    }
}

// A purchase the game manager refuses is no purchase: no done text, the page stays as it was.
TEST_F(TownShopsTest, ARefusedPurchaseShowsNoDoneText) {
    struct Case {
        const char* name;
        GameConstant::ShopType type;
        int index;
        int quantity;
    } cases[] = {{"book without coins", GameConstant::SHOP_TYPE_BOOK, 1, 1},
                 {"tool without coins", GameConstant::SHOP_TYPE_TOOL, 1, 1},
                 {"ingredient without coins", GameConstant::SHOP_TYPE_ITEM, 1, 5}};
    gm()->addCoin(-gm()->getCoin());
    TownScene* town = enterTown();
    ASSERT_NE(town, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UITownShopPage* page = openShop(town, c.type);
        ASSERT_NE(page, nullptr);
        const int owned = gm()->itemManager->getItem(c.index)->getQuantity();
        town->shopBuyBtnCallback(c.index, c.quantity);
        EXPECT_EQ(town->getMessageDialog(), nullptr);
        EXPECT_EQ(town->getShopPage(), page);
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(gm()->itemManager->getItem(c.index)->getQuantity(), owned);
        town->shopCloseBtnCallback();
        clock.advance(0.5f);
    }
    EXPECT_FALSE(gm()->bookManager->hasBought(1));
}

// Ingredients bought stay on the same page, which counts them up itself; no dialog.
TEST_F(TownShopsTest, IngredientsBoughtUpdateThePageInPlace) {
    gm()->addCoin(1000000);
    TownScene* town = enterTown();
    ASSERT_NE(town, nullptr);
    UITownShopPage* page = openShop(town, GameConstant::SHOP_TYPE_ITEM);
    ASSERT_NE(page, nullptr);
    const int owned = gm()->itemManager->getItem(2)->getQuantity();
    town->shopBuyBtnCallback(2, 3);
    EXPECT_EQ(gm()->itemManager->getItem(2)->getQuantity(), owned + 3);
    EXPECT_EQ(town->getShopPage(), page);
    EXPECT_EQ(town->getMessageDialog(), nullptr);
    clock.step(2);
    EXPECT_EQ(countOf<UITownShopPage>(town), 1);
}

// The first visits of the tool and the ingredient shops each explain once; the book shop not.
TEST_F(TownShopsTest, ToolAndIngredientShopsExplainOnce) {
    for (int hint : {16, 17})
        DataManager::getInstance()->saveData("KEY_TUTORIAL_MSG_HAS_READ_" + std::to_string(hint),
                                             false, true);
    TownScene* town = enterTown();
    ASSERT_NE(town, nullptr);
    struct Case {
        GameConstant::ShopType type;
        int hint;
    } cases[] = {{GameConstant::SHOP_TYPE_BOOK, 0},
                 {GameConstant::SHOP_TYPE_TOOL, 16},
                 {GameConstant::SHOP_TYPE_ITEM, 17}};
    for (int visit = 0; visit < 2; ++visit) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.type) + (visit ? " again" : ""));
            ASSERT_NE(openShop(town, c.type), nullptr);
            EXPECT_EQ(shownMessage(), visit == 0 ? c.hint : 0);
            if (shownMessage()) {
                tapMessage();
                EXPECT_EQ(shownMessage(), 0) << "a tap puts the hint away at once";
                EXPECT_TRUE(
                    gm()->hasReadTutorialMsg(static_cast<GameConstant::TutorialMsgIndex>(c.hint)));
            }
            town->shopCloseBtnCallback();
            clock.advance(0.5f);
        }
    }
}

// A share from the shop on offer puts it on sale and rebuilds the page with sale prices; a
// failed share or an answer nobody asked for changes nothing.
TEST_F(TownShopsTest, ASharePutsTheOfferedShopOnSale) {
    TownScene* town = enterTown();
    ASSERT_NE(town, nullptr);
    const auto type = GameConstant::SHOP_TYPE_TOOL;
    UITownShopPage* page = openShop(town, type);
    ASSERT_NE(page, nullptr);

    // An answer without a share of ours.
    town->onSocialShareSuccess();
    clock.advance(0.2f);
    EXPECT_EQ(gm()->getIsSaleShopType(), -1);
    EXPECT_EQ(town->getShopPage(), page);

    JvmTestEnvironment::setShareResult("0");
    town->shopShareBtnCallback();
    EXPECT_TRUE(town->isSharePending());
    ASSERT_TRUE(runFramesUntil([town] { return !town->isSharePending(); }));
    EXPECT_EQ(gm()->getIsSaleShopType(), -1);
    EXPECT_EQ(town->getShopPage(), page);

    JvmTestEnvironment::setShareResult("1");
    town->shopShareBtnCallback();
    ASSERT_TRUE(runFramesUntil([town] { return !town->isSharePending(); }));
    EXPECT_EQ(gm()->getIsSaleShopType(), type);
    EXPECT_EQ(town->getIsSaleShopType(), type);
    EXPECT_EQ(town->getCanSaleShopType(), -1);
    clock.advance(0.1f);
    ASSERT_NE(town->getShopPage(), nullptr);
    EXPECT_NE(town->getShopPage(), page);
    EXPECT_EQ(town->getOpenShopType(), type);
    EXPECT_TRUE(town->isOpenShopOnSale()) << "the fresh page is made with the sale's prices";
}

// Two fingers on one opener open one page, for the shops, the exchange and the bird.
TEST_F(TownShopsTest, TwoFingersOnAnOpenerOpenOnePage) {
    TownScene* town = enterTown();
    ASSERT_NE(town, nullptr);
    auto twoFingers = [this](const engine::Vec2& point) {
        touch.down(point, 0);
        touch.down(point, 1);
        touch.up(point, 0);
        touch.up(point, 1);
        clock.advance(0.5f);
    };
    twoFingers(at(town->getShopButton(GameConstant::SHOP_TYPE_BOOK)));
    EXPECT_EQ(countOf<UITownShopPage>(town), 1);
    town->shopCloseBtnCallback();
    clock.advance(0.5f);

    twoFingers(at(town->getStampButton()));
    EXPECT_EQ(countOf<UIStampCardExchangePage>(town), 1);
    ASSERT_NE(town->getStampBird(), nullptr);
    clock.advance(0.5f);
    // The bird's second finger is its second click.
    town->birdBtnCallback(nullptr);
    town->birdBtnCallback(nullptr);
    EXPECT_EQ(countOf<UIBirdMovieRewardPage>(town), 1);
    EXPECT_NE(town->getVideoPage(), nullptr);
}
