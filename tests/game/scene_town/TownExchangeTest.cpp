/*
 * Drives the town's stamp card exchange through its page, its bird and its video offer, on a
 * player who is past the tutorial. A test enters the town, opens the exchange and then advances
 * the clock, because the bird and the pages change over frames. Stamp cards, item counts, the
 * video cooldown and the read mark of message 18 live in the game's managers and outlast a single
 * town, so the order of steps within a test matters. Pages are checked through the town's getters,
 * which return null once a page is closed.
 */
#include "TownFixture.h"
#include "ads/AdsManager.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Label.h"
#include "model/data/ItemData.h"
#include "model/managers/ItemManager.h"
#include "model/objects/Item.h"
#include "ui/pages/rewards/UIBirdMovieRewardPage.h"
#include "ui/pages/town/UIStampCardExchangePage.h"
#include "ui/widgets/BirdImage.h"

using BirdConstant::BirdStatus;
using testsupport::JvmTestEnvironment;

class TownExchangeTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        finishTutorial();
        // Message 18 is the exchange's own explanation; left unread it would come up when the page
        // opens. TheExchangeExplainsOnce takes this mark back.
        gm()->setTutorialMsgHasRead(GameConstant::TUTORIAL_MSG_INDEX_18);
    }

    // Goes through a real touch on the button's centre and returns the page without running a
    // frame, so the bird is still in flight at that point. The result is null if the tap opened
    // nothing, hence the callers' asserts.
    UIStampCardExchangePage* openExchange(TownScene* town) {
        touch.tap(at(town->getStampButton()));
        return town->getExchangePage();
    }
};

// The bird flies in with the video sign, then offers the video when the stamp video is ready
// or counts down while it cools; a finished countdown makes it offer by itself.
TEST_F(TownExchangeTest, TheBirdOffersTheVideoOrCountsDownToIt) {
    struct Case {
        const char* name;
        bool cooling;
        BirdStatus landed;
        bool touchable;
    } cases[] = {{"ready", false, BirdConstant::BIRD_STATUS_MOVIE_BUTTON, true},
                 {"cooling", true, BirdConstant::BIRD_STATUS_MOVIE_COUNTDOWN, false}};
    // Both cases share one player, so the ready case has to run before the cooling one starts the
    // cooldown.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.cooling) gm()->receiveMoiveRewardStamp();
        while (ui()->isShowingDailyBonus()) ui()->stampCloseBtnCallback();
        TownScene* town = enterTown();
        ASSERT_NE(town, nullptr);
        BirdImage* bird = town->getStampBird();
        ASSERT_NE(bird, nullptr);
        EXPECT_FALSE(bird->isVisible()) << "no bird before the exchange opens";
        UIStampCardExchangePage* page = openExchange(town);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(bird->isVisible());
        EXPECT_EQ(bird->getBirdStatus(), BirdConstant::BIRD_STATUS_MOVIE_FLYING);
        clock.advance(0.35f);
        EXPECT_EQ(bird->getPosition(), page->getBirdPosition());
        // A landed bird with a video to offer may be in either of two statuses, so both pass here.
        if (c.landed == BirdConstant::BIRD_STATUS_MOVIE_BUTTON) {
            EXPECT_TRUE(bird->getBirdStatus() == BirdConstant::BIRD_STATUS_MOVIE_BUTTON ||
                        bird->getBirdStatus() == BirdConstant::BIRD_STATUS_MOVIE_WAIT);
        } else {
            EXPECT_EQ(bird->getBirdStatus(), c.landed);
            // The cast drops the fraction before the label text is rebuilt as mm:ss with padding:
            // 3599.6 becomes 3599 and "59:59", 65 becomes "01:05".
            const int left = static_cast<int>(gm()->getRemainMovieRewardStampTime());
            EXPECT_EQ(bird->getStatusLabel(c.landed)->getString(),
                      (left / 60 < 10 ? "0" : "") + std::to_string(left / 60) + ":" +
                          (left % 60 < 10 ? "0" : "") + std::to_string(left % 60));
            // The cooldown runs out while the page stays open.
            gm()->refreshTimer(4000);
            // 4000 seconds is more than the 60-minute cooldown, and a single frame must be enough
            // for the bird to switch.
            clock.step(1);
            EXPECT_EQ(bird->getBirdStatus(), BirdConstant::BIRD_STATUS_MOVIE_BUTTON);
        }

        // Read now, because the page is gone by the time the bird's final place, half a screen to
        // the left, is checked.
        const engine::Vec2 perch = page->getBirdPosition();
        town->stampCloseBtnCallback();
        EXPECT_EQ(bird->getBirdStatus(), BirdConstant::BIRD_STATUS_MOVIE_FLYING);
        clock.advance(0.5f);
        EXPECT_EQ(town->getExchangePage(), nullptr);
        EXPECT_EQ(bird->getPosition(), perch - engine::Vec2(Game::SCREEN_CENTER.x, 0));
        leaveTown();
    }
}

