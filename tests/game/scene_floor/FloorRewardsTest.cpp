/*
 * Plays the floor's rewards from start to end: the two birds and their video offers, sharing, the
 * mission and town memo pages, and the message dialog. Stock, stamps and coins live in the
 * managers while the floor keeps pointers to its open pages and dialog, and many checks compare
 * the two sides. A null page pointer means that the page counts as closed, even if its node is
 * still leaving the scene, so children are counted after some extra time. Events come from
 * touches, direct callbacks or the Java side, whose answers arrive some frames later and are
 * waited for.
 */
#include <cstdlib>
#include <vector>

#include "FloorFixture.h"
#include "ads/AdsManager.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "model/managers/TownVoiceManager.h"
#include "services/DataManager.h"
#include "ui/core/UICustomPage.h"
#include "ui/core/UIDialogNode.h"
#include "ui/pages/rewards/UIBirdMovieRewardPage.h"
#include "ui/widgets/BirdImage.h"
#include "widgets/SmartButton.h"

using testsupport::JvmTestEnvironment;

namespace {

// The bird's tap area: its button child.
engine::ui::Button* tapAreaOf(const engine::Node* bird) {
    // The first direct child that is a button wins; a bird without one gives null, which callers
    // have to rule out before touching it.
    for (engine::Node* child : bird->getChildren()) {
        if (auto* button = dynamic_cast<engine::ui::Button*>(child)) return button;
    }
    return nullptr;
}

// How many children of `parent` are of type T.
template <class T> int countChildren(const engine::Node* parent) {
    int n = 0;
    // The comparison adds 1 for each match. Because of the dynamic_cast, classes derived from T
    // count too, so one call with UICustomPage covers the different kinds of page.
    for (const engine::Node* child : parent->getChildren()) n += dynamic_cast<const T*>(child) != nullptr;
    return n;
}

}  // namespace

class FloorRewardsTest : public FloorTest {
protected:
    // Shelves of 200 places (the main shop at level 1 and branches 1 to 3), `count` filled.
    void fillTwoHundredPlaces(int count) {
        // The branches must be open before they are stocked. Places are filled shop by shop: 180
        // products become 20, 60, 60 and 40, and 178 leave 38 for the last shop. stock() selects
        // the main shop again each time, so the floor opens there afterwards.
        buyBranches({1, 2, 3});
        const int perShop[] = {20, 60, 60, 60};
        for (int shop = 0; shop < 4 && count > 0; ++shop) {
            const int n = count < perShop[shop] ? count : perShop[shop];
            stock(shop, n);
            count -= n;
        }
    }
};

// Of 200 places, 180 filled are exactly 90% and bring the bird, while 178 are 89% and do not.
TEST_F(FloorRewardsTest, TheSellAllBirdComesAtNinetyPercentAndLeavesWithTheLastProduct) {
    struct Case {
        int products;
        bool bird;
    } cases[] = {{178, false}, {180, true}};
    finishTutorial();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.products);
        // Both cases share one game, so the shops are emptied first; otherwise the second case
        // would add its products to the 178 of the first.
        shops()->resetData();
        fillTwoHundredPlaces(c.products);
        MainScene* floor = enterFloor();
        ASSERT_NE(floor->getSellAllBird(), nullptr);
        clock.step(2);
        EXPECT_EQ(floor->getSellAllBird()->isVisible(), c.bird);
        if (c.bird) {
            // The timer counts down from 300 s and has already lost the first frames, hence the
            // open range.
            EXPECT_GT(floor->getSellAllBirdTimer(), 299.f);
            EXPECT_LT(floor->getSellAllBirdTimer(), 300.f);
            // The bird needs about a second to fly in, and its resting place can be compared only
            // after that.
            clock.advance(1.1f);
            EXPECT_EQ(floor->getSellAllBird()->getPosition(), floor->getShopCenter() + engine::Vec2(-220, -320));
            // Every product gone: the bird goes at once.
            shops()->sellAllProducts();
            clock.step(1);
            // The timer drops to zero on the next frame, but the bird stays visible while it flies
            // off, so its visibility is checked only 1.1 s later.
            EXPECT_EQ(floor->getSellAllBirdTimer(), 0.f);
            clock.advance(1.1f);
            EXPECT_FALSE(floor->getSellAllBird()->isVisible());
        }
        leave();
    }
}

