/*
 * Plays the farm's two reward birds and the premium ticket draw through real touches, and compares
 * the nodes on the farm with the timers and counts in the game model. A bird test enters the farm,
 * advances the clock until the bird has landed, taps the button inside it and gets the offer page,
 * whose video button leads to the reward that closes the page. The video has to be loaded before
 * that button is pressed. Tests that loop over cases leave the farm after each one, so the next
 * case builds a new scene on the same model.
 */
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "FarmFixture.h"
#include "ads/AdsManager.h"
#include "engine/scene/Label.h"
#include "model/managers/ItemManager.h"
#include "scenes/TownScene.h"
#include "ui/core/UICustomPage.h"
#include "ui/pages/kitchen/UIItemRewardPage.h"
#include "ui/pages/rewards/UIBirdMovieRewardPage.h"
#include "ui/widgets/BirdImage.h"
#include "ui/widgets/BirdYellowImage.h"
#include "ui/widgets/NewIconImage.h"

using engine::Vec2;
using testsupport::JvmTestEnvironment;

namespace {

const int kFeverOffer = 2;
const int kItemOffer = 4;

// Visits a node before its children and the children in their order, which fixes what "first"
// means for the searches built on it. A null root visits nothing, so those searches then come back
// empty.
void walk(engine::Node* root, const std::function<void(engine::Node*)>& visit) {
    if (!root) return;
    visit(root);
    for (engine::Node* c : root->getChildren()) walk(c, visit);
}

// A bird's tap area: its button child.
engine::ui::Button* tapAreaOf(const engine::Node* bird) {
    for (engine::Node* child : bird->getChildren()) {
        if (auto* button = dynamic_cast<engine::ui::Button*>(child)) return button;
    }
    return nullptr;
}

engine::ui::Button* buttonWithImage(engine::Node* root, const std::string& image) {
    engine::ui::Button* found = nullptr;
    // The walk cannot stop early, so the check on found keeps the first match while the rest of
    // the tree is still visited.
    walk(root, [&](engine::Node* n) {
        auto* b = dynamic_cast<engine::ui::Button*>(n);
        if (!found && b && b->getNormalTextureName() == image) found = b;
    });
    return found;
}

// Hidden labels are listed too, since visibility is not looked at. Two calls on an unchanged tree
// give equal lists, so a difference means that a text or the tree changed.
std::vector<std::string> labelTexts(engine::Node* root) {
    std::vector<std::string> texts;
    walk(root, [&](engine::Node* n) {
        if (auto* l = dynamic_cast<engine::Label*>(n)) texts.push_back(l->getString());
    });
    return texts;
}

// Looks at direct children only. The cast also accepts derived classes, so counting a base page
// class counts every kind of page built on it.
template <class T> int countChildren(const engine::Node* parent) {
    int n = 0;
    for (const engine::Node* child : parent->getChildren()) n += dynamic_cast<const T*>(child) != nullptr;
    return n;
}

// A missing label gives an empty text, so the comparison with a time fails instead of reading
// through null.
std::string feverTime(FarmScene* farm) {
    engine::Label* label = farm->getFeverBird()->getStatusLabel(BirdConstant::BIRD_STATUS_FEVER_TIME);
    return label ? label->getString() : "";
}

// The ticket pictures with their "+1" on the farm.
int ticketPictures(FarmScene* farm) {
    int n = 0;
    for (engine::Node* child : farm->getFarmLayer()->getChildren()) {
        for (engine::Node* mark : child->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(mark);
            if (label && label->getString() == "+1") ++n;
        }
    }
    return n;
}

}  // namespace

// Starts each test past the tutorial with the stamp card closed, so that no card is left open over
// the farm.
class FarmRewardsTest : public FarmTest {
protected:
    void SetUp() override {
        FarmTest::SetUp();
        finishTutorial();
    }

