#include <string>
#include <vector>

#include "UiBaseFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "ui/widgets/BirdImage.h"
#include "ui/widgets/BirdYellowImage.h"

namespace {

using BirdConstant::BirdStatus;

class BirdTest : public UiBaseTest {
protected:
    BirdImage* addBird(float factor) {
        BirdImage* bird = BirdImage::create([this](engine::Ref* sender) { tapped.push_back(sender); }, factor);
        bird->setPosition(320, 568);
        scene->addChild(bird, 10);
        return bird;
    }
    static std::string frameOf(engine::Sprite* s) { return s->getSpriteFrame() ? s->getSpriteFrame()->getName() : ""; }
    // Runs frames until `picture` shows a frame other than `from`; the seconds it took.
    float secondsUntilFrameChanges(engine::Sprite* picture, float limit = 3.f) {
        const std::string from = frameOf(picture);
        const int start = clock.frames();
        while (frameOf(picture) == from && (clock.frames() - start) * clock.frameSeconds() < limit) clock.step();
        return (clock.frames() - start) * clock.frameSeconds();
    }
    std::vector<engine::Ref*> tapped;
};

TEST_F(BirdTest, OneShotStatusesEndInTheirFollowingStatusUnlessChangedFirst) {
    struct Case {
        BirdStatus status, then;
    } cases[] = {{BirdConstant::BIRD_STATUS_EMERGING, BirdConstant::BIRD_STATUS_IDLE},
                 {BirdConstant::BIRD_STATUS_MOVIE_LANDING, BirdConstant::BIRD_STATUS_MOVIE_WAIT},
                 {BirdConstant::BIRD_STATUS_MOVIE_BUTTON, BirdConstant::BIRD_STATUS_MOVIE_WAIT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        BirdImage* bird = addBird(1.0f);
        EXPECT_EQ(bird->getBirdStatus(), BirdConstant::BIRD_STATUS_FLYING);
        bird->setBirdStatus(c.status);
        for (int s = 0; s < BirdConstant::BIRD_STATUS_COUNT; ++s)
            EXPECT_EQ(bird->getStatusImage(BirdStatus(s))->isVisible(), s == c.status) << s;
        clock.advance(1.1f);  // two frames of 0.6 s
        EXPECT_EQ(bird->getBirdStatus(), c.status);
        clock.advance(0.2f);
        EXPECT_EQ(bird->getBirdStatus(), c.then);
        EXPECT_TRUE(bird->getStatusImage(c.then)->isVisible());

        // Changed before the end: the pending change is dropped.
        bird->setBirdStatus(c.status);
        clock.advance(0.5f);
        bird->setBirdStatus(BirdConstant::BIRD_STATUS_FLYING);
        clock.advance(2.f);
        EXPECT_EQ(bird->getBirdStatus(), BirdConstant::BIRD_STATUS_FLYING);
        bird->removeFromParent();
    }
}

TEST_F(BirdTest, TheDelayFactorScalesEveryFrame) {
    struct Case {
        float factor;
    } cases[] = {{1.0f}, {0.7f}};
    float flying[2], emerging[2];
    for (int i = 0; i < 2; ++i) {
        BirdImage* bird = addBird(cases[i].factor);
        clock.step();
        flying[i] = secondsUntilFrameChanges(bird->getStatusImage(BirdConstant::BIRD_STATUS_FLYING));
        bird->setBirdStatus(BirdConstant::BIRD_STATUS_EMERGING);
        clock.step();
        emerging[i] = secondsUntilFrameChanges(bird->getStatusImage(BirdConstant::BIRD_STATUS_EMERGING));
        bird->removeFromParent();
    }
    const float frame = clock.frameSeconds();
    EXPECT_NEAR(emerging[0], 0.6f, 2 * frame);
    EXPECT_NEAR(emerging[1], 0.6f * 0.7f, 2 * frame);
    EXPECT_NEAR(flying[1] / flying[0], 0.7f, 0.15f);
}

TEST_F(BirdTest, TimeTextsOnlyInTheirStatusesAndNotMirrored) {
    BirdImage* bird = addBird(1.0f);
    engine::Label* fever = bird->getStatusLabel(BirdConstant::BIRD_STATUS_FEVER_TIME);
    engine::Label* countdown = bird->getStatusLabel(BirdConstant::BIRD_STATUS_MOVIE_COUNTDOWN);
    ASSERT_NE(fever, nullptr);
    ASSERT_NE(countdown, nullptr);
    for (int s = 0; s < BirdConstant::BIRD_STATUS_COUNT; ++s) {
        SCOPED_TRACE(s);
        bird->setBirdStatus(BirdStatus(s));
        bird->setTimeTxt(s, 7);
        const std::string expected = (s < 10 ? "0" : "") + std::to_string(s) + ":07";
        EXPECT_EQ(fever->getString(), s == 6 ? expected : std::string(s > 6 ? "06:07" : "00:00"));
        EXPECT_EQ(countdown->getString(), s == 9 ? expected : std::string("00:00"));
    }
    bird->setFlippedX(true);
    for (int s = 0; s < BirdConstant::BIRD_STATUS_COUNT; ++s)
        EXPECT_TRUE(bird->getStatusImage(BirdStatus(s))->isFlippedX());
    EXPECT_EQ(fever->getScaleX(), 1.f);
    EXPECT_EQ(countdown->getScaleX(), 1.f);
}

TEST_F(BirdTest, TheTapAreaFollowsThePictureAndReportsTheBird) {
    BirdImage* bird = addBird(1.0f);
    bird->setTouchEnabled(true);
    bird->setBirdStatus(BirdConstant::BIRD_STATUS_MOVIE_WAIT);  // picture at (0, -40)
    engine::Sprite* picture = bird->getStatusImage(BirdConstant::BIRD_STATUS_MOVIE_WAIT);
    touch.tap(worldOf(picture));
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0], bird);
    EXPECT_EQ(buttonSounds(), 1);
    EXPECT_EQ(sceneTaps, 0) << "a touch-enabled bird swallows";
    // Just outside the picture's box misses.
    touch.tap(worldOf(picture) + engine::Vec2(picture->getContentSize().width / 2 + 5, 0));
    EXPECT_EQ(tapped.size(), 1u);