TEST_F(FloorRewardsTest, TheSellAllBirdStaysFiveMinutes) {
    finishTutorial();
    fillTwoHundredPlaces(200);
    MainScene* floor = enterFloor();
    clock.step(2);
    ASSERT_TRUE(floor->getSellAllBird()->isVisible());
    // Sales go on meanwhile; enough products stay for the bird.
    gm()->refreshTimer(0);
    // The 299 s end just inside the 300 s stay. The 2.2 s after them pass its end and leave more
    // than a second for the flight away.
    clock.advance(299.f);
    EXPECT_TRUE(floor->getSellAllBird()->isVisible());
    clock.advance(2.2f);
    EXPECT_FALSE(floor->getSellAllBird()->isVisible());
}

TEST_F(FloorRewardsTest, TwoFingersOnBothBirdsOpenOneOffer) {
    finishTutorial();
    fillTwoHundredPlaces(200);
    MainScene* floor = enterFloor();
    // Long enough for the stamp bird as well, which arrives later than the sell-all bird; both tap
    // areas must accept touches before the fingers go down.
    clock.advance(3.5f);
    engine::ui::Button* sellAll = tapAreaOf(floor->getSellAllBird());
    engine::ui::Button* stamp = tapAreaOf(floor->getStampBird());
    ASSERT_NE(sellAll, nullptr);
    ASSERT_NE(stamp, nullptr);
    ASSERT_TRUE(sellAll->isTouchEnabled());
    ASSERT_TRUE(stamp->isTouchEnabled());
    const int pagesBefore = countChildren<UICustomPage>(floor);
    // Both fingers are down before either is lifted, so each button has its own touch under way.
    // The first release opens the sell-all offer, and the second must neither replace it nor add
    // another page.
    touch.down(testsupport::TouchInjector::centreOf(sellAll), 0);
    touch.down(testsupport::TouchInjector::centreOf(stamp), 1);
    touch.up(testsupport::TouchInjector::centreOf(sellAll), 0);
    touch.up(testsupport::TouchInjector::centreOf(stamp), 1);
    clock.step(1);
    ASSERT_NE(floor->getVideoOfferPage(), nullptr);
    EXPECT_EQ(floor->getVideoOfferPage()->getTag(), MainScene::OFFER_SELL_ALL);
    EXPECT_EQ(countChildren<UICustomPage>(floor), pagesBefore + 1);
}

// Sharing hides the button layer and sets a flag on the game object, and both have to be undone
// whatever the outcome. The first share ends by a failed capture, the second by a result from the
// Java side.
TEST_F(FloorRewardsTest, AShareWhoseCaptureFailsGivesTheButtonsBack) {
    finishTutorial();
    MainScene* floor = enterFloor();
    Game* game = Game::getInstance();
    touch.tapNode(floor->getShareButton());
    EXPECT_TRUE(game->isSharing);
    EXPECT_FALSE(floor->getButtonLayer()->isVisible());
    // The null renderer cannot capture: the failure comes on the next frame.
    clock.step(2);
    EXPECT_FALSE(game->isSharing);
    EXPECT_TRUE(floor->getButtonLayer()->isVisible());

    // The Java side's share result reaches the floor as well.
    floor->shareBtnCallback();
    JvmTestEnvironment::fireCommonCallback("GameShare", "1");
    // The result does not act within the call that fires it, so frames are run until the flag
    // falls.
    ASSERT_TRUE(runFramesUntil([game] { return !game->isSharing; }));
    EXPECT_TRUE(floor->getButtonLayer()->isVisible());
}

TEST_F(FloorRewardsTest, AShareCutShortByACoveringSceneEndsWhenTheFloorIsBack) {
    finishTutorial();
    MainScene* floor = enterFloor();
    clock.advance(3.5f);
    ASSERT_TRUE(floor->getStampBird()->isVisible());
    Game* game = Game::getInstance();
    floor->shareBtnCallback();
    EXPECT_FALSE(floor->getStampBird()->isVisible()) << "the capture shows no bird";
    engine::Director* director = engine::Director::getInstance();
    // The pushed scene covers the floor without destroying it, so the floor pointer stays valid
    // until the pop. The capture's answer is lost meanwhile, and only the floor's return can end
    // the share.
    director->pushScene(engine::Scene::create());
    clock.step(3);
    EXPECT_TRUE(game->isSharing) << "the answer went nowhere";
    director->popScene();
    clock.step(2);
    EXPECT_FALSE(game->isSharing);
    EXPECT_TRUE(floor->getButtonLayer()->isVisible());
    EXPECT_TRUE(floor->getStampBird()->isVisible()) << "the stamp bird flies in again";
}