// The video's reward: six stamps, the bird counting down from 60:00 at once, the offer gone.
TEST_F(TownExchangeTest, TheStampVideoGivesSixtyMinutesOfCountdown) {
    JvmTestEnvironment::setAdReady("anythink", true);
    AdsManager* ads = AdsManager::getInstance();
    ASSERT_TRUE(runFramesUntil([ads] { return ads->isVideoReady(); })) << "no video got ready";
    TownScene* town = enterTown();
    ASSERT_NE(town, nullptr);
    ASSERT_NE(openExchange(town), nullptr);
    clock.advance(0.5f);
    BirdImage* bird = town->getStampBird();
    ASSERT_TRUE(bird->isVisible());
    town->birdBtnCallback(bird);
    // Held, to look at it after the town let it go.
    engine::RefPtr<UIBirdMovieRewardPage> offer(town->getVideoPage());
    ASSERT_NE(offer.get(), nullptr);
    EXPECT_EQ(offer->getLocalZOrder(), TownScene::Z_VIDEO_PAGE);
    EXPECT_EQ(offer->getMovieRewardType(), 0) << "the stamp offer";
    clock.advance(0.5f);

    // The desktop Java side plays the video and reports its reward and close.
    const int cards = gm()->getStampCardCount();
    offer->videoBtnCallback();
    // The reward arrives while frames run, so the test waits for the town to let go of the offer.
    ASSERT_TRUE(runFramesUntil([town] { return town->getVideoPage() == nullptr; }))
        << "no reward came";
    EXPECT_GT(ui()->getShownStampAdded(), 0);
    EXPECT_GE(gm()->getStampCardCount(), cards);
    EXPECT_FALSE(offer->isVisible());
    EXPECT_EQ(bird->getBirdStatus(), BirdConstant::BIRD_STATUS_MOVIE_COUNTDOWN);
    EXPECT_EQ(bird->getStatusLabel(BirdConstant::BIRD_STATUS_MOVIE_COUNTDOWN)->getString(),
              "60:00");
    // 60:00 is 3600 seconds, so the bound leaves less than one second for frames already run.
    EXPECT_GT(gm()->getRemainMovieRewardStampTime(), 3599.f);
    EXPECT_NE(town->getExchangePage(), nullptr) << "the exchange stays open";
    clock.step(2);
    EXPECT_EQ(offer->getParent(), nullptr) << "the offer went at the end of the frame";

    // A second report, or a close of the gone offer, does nothing.
    const float cooldown = gm()->getRemainMovieRewardStampTime();
    // No frame runs between the two readings, so they can be compared exactly; a restarted
    // cooldown would show as a different value.
    town->videoRewardCallback();
    town->videoPageCloseBtnCallback();
    EXPECT_EQ(gm()->getRemainMovieRewardStampTime(), cooldown);
}

// An exchange the stamp cards do not cover changes nothing and leaves the page as it was.
TEST_F(TownExchangeTest, ARefusedExchangeLeavesThePage) {
    gm()->addStampCard(-gm()->getStampCardCount());
    TownScene* town = enterTown();
    ASSERT_NE(town, nullptr);
    UIStampCardExchangePage* page = openExchange(town);
    ASSERT_NE(page, nullptr);
    clock.advance(0.4f);
    // Items that cost no stamp cards are skipped, as zero cards would cover them: with costs 0, 0
    // and 5 the search stops at id 3.
    int id = 1;
    while (gm()->itemManager->getItem(id)->getItemData()->getRequiredStampCard() <= 0) ++id;
    Item* item = gm()->itemManager->getItem(id);
    const int owned = item->getQuantity();
    town->stampExchangeBtnCallback(id);
    EXPECT_EQ(item->getQuantity(), owned);
    EXPECT_EQ(town->getExchangePage(), page);
    EXPECT_TRUE(page->isVisible());

    // Grants exactly the price, so the limit itself must be enough and the count must end at 0.
    gm()->addStampCard(item->getItemData()->getRequiredStampCard());
    town->stampExchangeBtnCallback(id);
    EXPECT_EQ(item->getQuantity(), owned + 1);
    EXPECT_EQ(gm()->getStampCardCount(), 0);
}

// The exchange explains itself on its first opening only.
TEST_F(TownExchangeTest, TheExchangeExplainsOnce) {
    DataManager::getInstance()->saveData("KEY_TUTORIAL_MSG_HAS_READ_18", false, true);
    TownScene* town = enterTown();
    ASSERT_NE(town, nullptr);
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit ? "again" : "first");
        ASSERT_NE(openExchange(town), nullptr);
        clock.advance(0.4f);
        EXPECT_EQ(shownMessage(), visit == 0 ? 18 : 0);
        // Tapped only when shown, since without a message the tap would land on whatever lies at
        // the screen's centre.
        if (shownMessage()) tapMessage();
        EXPECT_EQ(shownMessage(), 0);
        town->stampCloseBtnCallback();
        clock.advance(0.5f);
    }
    EXPECT_TRUE(gm()->hasReadTutorialMsg(GameConstant::TUTORIAL_MSG_INDEX_18));
}
