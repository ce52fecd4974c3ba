/*
 * Walks through the guided parts of the shop floor: the first visit, the return from the kitchen,
 * and the hints for creating a product, changing branch, the photo studio and a premium event.
 * Which of them starts depends on state set before the floor is entered, such as the tutorial
 * index, stored keys, stock and branches, so the tests prepare that first. They then advance the
 * clock, tap, and check the message index, the footer's touch state and the stored flags. The last
 * test leaves the floor aside and checks how fast the game clock runs during the opening.
 */
#include "FloorFixture.h"
#include "engine/scene/Sprite.h"
#include "model/managers/ProductManager.h"
#include "model/objects/Product.h"
#include "scenes/OpeningScene.h"
#include "services/DataManager.h"
#include "ui/core/UIDialogNode.h"
#include "ui/core/UIManager.h"
#include "ui/core/UITopFooterNode.h"
#include "ui/core/UITutorialDialogNode.h"
#include "engine/ui/Button.h"
#include "widgets/SmartButton.h"

namespace {

// Whether `node` is still among `parent`'s children.
bool hasChild(const engine::Node* parent, const engine::Node* node) {
    // Compares addresses only and does not touch the node itself, so it can be asked about a node
    // that may already be gone.
    for (const engine::Node* child : parent->getChildren()) {
        if (child == node) return true;
    }
    return false;
}

// Whether some child of `parent` is a sprite showing the frame `name`.
bool showsFrame(const engine::Node* parent, const std::string& name) {
    for (const engine::Node* child : parent->getChildren()) {
        // Children that are not sprites give null and are skipped. Grandchildren are not searched.
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
        if (sprite && sprite->isShowing(name)) return true;
    }
    return false;
}

SmartButton* footerTab(GameConstant::TopMenuType tab) {
    return Game::getInstance()->getUIManager()->getFooter()->getMenuBtn(tab);
}

// Whether the footer's buttons take touches (its blocker is down).
bool footerEnabled() { return !Game::getInstance()->getUIManager()->getFooter()->getFooterBlocker()->isVisible(); }

// Whether the town tab is the only footer tab that takes touches.
bool townOnly() {
    // A visible blocker covers the whole footer, whatever the single tabs say.
    if (!footerEnabled()) return false;
    for (int t = 0; t < GameConstant::TOP_MENU_TYPE_COUNT; ++t) {
        const auto tab = static_cast<GameConstant::TopMenuType>(t);
        // Fails in both directions: another tab that takes touches, or a town tab that does not.
        if (footerTab(tab)->isTouchEnabled() != (tab == GameConstant::TOP_MENU_TYPE_TOWN)) return false;
    }
    return true;
}

}  // namespace

TEST_F(FloorTest, TheCreateProductHintRunsOnceAndLaterDialogsLeaveTheTutorialAlone) {
    finishTutorial();
    // Marks the hint as not yet shown. Together with the empty shop this makes it due on entering.
    DataManager::getInstance()->saveData("KEY_TUTORIAL_IS_SHOWN_CREATE_PRODUCT", false, true);
    Game* game = Game::getInstance();
    MainScene* floor = enterFloor();
    clock.step(1);
    ASSERT_TRUE(game->isShowingCreateProductTutorial);
    engine::Sprite* picture = floor->getCreateProductTutorialImage();
    ASSERT_NE(picture, nullptr);
    // The picture is there from the start but fully transparent. It fades in, and the dialog
    // appears within the 1.4 s below.
    EXPECT_EQ(picture->getOpacity(), 0);
    EXPECT_EQ(floor->getMessageDialog(), nullptr);
    clock.advance(1.4f);
    EXPECT_EQ(picture->getOpacity(), 255);
    ASSERT_NE(floor->getMessageDialog(), nullptr);

    // Keeps the sprite alive while the floor drops it, so the address compared later cannot be
    // reused by another node.
    engine::RefPtr<engine::Sprite> keep(picture);
    floor->dialogCloseBtnCallback();
    EXPECT_EQ(floor->getCreateProductTutorialImage(), nullptr) << "the pointer goes with the picture";
    EXPECT_EQ(floor->getMessageDialog(), nullptr);
    clock.advance(0.5f);
    EXPECT_FALSE(hasChild(floor, picture));
    EXPECT_TRUE(game->isShowingCreateProductTutorial) << "the kitchen ends the hint";

    // A later dialog (the mission description) closes by scaling out, nothing more.
    floor->missionBtnCallback();
    ASSERT_NE(floor->getMessageDialog(), nullptr);
    UIDialogNode* description = floor->getMessageDialog();
    // The same callback that ended the hint, now without a hint picture on the floor.
    floor->dialogCloseBtnCallback();
    EXPECT_EQ(floor->getMessageDialog(), nullptr);
    EXPECT_TRUE(hasChild(floor, description)) << "it shrinks away first";
    clock.advance(0.5f);
    EXPECT_FALSE(hasChild(floor, description));

    // The flag holds the hint back on the next visit too.
    leave();
    floor = enterFloor();
    // Longer than the 1.4 s in which the hint had appeared on the first visit.
    clock.advance(1.5f);
    EXPECT_EQ(floor->getCreateProductTutorialImage(), nullptr);
}