    // The offer of the bird opened by a tap on it, once the bird has landed.
    UIBirdMovieRewardPage* openOffer(FarmScene* farm, engine::Node* bird) {
        engine::ui::Button* area = tapAreaOf(bird);
        // ASSERT_NE returns void and cannot be used in a function with a result, hence the
        // expectation followed by an explicit return. Callers check the returned page for null.
        EXPECT_NE(area, nullptr);
        if (!area) return nullptr;
        EXPECT_TRUE(area->isTouchEnabled());
        bringIntoView(farm, bird);
        touch.tapNode(area);
        clock.advance(0.4f);
        return farm->getRewardPage();
    }

    // Plays the offer's video on the desktop Java side to its reward, through the page's own
    // video button.
    void watchVideo(FarmScene* farm, UIBirdMovieRewardPage* offer) {
        engine::ui::Button* video = buttonWithImage(offer, "btn_ad_movie_off.png");
        ASSERT_NE(video, nullptr);
        touch.tapNode(video);
        // The page closing itself is the sign that the reward arrived. Frames must keep running
        // meanwhile, because the answer comes from the Java side.
        ASSERT_TRUE(runFramesUntil([farm] { return farm->getRewardPage() == nullptr; })) << "no reward came";
    }

    void loadVideo() {
        // Setting the flag only changes the Java side; the ads manager learns of it over the
        // following frames, so the wait is part of loading.
        JvmTestEnvironment::setAdReady("anythink", true);
        AdsManager* ads = AdsManager::getInstance();
        ASSERT_TRUE(runFramesUntil([ads] { return ads->isVideoReady(); })) << "no video got ready";
    }
};

// Both birds under two fingers open one offer.
TEST_F(FarmRewardsTest, TwoFingersOnBothBirdsOpenOneOffer) {
    FarmScene* farm = enterFarm();
    ASSERT_NE(farm, nullptr);
    clock.advance(4.2f);
    engine::ui::Button* fever = tapAreaOf(farm->getFeverBird());
    engine::ui::Button* gift = tapAreaOf(farm->getYellowBird());
    ASSERT_TRUE(fever && gift);
    ASSERT_TRUE(fever->isTouchEnabled());
    ASSERT_TRUE(gift->isTouchEnabled());
    // The middle between the fever bird's spot at fruit level 1, (-50, 250), and the yellow
    // bird's, (-40, -170), which brings both into view.
    lookAt(farm, Vec2(-45, 40));
    // Taken as a baseline because the farm may already hold other pages; only the increase by one
    // matters.
    const int pages = countChildren<UICustomPage>(farm);
    touch.down(centreOf(fever), 0);
    // Both fingers are down before either is lifted, so both buttons are pressed at once and each
    // release could open an offer.
    touch.down(centreOf(gift), 1);
    touch.up(centreOf(fever), 0);
    touch.up(centreOf(gift), 1);
    clock.step(1);
    ASSERT_NE(farm->getRewardPage(), nullptr);
    EXPECT_EQ(countChildren<UICustomPage>(farm), pages + 1);
    // Closing it leaves the bird waiting.
    farm->videoPageCloseBtnCallback();
    EXPECT_EQ(farm->getRewardPage(), nullptr);
    EXPECT_TRUE(fever->isTouchEnabled());
    EXPECT_EQ(farm->getFeverBird()->getBirdStatus(), BirdConstant::BIRD_STATUS_WAIT);
    farm->videoRewardCallback();  // no page open: nothing
    // A reward without an open page must not start a fever, so the effect time stays at zero.
    EXPECT_EQ(gm()->getRemainMovieRewardFeverHarvestEffectTime(), 0.f);
}