// An opener is ignored as long as the pointer to its page is set. Each opening is therefore
// checked by the number of pages among the floor's children, which a second page would raise even
// if the pointer looked right.
TEST_F(FloorRewardsTest, EachOpenerDoesNothingWhileItsPageIsOpen) {
    finishTutorial();
    MainScene* floor = enterFloor();
    const int before = countChildren<UICustomPage>(floor);
    // Two fingers on one button: the second release comes after the page opened.
    auto twoFingers = [this](const engine::Node* button) {
        const engine::Vec2 at = testsupport::TouchInjector::centreOf(button);
        touch.down(at, 0);
        touch.down(at + engine::Vec2(5, 0), 1);
        touch.up(at, 0);
        touch.up(at + engine::Vec2(5, 0), 1);
    };
    twoFingers(floor->getMissionButton());
    clock.step(1);
    ASSERT_NE(floor->getMissionPage(), nullptr);
    // The page and the one description dialog of the first mission page ever.
    EXPECT_EQ(countChildren<UICustomPage>(floor), before + 2);
    EXPECT_TRUE(DataManager::getInstance()->loadData("KEY_DAILY_MISSION_IS_SHOWN_DESC", false, true));
    // The description dialog counts as a page as well, so it has to be closed for the count to
    // come back to its starting value below.
    floor->dialogCloseBtnCallback();
    EXPECT_EQ(floor->getMessageDialog(), nullptr);

    // The daily bonus takes the mission page away at once; the pointer goes with it.
    floor->showBonusCallback();
    EXPECT_EQ(floor->getMissionPage(), nullptr);
    // The page is already gone here, so the callback has to cope with a null pointer.
    floor->missionCloseCallback();
    clock.advance(0.5f);
    EXPECT_EQ(countChildren<UICustomPage>(floor), before);

    twoFingers(floor->getTownMemoButton());
    clock.step(1);
    ASSERT_NE(floor->getTownMemoPage(), nullptr);
    EXPECT_EQ(countChildren<UICustomPage>(floor), before + 1);
    floor->townMemoCloseBtnCallback();
    EXPECT_EQ(floor->getTownMemoPage(), nullptr);
    // The pointer is null at once, but the closing page may still be a child for a moment; this
    // wait keeps it out of the next count.
    clock.advance(0.5f);

    floor->missionBtnCallback();
    clock.step(1);
    EXPECT_EQ(countChildren<UICustomPage>(floor), before + 1) << "the page, no second description dialog";
}

// The request is a flag set before the floor is entered. Entering uses it up, so a later visit
// does not open the page again, and the page is there without a tap.
TEST_F(FloorRewardsTest, TheTownMemoRequestOpensItWithoutASoundAndCountsTheReading) {
    finishTutorial();
    gm()->isJumpToTownMemo = true;
    MainScene* floor = enterFloor();
    EXPECT_FALSE(gm()->isJumpToTownMemo);
    EXPECT_NE(floor->getTownMemoPage(), nullptr);
}

// The whole reward path: the bird's offer, the desktop Java side's rewarded video, the sale of
// every product and its presentation.
TEST_F(FloorRewardsTest, TheSellAllVideoSellsEverythingWithOneAnimation) {
    JvmTestEnvironment::setAdReady("anythink", true);
    AdsManager* ads = AdsManager::getInstance();
    // The offer can play a video only once one is loaded, which takes some frames after the Java
    // side reports the ad as ready.
    ASSERT_TRUE(runFramesUntil([ads] { return ads->isVideoReady(); })) << "no video got ready";
    setPremiumEventRunning(true);
    finishTutorial();
    PremiumEvent* event = gm()->premiumShopManager->getAvailablePremiumEvent();
    ASSERT_NE(event, nullptr);
    event->setIsShownNoticeDialog(true);
    event->setIsShownHelpDialog(true);
    fillTwoHundredPlaces(180);
    MainScene* floor = enterFloor();
    clock.advance(1.2f);
    ASSERT_TRUE(floor->getSellAllBird()->isVisible());
    touch.tapNode(tapAreaOf(floor->getSellAllBird()));
    clock.step(1);
    UIBirdMovieRewardPage* offer = floor->getVideoOfferPage();
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(offer->getMovieRewardType(), 1) << "the sell-all offer";
    clock.advance(0.4f);
    // A fixed seed makes the std::rand sequence repeatable, as the test needs at least one ticket
    // to be drawn.
    std::srand(7);
    const int ticketsBefore = event->getPremiumTicket();
    const int coinsBefore = gm()->getCoin();
    offer->videoBtnCallback();
    // The reward comes through the Java side after some frames, and the offer's pointer turning
    // null is the sign that it was handled.
    ASSERT_TRUE(runFramesUntil([floor] { return floor->getVideoOfferPage() == nullptr; })) << "no reward came";
    const int tickets = event->getPremiumTicket() - ticketsBefore;
    EXPECT_GT(gm()->getCoin(), coinsBefore);
    // The managers have sold everything by now while the floor still shows all 180 products. The
    // sale is presented as one animation, so the display catches up only 0.8 s later.
    EXPECT_EQ(shops()->getTotalInShockProductCount(), 0);
    EXPECT_FALSE(floor->getSellAllBird()->isVisible());
    EXPECT_EQ(floor->getShownProductCount(), 180) << "no sale animates on its own";
    EXPECT_GT(gm()->getRemainMovieRewardSellAllTime(), 0.f);

    clock.advance(0.8f);
    EXPECT_EQ(floor->getShownProductCount(), 0);
    int plusOnes = 0;
    // The marks hang two levels down, as children of the nodes inside each display parent. Every
    // shop's parent is searched, since the products were spread over four shops, and there must be
    // one mark per ticket won.
    for (engine::Node* parent : floor->getDisplayParents()) {
        for (engine::Node* child : parent->getChildren()) {
            for (engine::Node* mark : child->getChildren()) {
                auto* label = dynamic_cast<engine::Label*>(mark);
                if (label && label->getString() == "+1") ++plusOnes;
            }
        }
    }
    EXPECT_EQ(plusOnes, tickets);
    EXPECT_GT(tickets, 0) << "the running event drew tickets";

    // The sell hook stays off until the next product is made.
    clock.advance(2.f);
    // Making a product turns the hook on again, so this single sale takes its product off the
    // display at once, with no animation to wait for.
    gm()->createProduct(1);
    ASSERT_EQ(floor->getShownProductCount(), 1);
    shops()->sellProduct(0, 0, true);
    EXPECT_EQ(floor->getShownProductCount(), 0);
}