TEST_F(FloorTest, TheCreateProductHintWaitsForProductsToBeGoneAndForItsKey) {
    // The hint needs both an empty shop and an unset key. The first two cases each break one
    // condition, the third meets both.
    struct Case {
        const char* what;
        int products;
        bool shown;
        bool hint;
    } cases[] = {
        {"products on display", 3, false, false},
        {"the hint was shown before", 0, true, false},
        {"an empty shop", 0, false, true},
    };
    finishTutorial();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This flag lives on the game object and outlasts a floor, so a case that set it would
        // leak into the next. The shop is emptied for the same reason, before the new stock goes
        // in.
        Game::getInstance()->isShowingCreateProductTutorial = false;
        shops()->resetData();
        stock(0, c.products);
        DataManager::getInstance()->saveData("KEY_TUTORIAL_IS_SHOWN_CREATE_PRODUCT", c.shown, true);
        MainScene* floor = enterFloor();
        clock.step(2);
        EXPECT_EQ(floor->getCreateProductTutorialImage() != nullptr, c.hint);
        leave();
    }
}

TEST_F(FloorTest, APremiumEventWhoseNoticeWasNotShownPointsAtTheTownInstead) {
    // Set before the floor is entered. All else matches the case in which the create-product hint
    // would appear.
    setPremiumEventRunning(true);
    finishTutorial();
    DataManager::getInstance()->saveData("KEY_TUTORIAL_IS_SHOWN_CREATE_PRODUCT", false, true);
    MainScene* floor = enterFloor();
    clock.advance(1.5f);
    EXPECT_EQ(floor->getCreateProductTutorialImage(), nullptr);
    // The hint's own flag stays down too, so it was not started and then hidden.
    EXPECT_FALSE(Game::getInstance()->isShowingCreateProductTutorial);
    EXPECT_TRUE(Game::getInstance()->getUIManager()->isFooterTutorialMode());
    EXPECT_TRUE(townOnly());
}

TEST_F(FloorTest, TheFirstVisitStartsTheTutorialAndPointsTheFooterAtTheTown) {
    // The fixture must begin as a new player, or the change of index below would prove nothing.
    ASSERT_EQ(gm()->getTutorialIndex(), GameConstant::TUTORIAL_INDEX_NEW);
    UIManager* hud = Game::getInstance()->getUIManager();
    MainScene* floor = enterFloor();
    EXPECT_EQ(gm()->getTutorialIndex(), GameConstant::TUTORIAL_INDEX_RUNNING);
    // The default of -1 tells a key that was not written from a stored value.
    EXPECT_EQ(DataManager::getInstance()->loadData("KEY_TUTORIAL_INDEX", -1, true), 1) << "stored at once";
    EXPECT_TRUE(hud->getTouchBlocker()->isVisible()) << "the floor takes no touch meanwhile";
    EXPECT_EQ(floor->getBranchNodes().size(), 1u);
    EXPECT_EQ(floor->getTouchListener(), nullptr);
    EXPECT_EQ(floor->getSellAllBird(), nullptr);
    UITutorialDialogNode* box = hud->getTutorialDialog();
    ASSERT_NE(box, nullptr);
    // Just under the 0.8 s wait. The next step brings the total to 3.2 s, enough for the box to
    // open on message 1.
    clock.advance(0.7f);
    EXPECT_FALSE(box->isVisible()) << "the messages wait 0.8 s";
    clock.advance(2.5f);
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->getCurrIndex(), 1);
    touch.tap(Game::SCREEN_CENTER);
    clock.advance(2.5f);
    EXPECT_EQ(box->getCurrIndex(), 2);
    touch.tap(Game::SCREEN_CENTER);
    clock.advance(0.3f);
    // The footer mode starts between 0.3 s and 0.6 s after the second tap, so it is checked on
    // both sides of that delay.
    EXPECT_FALSE(hud->isFooterTutorialMode());
    clock.advance(0.3f);
    EXPECT_TRUE(hud->isFooterTutorialMode());
    EXPECT_TRUE(townOnly());
    EXPECT_EQ(box->getCurrIndex(), 3);
}