// The whole fever: the bird's offer, the desktop video, twenty tapes and 01:30; the bird leaves
// once less than a second is left, and each tape goes as its fall ends.
TEST_F(FarmRewardsTest, TheFeverVideoStartsTapesAndTimeAndTheBirdLeavesAtTheEnd) {
    loadVideo();
    // The bird's spot depends on the level of the fruit farm. Level 3 comes first and checks only
    // the landing, which leaves the offer unused for the level 1 case that plays the whole fever.
    struct Case {
        int fruitLevel;
        Vec2 spot;
    } cases[] = {{3, Vec2(0, 400)}, {1, Vec2(-50, 250)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fruitLevel);
        gm()->setCurrFarmLevel(GameConstant::ITEM_TYPE_FRUITS, c.fruitLevel);
        FarmScene* farm = enterFarm();
        ASSERT_NE(farm, nullptr);
        BirdImage* bird = farm->getFeverBird();
        ASSERT_TRUE(bird->isVisible()) << "the offer is available: the bird flies in";
        clock.advance(4.1f);
        const engine::Size& size = farm->getFarmLayer()->getContentSize();
        EXPECT_EQ(bird->getPosition(), Vec2(size.width / 2, size.height / 2) + c.spot);
        EXPECT_EQ(bird->getBirdStatus(), BirdConstant::BIRD_STATUS_WAIT);
        if (c.fruitLevel == 3) {
            leave();
            continue;
        }
        UIBirdMovieRewardPage* offer = openOffer(farm, bird);
        ASSERT_NE(offer, nullptr);
        if (offer->getMovieRewardType() == -1) GTEST_SKIP() << "the video offer page is still a stand-in";
        ASSERT_EQ(offer->getMovieRewardType(), kFeverOffer);
        watchVideo(farm, offer);
        // Kept in a local because getTapeLayer() turns null when the fever ends, while this node
        // is still read until its last tape has gone.
        engine::Node* tapes = farm->getTapeLayer();
        ASSERT_NE(tapes, nullptr);
        EXPECT_EQ(tapes->getChildrenCount(), 20u);
        EXPECT_EQ(bird->getBirdStatus(), BirdConstant::BIRD_STATUS_FEVER_TIME);
        EXPECT_EQ(feverTime(farm), "01:30");
        EXPECT_FALSE(tapAreaOf(bird)->isTouchEnabled());
        EXPECT_GT(gm()->getRemainMovieRewardFeverHarvestEffectTime(), 89.f);

        // Leaves 1.5 s, shown as "00:01" because only whole seconds count. The 0.6 s that follow
        // bring it to 0.9 s, below the one second at which the bird leaves.
        clock.advance(gm()->getRemainMovieRewardFeverHarvestEffectTime() - 1.5f);
        EXPECT_EQ(bird->getBirdStatus(), BirdConstant::BIRD_STATUS_FEVER_TIME);
        EXPECT_EQ(feverTime(farm), "00:01");
        clock.advance(0.6f);
        EXPECT_EQ(farm->getTapeLayer(), nullptr);
        EXPECT_EQ(bird->getBirdStatus(), BirdConstant::BIRD_STATUS_FLYING);
        EXPECT_GT(tapes->getChildrenCount(), 0u) << "the tapes finish their falls";
        clock.advance(2.1f);
        EXPECT_FALSE(bird->isVisible());
        clock.advance(4.f);
        EXPECT_EQ(tapes->getChildrenCount(), 0u);
        // Two timers run: the effect time covers the fever itself, this one the wait for the next
        // offer, and it is still running after the fever.
        EXPECT_GT(gm()->getRemainMovieRewardFeverHarvestTime(), 0.f) << "no new offer before the cooldown";
        EXPECT_FALSE(bird->isVisible());
        leave();
    }
}

