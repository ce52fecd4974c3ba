/*
 * Checks the two message displays of the HUD against the clock: the tutorial box, which moves on
 * by taps, and the notice banners, which drop and leave by themselves. The box tests compare the
 * indices passed to the callback. The banner tests read the queue and the children of the notice
 * layer side by side, since a banner being shown is still the front of the queue. The last two
 * look inside a banner for its label or picture.
 */
#include <string>
#include <vector>

#include "HudFixture.h"
#include "services/LocaleManager.h"
#include "ui/core/UITutorialDialogNode.h"

namespace {
const float kUntilPrompt = 2.f;  // drop-in, fade-in and the 1.5 s before the box takes a tap
}

// Which taps the box reports: every message of a range but the last, and the last one only
// with the keep-arrow flag, after which the callback is gone.
TEST_F(HudTest, TheBoxReportsEachTappedMessageAndTheLastOnlyWithTheKeepArrow) {
    struct Case {
        const char* name;
        std::vector<std::string> images;  // empty: the range form
        int first, last;
        bool keepArrow;
        std::vector<int> reported;
    } cases[] = {
        {"one message", {}, 5, 5, false, {}},
        {"one message kept", {}, 5, 5, true, {5}},
        {"range", {}, 1, 3, false, {1, 2}},
        {"range kept", {}, 1, 3, true, {1, 2, 3}},
        {"images from 100", {"tx_tu_07.png", "tx_tu_08.png"}, 100, 0, true, {101, 102}},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> reported;
        auto tap = [&reported](int index) { reported.push_back(index); };
        if (c.images.empty()) {
            ui()->showTutorialMsg(c.first, c.last, c.keepArrow, true, true, tap);
        } else {
            // This form takes no last index, the number of pictures sets the end. With first = 100
            // and two pictures the callback receives 101 and 102, so reports start one above
            // first.
            ui()->showTutorialMsg(c.images, c.first, c.keepArrow, true, true, tap);
        }
        // Five taps are more than the longest row needs. The range 1 to 3 uses up at most three,
        // and the spare ones show that nothing is reported after the end.
        for (int i = 0; i < 5; ++i) {
            clock.advance(kUntilPrompt);
            touch.tap(Game::SCREEN_CENTER);
        }
        EXPECT_EQ(reported, c.reported);
        EXPECT_TRUE(ui()->getTutorialDialog()->isVisible()) << "the box waits for its caller to hide it";
        // The box stays visible after its last message, so it is hidden here before the next row
        // opens it.
        ui()->hideTutorialMsg();
    }
}

TEST_F(HudTest, ThreeNoticesDropOneAfterAnotherTwoPointFourSecondsApart) {
    start();
    ASSERT_TRUE(ui()->getNoticeQueue().empty());
    engine::Node* layer = ui()->getNoticeLayer();
    const auto design = GameConstant::NOTICE_TYPE_SHOP_DESIGN_ADDED;
    const auto recipe = GameConstant::NOTICE_TYPE_NEW_RECIPE;
    const auto branch = GameConstant::NOTICE_TYPE_SHOP_BRANCH_BOUGHT;
    // Five requests leave three entries: the second recipe and the second design are dropped
    // because the same type is still queued, the design even though it is already on screen.
    for (auto type : {design, recipe, branch, recipe, design}) ui()->showNoticeMsg(type);
    EXPECT_EQ(ui()->getNoticeQueue(), (std::deque<GameConstant::NoticeType>{design, recipe, branch}));
    EXPECT_EQ(layer->getChildrenCount(), 1u);

    clock.advance(0.5f);
    engine::Node* banner = layer->getChildren().front();
    EXPECT_EQ(banner->getPosition(), engine::Vec2(Game::SCREEN_CENTER.x, Game::SCREEN_SIZE.height)) << "at rest";
    // Banners start at 0, 2.4 and 4.8 s. At 2.5 s the second has just started, so two children
    // overlap while the front of the queue has already moved on.
    clock.advance(2.f);  // 2.5 s: the next one drops while the first rises
    EXPECT_EQ(layer->getChildrenCount(), 2u);
    EXPECT_EQ(ui()->getNoticeQueue().front(), recipe);
    clock.advance(0.4f);  // 2.9 s: the first is gone
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    clock.advance(2.f);  // 4.9 s
    EXPECT_EQ(ui()->getNoticeQueue().front(), branch);
    // The third banner started at 4.8 s, and 7.7 s gives it the same 2.9 s after which the first
    // was found gone.
    clock.advance(2.8f);  // 7.7 s
    EXPECT_TRUE(ui()->getNoticeQueue().empty());
    EXPECT_FALSE(ui()->isShowingNotice());
    EXPECT_EQ(layer->getChildrenCount(), 0u);

    ui()->showNoticeMsg(recipe);
    EXPECT_TRUE(ui()->isShowingNotice()) << "a notice after the queue emptied shows at once";
    EXPECT_EQ(layer->getChildrenCount(), 1u);
}

TEST_F(HudTest, ABannerShowsThePictureInJapaneseAndTheTextShrunkTo520Elsewhere) {
    start();
    engine::Node* layer = ui()->getNoticeLayer();
    auto content = [layer]() -> engine::Node* {
        // The banners of this test are added with no clock step between them, so earlier ones are
        // still on the layer and the newest is the last child.
        engine::Node* banner = layer->getChildren().back();
        return banner->getChildren().empty() ? nullptr : banner->getChildren().front();
    };

    ui()->showNoticeMsg("notice_06.png", "New recipe!");
    auto* shortText = dynamic_cast<engine::Label*>(content());
    ASSERT_NE(shortText, nullptr);
    EXPECT_EQ(shortText->getString(), "New recipe!");
    EXPECT_EQ(shortText->getScale(), 1.f);

    ui()->showNoticeMsg("notice_06.png", std::string(80, 'W'));
    auto* longText = dynamic_cast<engine::Label*>(content());
    ASSERT_NE(longText, nullptr);
    // The scale brings the drawn width down to 520 for a text that is wider. The short text above
    // keeps scale 1, so narrow texts are not stretched.
    EXPECT_NEAR(longText->getContentSize().width * longText->getScale(), 520.f, 0.5f);

    ASSERT_TRUE(LocaleManager::getInstance()->setLanguage(10));
    ui()->showNoticeMsg("notice_06.png", "New recipe!");
    auto* picture = dynamic_cast<engine::Sprite*>(content());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Label*>(content()), nullptr);
    EXPECT_EQ(picture->getContentSize(), engine::Size(520, 80));
}

TEST_F(HudTest, ANoticeTakesItsTextFromTheLocalizedList) {
    start();
    ui()->showNoticeMsg(GameConstant::NOTICE_TYPE_DIARY_ADDED);
    engine::Node* banner = ui()->getNoticeLayer()->getChildren().back();
    auto* label = dynamic_cast<engine::Label*>(banner->getChildren().front());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), LocaleManager::getInstance()->getString("GAME_TXT_NOTICE_MSG", {3}, ""));
    // Two empty strings would pass the comparison above, so the text is also required to exist.
    EXPECT_FALSE(label->getString().empty());
}