TEST_F(FloorTest, TheChangeBranchTutorialGuidesThereAndBackOnce) {
    finishTutorial();
    buyBranches({2});
    UIManager* hud = Game::getInstance()->getUIManager();
    MainScene* floor = enterFloor();
    engine::Node* overlay = floor->getChangeBranchTutorialNode();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(showsFrame(overlay, "tu_tx_brunch_store_01.png"));
    EXPECT_FALSE(footerEnabled()) << "the HUD waits";

    touch.tapNode(floor->getRightArrowButton());
    // The first picture goes at the tap. The second comes only after the slide, which the 0.85 s
    // cover.
    EXPECT_EQ(overlay->getChildrenCount(), 0u);
    clock.advance(0.85f);
    // Stored after the first move, before the way back is done.
    EXPECT_TRUE(DataManager::getInstance()->loadData("KEY_TUTORIAL_IS_SHOWN_CHANGE_BRANCH", false, true));
    EXPECT_TRUE(showsFrame(overlay, "tu_tx_brunch_store_02.png"));

    touch.tapNode(floor->getLeftArrowButton());
    clock.advance(0.85f);
    EXPECT_EQ(floor->getChangeBranchTutorialNode(), nullptr);
    EXPECT_TRUE(footerEnabled()) << "the HUD is back";
    (void)hud;

    // Later moves show nothing of it.
    touch.tapNode(floor->getRightArrowButton());
    clock.advance(0.85f);
    // The overlay pointer is null by now, so the picture is looked for under the nodes of the shop
    // root instead.
    for (engine::Node* child : floor->getShopRootNode()->getChildren()) {
        EXPECT_FALSE(showsFrame(child, "tu_tx_brunch_store_02.png"));
    }
    EXPECT_TRUE(footerEnabled());

    // The next visit has no tutorial.
    leave();
    floor = enterFloor();
    EXPECT_EQ(floor->getChangeBranchTutorialNode(), nullptr);
}

TEST_F(FloorTest, BackFromTheKitchenTheLastMessagesEndTheTutorial) {
    // A running tutorial with one product in stock is what the floor takes as the return from the
    // kitchen. An empty shop in the same state is not tried here.
    gm()->setTutorialIndex(GameConstant::TUTORIAL_INDEX_RUNNING);
    stock(0, 1);
    UIManager* hud = Game::getInstance()->getUIManager();
    MainScene* floor = enterFloor();
    EXPECT_FALSE(footerEnabled());
    EXPECT_TRUE(hud->getTouchBlocker()->isVisible());
    UITutorialDialogNode* box = hud->getTutorialDialog();
    clock.advance(3.5f);
    ASSERT_TRUE(box->isVisible());
    // The index is checked before the tap, so the third tap, on message 14, is the one that ends
    // the tutorial. The 2.6 s let the next message come up first.
    for (int message = 12; message <= 14; ++message) {
        SCOPED_TRACE(message);
        EXPECT_EQ(box->getCurrIndex(), message);
        touch.tap(Game::SCREEN_CENTER);
        clock.advance(2.6f);
    }
    EXPECT_EQ(gm()->getTutorialIndex(), GameConstant::TUTORIAL_INDEX_FINISHED);
    EXPECT_TRUE(footerEnabled());
    EXPECT_FALSE(hud->getTouchBlocker()->isVisible());
    EXPECT_EQ(floor->getSellAllBird(), nullptr) << "the birds come with the next visit";
}

TEST_F(FloorTest, ThePhotoStudioHintLeadsToTheTown) {
    finishTutorial();
    stock(0, 1);
    // The studio opens with a hundred developed recipes.
    for (int id = 1; id <= 100; ++id) gm()->productManager->getProduct(id)->setData(false, 0);
    // Checks the setup itself: without the hundred recipes the floor would have no reason to show
    // the hint.
    ASSERT_TRUE(gm()->canShowPhotoStudio());
    enterFloor();
    EXPECT_FALSE(footerEnabled());
    UITutorialDialogNode* box = Game::getInstance()->getUIManager()->getTutorialDialog();
    clock.advance(4.f);
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->getCurrIndex(), 301);
    touch.tap(Game::SCREEN_CENTER);
    clock.advance(2.6f);
    EXPECT_EQ(box->getCurrIndex(), 302);
    touch.tap(Game::SCREEN_CENTER);
    // Two frames are enough: the last tap marks the message as read and jumps to the town without
    // a further wait.
    clock.step(2);
    EXPECT_TRUE(gm()->hasReadTutorialMsg(GameConstant::TUTORIAL_MSG_INDEX_26));
    EXPECT_EQ(Game::getInstance()->getUIManager()->getLastJumpedScene(), GameConstant::TOP_MENU_TYPE_TOWN);
}

TEST_F(FloorTest, TheOpeningRunsTheGameClockOneFrameAtATime) {
    gm()->receiveMoiveRewardStamp();  // a countdown to watch
    engine::Director::getInstance()->runWithScene(OpeningScene::scene());
    clock.step(1);
    const float before = gm()->getRemainMovieRewardStampTime();
    ASSERT_GT(before, 0.f);
    // Sixty frames make about one second. A clock ticked twice a frame would lose about 2 s here,
    // and one that stood still would lose none.
    clock.step(60);
    EXPECT_NEAR(before - gm()->getRemainMovieRewardStampTime(), 1.f, 0.02f);
}
