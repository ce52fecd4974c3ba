#include "TownFixture.h"
#include "model/managers/BookManager.h"
#include "ui/core/UITopFooterNode.h"
#include "ui/pages/kitchen/UIRecipePage.h"
#include "ui/pages/town/UITownShopPage.h"

// The town's steps of the first run: the message on arrival, the pointer at the book shop, the
// first recipe book bought there, the pointer at the header's recipe button, the recipe page,
// and the last message with the footer pointing at the farm.
class TownTutorialTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        gm()->setTutorialIndex(GameConstant::TUTORIAL_INDEX_RUNNING);
    }

    engine::Node* pointer() const { return ui()->getPointerNode(); }
    bool pointerShown() const { return pointer() && pointer()->isVisible(); }
    bool mainTouchBlocked() const {
        return ui()->getTouchBlocker() && ui()->getTouchBlocker()->isVisible();
    }

    // Arrival: message 4 over a held town, then its tap puts the pointer at the book shop.
    void arriveAndTapMessage(TownScene* town) {
        EXPECT_EQ(shownMessage(), 4);
        EXPECT_TRUE(mainTouchBlocked());
        EXPECT_FALSE(town->getStampButton()->isVisible());
        EXPECT_FALSE(town->getPhotoStudioButton()->isVisible());
        EXPECT_FALSE(town->getPremiumShopButton()->isVisible());
        EXPECT_EQ(town->getStampBird(), nullptr);
        EXPECT_EQ(town->getVoiceField(), nullptr);
        tapMessage();
        EXPECT_EQ(shownMessage(), 0);
        ASSERT_TRUE(pointerShown());
        SmartButton* book = town->getShopButton(GameConstant::SHOP_TYPE_BOOK);
        EXPECT_EQ(pointer()->getPosition(),
                  town->getTownNode()->convertToWorldSpace(book->getPosition()));
        EXPECT_TRUE(book->isTouchEnabled());
        EXPECT_FALSE(town->getShopButton(GameConstant::SHOP_TYPE_ITEM)->isTouchEnabled());
        EXPECT_FALSE(town->getShopButton(GameConstant::SHOP_TYPE_TOOL)->isTouchEnabled());
    }

    // The recipe page opened by the pointer closes: message 6 and the farm's tab pointed at.
    void closeRecipePageAndReachTheFarmStep() {
        ASSERT_NE(ui()->getRecipePage(), nullptr);
        EXPECT_NE(ui()->getRecipePage()->getParent(), nullptr);
        clock.advance(1.f);
        ui()->recipeCloseBtnCallback();
        clock.advance(1.5f);
        EXPECT_EQ(shownMessage(), 6);
        EXPECT_TRUE(ui()->isFooterTutorialMode());
    }
};

TEST_F(TownTutorialTest, TheFirstBookIsBoughtThenOpenedFromTheHeader) {
    TownScene* town = enterTown();
    ASSERT_NE(town, nullptr);
    arriveAndTapMessage(town);

    touch.tap(pointer()->getPosition());
    UITownShopPage* shop = town->getShopPage();
    ASSERT_NE(shop, nullptr) << "the pointer opens the book shop";
    EXPECT_EQ(town->getOpenShopType(), GameConstant::SHOP_TYPE_BOOK);
    EXPECT_TRUE(mainTouchBlocked()) << "held while the shop pops in";
    clock.advance(0.4f);
    EXPECT_FALSE(mainTouchBlocked());
    EXPECT_TRUE(pointerShown());

    // The page's one usable buy button: book 1.
    town->shopBuyBtnCallback(1, 1);
    EXPECT_TRUE(gm()->bookManager->hasBought(1));
    EXPECT_EQ(town->getShopPage(), nullptr);
    EXPECT_FALSE(shop->isVisible());
    EXPECT_EQ(town->getMessageDialog(), nullptr) << "no done dialog in the tutorial";
    EXPECT_FALSE(pointerShown());
    clock.advance(0.4f);
    EXPECT_EQ(shownMessage(), 5);

    tapMessage();
    ASSERT_TRUE(pointerShown());
    EXPECT_EQ(pointer()->getPosition(), ui()->getHeaderRecipeBtnPosition());
    forgetSounds();
    touch.tap(pointer()->getPosition());
    EXPECT_EQ(played("sfx_btn_recipe"), 1);
    closeRecipePageAndReachTheFarmStep();
}

// A player who bought the book and left comes back to the same pointer, which now opens the
// recipe page at once.
TEST_F(TownTutorialTest, ComingBackWithTheBookGoesStraightToTheRecipePage) {
    gm()->bookManager->buy(1);
    TownScene* town = enterTown();
    ASSERT_NE(town, nullptr);
    arriveAndTapMessage(town);
    touch.tap(pointer()->getPosition());
    EXPECT_EQ(town->getShopPage(), nullptr);
    closeRecipePageAndReachTheFarmStep();
}

// Leaving by the footer while the recipe page is open takes the town's header callbacks along:
// a later close of the page in another scene reaches no town.
TEST_F(TownTutorialTest, LeavingWithTheRecipePageOpenTakesTheHeaderCallbacksAlong) {
    gm()->bookManager->buy(1);
    TownScene* town = enterTown();
    ASSERT_NE(town, nullptr);
    arriveAndTapMessage(town);
    touch.tap(pointer()->getPosition());
    ASSERT_NE(ui()->getRecipePage(), nullptr);
    clock.advance(1.f);
    ui()->footerMenuBtnCallback(GameConstant::TOP_MENU_TYPE_FARM);
    clock.step(2);
    ASSERT_EQ(dynamic_cast<TownScene*>(runningLayer()), nullptr);
    ui()->headerRecipeBtnCallback();
    clock.advance(1.f);
    ui()->recipeCloseBtnCallback();
    clock.advance(1.5f);
    EXPECT_NE(shownMessage(), 6);
    EXPECT_FALSE(ui()->isFooterTutorialMode());
}