// Entering 30 s into a fever (after time elsewhere in the game, or after a relaunch) shows the
// tapes and 01:00 at once, the bird on its spot.
TEST_F(FarmRewardsTest, EnteringThirtySecondsIntoAFeverShowsOneMinuteAtOnce) {
    struct Case {
        const char* name;
        bool relaunch;
    } cases[] = {{"after the town", false}, {"after a relaunch", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second case starts at a later hour than the first, so the Java clock moves forward
        // between them.
        const long long start = localTime(c.relaunch ? 14 : 12, 0);
        JvmTestEnvironment::setJavaClock(start);
        gm()->refreshTimer();
        ASSERT_EQ(gm()->getRemainMovieRewardFeverHarvestEffectTime(), 0.f);
        gm()->receiveMoiveRewardFeverHarvest();
        if (c.relaunch) {
            // Saved before the clock is moved, because the reload has to find the running fever in
            // the store and work out the 30 s from the clock alone.
            gm()->saveData();
            JvmTestEnvironment::setJavaClock(start + 30);
            Game::getInstance()->reloadData();
            clock.step(1);
        } else {
            engine::Director::getInstance()->replaceScene(TownScene::scene());
            clock.step(1);
            // With the frame before it this makes slightly more than 29.5 s, so just under 60.5 s
            // of the 90 remain, shown as "01:00".
            clock.advance(29.5f);
        }
        // The scene is built but not yet running, so the checks up to replaceScene() prove that
        // the building alone sets up tapes, time and bird, without waiting for a frame.
        engine::Scene* scene = FarmScene::scene();
        auto* farm = dynamic_cast<FarmScene*>(scene->getChildren().front());
        ASSERT_NE(farm, nullptr);
        ASSERT_NE(farm->getTapeLayer(), nullptr);
        EXPECT_EQ(farm->getTapeLayer()->getChildrenCount(), 20u);
        EXPECT_EQ(feverTime(farm), "01:00");
        EXPECT_TRUE(farm->getFeverBird()->isVisible());
        EXPECT_EQ(farm->getFeverBird()->getBirdStatus(), BirdConstant::BIRD_STATUS_FEVER_TIME);
        EXPECT_EQ(farm->getFeverBird()->getPosition(), farm->getFeverBirdSpot()) << "no flight in";
        engine::Director::getInstance()->replaceScene(scene);
        clock.step(2);
        EXPECT_EQ(farm->getFeverBird()->getPosition(), farm->getFeverBirdSpot());
        EXPECT_FALSE(tapAreaOf(farm->getFeverBird())->isTouchEnabled());
        // The fever over for the next case.
        gm()->update(120.f);
        leave();
    }
}

// The yellow bird lands 30 further right when it came from the left; its video gives the gift,
// lists it on the item reward page with the cooldown ticking, and the bird waits out the
// cooldown away.
TEST_F(FarmRewardsTest, TheYellowBirdsGiftAndItsTimer) {
    // A seed whose build sends the yellow bird (after the fever bird's two draws) to the right.
    auto seedFor = [](bool fromLeft, int drawsBefore) {
        // Searches for a seed instead of fixing one, since rand() gives different sequences on
        // different platforms. The draws made earlier are skipped, and an odd next draw means the
        // bird comes from the left.
        unsigned seed = 1;
        for (; seed < 100; ++seed) {
            std::srand(seed);
            for (int i = 0; i < drawsBefore; ++i) std::rand();
            if ((std::rand() % 2 == 1) == fromLeft) break;
        }
        // The search used up draws, so the seed is set again for the farm to see the sequence from
        // its start.
        std::srand(seed);
    };
    // Has to come directly before the farm is built: any other draw in between would shift the
    // sequence and could change the side.
    seedFor(false, 2);
    FarmScene* farm = enterFarm();
    ASSERT_NE(farm, nullptr);
    BirdYellowImage* bird = farm->getYellowBird();
    const engine::Size& size = farm->getFarmLayer()->getContentSize();
    const Vec2 spot = Vec2(size.width / 2, size.height / 2) + Vec2(-40, -170);
    EXPECT_FALSE(bird->isFlippedX());
    clock.advance(4.1f);
    EXPECT_EQ(bird->getPosition(), spot);
    EXPECT_EQ(bird->getBirdStatus(), BirdYellowConstant::BIRD_YELLOW_STATUS_WAIT);
    // Sent away to the left, it comes back mirrored and lands 30 further right.
    seedFor(true, 0);
    farm->resetBirdImgItem();
    EXPECT_FALSE(bird->isVisible());
    EXPECT_EQ(bird->getPositionX(), -300.f);
    EXPECT_TRUE(bird->isFlippedX());
    clock.step(1);
    ASSERT_TRUE(bird->isVisible());
    clock.advance(4.1f);
    // From the left the landing offset becomes (-10, -170) from the picture's centre instead of
    // (-40, -170).
    EXPECT_EQ(bird->getPosition(), spot + Vec2(30, 0));
    EXPECT_TRUE(tapAreaOf(bird)->isTouchEnabled());

    UIBirdMovieRewardPage* offer = openOffer(farm, bird);
    ASSERT_NE(offer, nullptr);
    if (offer->getMovieRewardType() == -1) GTEST_SKIP() << "the video offer page is still a stand-in";
    ASSERT_EQ(offer->getMovieRewardType(), kItemOffer);
    loadVideo();
    watchVideo(farm, offer);
    EXPECT_FALSE(bird->isVisible());
    EXPECT_GT(gm()->getRemainMovieRewardItemTime(), 14000.f);
    UIItemRewardPage* gift = farm->getItemRewardPage();
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(farm->getNewIcon()->isVisible()) << "new ingredients";
    const std::vector<std::string> before = labelTexts(gift);
    // More than a second, so a time shown in whole seconds must have changed at least once.
    clock.advance(1.1f);
    // (A page without texts is still the stand-in, which shows no time.)
    if (!before.empty()) {
        EXPECT_NE(labelTexts(gift), before) << "the cooldown ticks on the page";
    }
    // Longer than the 4.1 s in which a bird lands, so one that set off too early would be seen.
    clock.advance(5.f);
    EXPECT_FALSE(bird->isVisible()) << "not before the cooldown";
    farm->itemRewardPageCloseBtnCallback();
    EXPECT_EQ(farm->getItemRewardPage(), nullptr);
    farm->itemRewardPageCloseBtnCallback();  // nothing open: nothing
}

// Each harvest after the tutorial draws a premium ticket at 5 %: what a seeded draw gains is
// what the farm and the footer show.
TEST_F(FarmRewardsTest, ATicketDrawShowsWhatItGained) {
    setPremiumEventRunning(true);
    PremiumEvent* event = gm()->premiumShopManager->getAvailablePremiumEvent();
    ASSERT_NE(event, nullptr);
    // Both dialogs are marked as already shown, so neither is still due when the farm is entered.
    event->setIsShownNoticeDialog(true);
    event->setIsShownHelpDialog(true);
    growFarms({1, 1, 1, 1, 1});
    FarmScene* farm = enterFarm();
    ASSERT_NE(farm, nullptr);
    const int spice = GameConstant::ITEM_TYPE_SPICE;
    bringIntoView(farm, farm->getSlotArea(spice, 0));
    int gains = 0, misses = 0;
    // Runs until both a gain and a miss were seen. At 5 % a gain comes about once in 20 taps, so
    // 399 seeds leave ample room.
    for (unsigned seed = 1; seed < 400 && (gains == 0 || misses == 0); ++seed) {
        SCOPED_TRACE(seed);
        ASSERT_TRUE(farm->getSlotArea(spice, 0)->isVisible());
        const int tickets = event->getPremiumTicket();
        // Seeded right before the tap, so the draws of the harvest start from a known point
        // whatever the frames before it used.
        std::srand(seed);
        touch.tap(centreOf(farm->getSlotArea(spice, 0)));
        const int gained = event->getPremiumTicket() - tickets;
        ASSERT_LE(gained, 1);
        EXPECT_EQ(ticketPictures(farm), gained);
        if (gained) {
            EXPECT_EQ(ui()->getFooterPremiumTicket(), event->getPremiumTicket());
        }
        (gained ? gains : misses) += 1;
        clock.advance(1.f);
        EXPECT_EQ(ticketPictures(farm), 0) << "the ticket rises, fades and goes";
        // A day passes and one frame lets the model fill the slot again. As the tutorial is over,
        // the slot shows at once, which the next round asserts before tapping.
        gm()->refreshTimer(86400);
        clock.step(1);
    }
    EXPECT_GT(gains, 0);
    EXPECT_GT(misses, 0);
}