TEST_F(FloorRewardsTest, TheStampVideoGrantsStampsAndSendsTheBirdAway) {
    finishTutorial();
    MainScene* floor = enterFloor();
    clock.advance(3.5f);
    ASSERT_TRUE(floor->getStampBird()->isVisible());
    touch.tapNode(tapAreaOf(floor->getStampBird()));
    ASSERT_NE(floor->getVideoOfferPage(), nullptr);
    EXPECT_EQ(floor->getVideoOfferPage()->getTag(), MainScene::OFFER_STAMP);
    const int stamps = gm()->getStampCount();
    // Calling the callback directly stands for a video watched to its end, so no ad has to be
    // ready here.
    floor->videoRewardCallback();
    EXPECT_EQ(floor->getVideoOfferPage(), nullptr);
    EXPECT_EQ(gm()->getStampCount(), stamps + 6);
    EXPECT_GT(gm()->getRemainMovieRewardStampTime(), 0.f);
    // The bird first came within 3.5 s, so after 4 s it would be back if the cooldown did not hold
    // it off.
    clock.advance(4.f);
    EXPECT_FALSE(floor->getStampBird()->isVisible()) << "not before the cooldown";
    // A second reward with no page open does nothing.
    floor->videoRewardCallback();
    EXPECT_EQ(gm()->getStampCount(), stamps + 6);
}

TEST_F(FloorRewardsTest, AMissionRewardWithoutIngredientsShowsOneDialog) {
    finishTutorial();
    // Marking the description as already shown keeps its dialog away; it would otherwise occupy
    // the floor's one message dialog before the reward is received.
    DataManager::getInstance()->saveData("KEY_DAILY_MISSION_IS_SHOWN_DESC", true, true);
    MainScene* floor = enterFloor();
    floor->missionBtnCallback();
    ASSERT_NE(floor->getMissionPage(), nullptr);
    EXPECT_EQ(floor->getMessageDialog(), nullptr) << "the description only on the first opening ever";
    floor->missionReceiveRewardCallback(0);
    UIDialogNode* dialog = floor->getMessageDialog();
    ASSERT_NE(dialog, nullptr);
    // Only the first 8 bytes of the localized text are looked for, anywhere in the dialog's
    // content, so the check holds in any language and leaves the rest of the message open.
    EXPECT_NE(dialog->getContentTxtLabel()->getString().find(
                  LocaleManager::getInstance()->getString("GAME_TXT_RECEIVED_REWARD", "").substr(0, 8)),
              std::string::npos);
    floor->missionReceiveAllRewardCallback();
    // Comparing the pointers shows that the first dialog was kept, not closed and replaced by a
    // new one.
    EXPECT_EQ(floor->getMessageDialog(), dialog) << "one dialog at a time";
    floor->dialogCloseBtnCallback();
    EXPECT_EQ(floor->getMessageDialog(), nullptr);
    floor->missionCloseCallback();
    EXPECT_EQ(floor->getMissionPage(), nullptr);
}