    bird->setTouchEnabled(false);
    touch.tap(worldOf(picture));
    EXPECT_EQ(tapped.size(), 1u);
    EXPECT_EQ(sceneTaps, 2);
}

TEST_F(BirdTest, TheYellowBirdSwitchesPicturesAndMirrorsOnce) {
    std::vector<engine::Ref*> taps;
    BirdYellowImage* bird = BirdYellowImage::create([&](engine::Ref* s) { taps.push_back(s); });
    bird->setPosition(200, 200);
    scene->addChild(bird);
    using BirdYellowConstant::BirdYellowStatus;
    EXPECT_EQ(bird->getBirdStatus(), BirdYellowConstant::BIRD_YELLOW_STATUS_FLYING);
    EXPECT_FALSE(bird->getStatusImage(BirdYellowConstant::BIRD_YELLOW_STATUS_WAIT)->isVisible());
    EXPECT_TRUE(bird->getStatusImage(BirdYellowConstant::BIRD_YELLOW_STATUS_FLYING)->isVisible());
    bird->setBirdStatus(BirdYellowConstant::BIRD_YELLOW_STATUS_WAIT);
    EXPECT_TRUE(bird->getStatusImage(BirdYellowConstant::BIRD_YELLOW_STATUS_WAIT)->isVisible());
    EXPECT_FALSE(bird->getStatusImage(BirdYellowConstant::BIRD_YELLOW_STATUS_FLYING)->isVisible());

    bird->setFlippedX(true);
    EXPECT_TRUE(bird->isFlippedX());
    EXPECT_TRUE(bird->getStatusImage(BirdYellowConstant::BIRD_YELLOW_STATUS_WAIT)->isFlippedX());
    bird->getStatusImage(BirdYellowConstant::BIRD_YELLOW_STATUS_WAIT)->setFlippedX(false);
    bird->setFlippedX(true);
    EXPECT_FALSE(bird->getStatusImage(BirdYellowConstant::BIRD_YELLOW_STATUS_WAIT)->isFlippedX())
        << "the same value again does nothing";

    bird->setTouchEnabled(true);
    touch.tap(engine::Vec2(200, 200));
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], bird);
    EXPECT_EQ(buttonSounds(), 1);
}

}  // namespace
