#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "TownFixture.h"
#include "engine/scene/Label.h"
#include "model/data/MasterDataFile.h"
#include "model/managers/TownVoiceManager.h"
#include "support/MasterDataBuilder.h"
#include "ui/widgets/NewIconImage.h"

using testsupport::JvmTestEnvironment;

namespace {

std::string sheet(const std::string& suffix, int part) {
    return "artworks/Game/plist/ui_town_bg" + suffix + "-" + std::to_string(part) + ".plist";
}

}  // namespace

// One theme's sheets at a time: entering a themed town loads that theme's two parts and drops
// the other themes' parts that were loaded.
TEST_F(TownTest, TheThemeLoadsItsSheetsAndUnloadsTheOthers) {
    struct Case {
        const char* name;
        int design;  // place-10 decoration, 0 the plain default
        const char* suffix;
    } cases[] = {{"night", 6, "_night"}, {"sunset", 5, "_sunset"}, {"plain", 0, ""}};
    finishTutorial();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
        for (const char* s : {"", "_sunset", "_night"}) {
            for (int part = 1; part <= 2; ++part) {
                if (std::string(s) != c.suffix) cache.addSpriteFramesWithFile(sheet(s, part));
            }
        }
        if (c.design) {
            selectDesign(c.design);
        } else {
            selectDesign(2);
        }
        TownScene* town = enterTown();
        ASSERT_NE(town, nullptr);
        EXPECT_EQ(town->getThemeSuffix(), c.suffix);
        for (const char* s : {"", "_sunset", "_night"}) {
            for (int part = 1; part <= 2; ++part) {
                // The plain theme's own sheets are loaded before the theme is known; its visit
                // finds its sheets loaded and drops nothing.
                const bool expected = std::string(s) == c.suffix || c.suffix == std::string();
                EXPECT_EQ(sheetLoaded(sheet(s, part)), expected) << sheet(s, part);
            }
        }
        leaveTown();
    }
}

// Each passer-by stands by a coin of its own, at the offsets of the daylight or the sunset town.
TEST_F(TownTest, FiguresComeByChanceAtTheirThemesPlaces) {
    struct Case {
        const char* name;
        int design;
        engine::Vec2 offsets[3];
    } cases[] = {
        {"daylight", 0, {{0, -165}, {25, 30}, {50, 95}}},
        {"sunset", 5, {{5, -230}, {15, 0}, {40, 85}}},
    };
    finishTutorial();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.design) selectDesign(c.design);
        int present[3] = {};
        const int visits = 16;
        for (unsigned seed = 1; seed <= visits; ++seed) {
            std::srand(seed);
            TownScene* town = replaceWithTown();
            ASSERT_NE(town, nullptr);
            ASSERT_EQ(town->getFigures().size(), town->getFigureNumbers().size());
            for (size_t i = 0; i < town->getFigures().size(); ++i) {
                const int n = town->getFigureNumbers()[i];
                ++present[n - 1];
                engine::Sprite* figure = town->getFigures()[i];
                EXPECT_EQ(figure->getParent(), town->getTownNode());
                EXPECT_EQ(figure->getLocalZOrder(), TownScene::Z_FIGURE);
                EXPECT_EQ(figure->getPosition(),
                          town->getBackground()->getPosition() + c.offsets[n - 1])
                    << n;
            }
        }
        for (int n = 0; n < 3; ++n) {
            EXPECT_GT(present[n], 0) << "figure " << n + 1 << " never came";
            EXPECT_LT(present[n], visits) << "figure " << n + 1 << " always came";
        }
    }
}

// The town hangs from the top like the shop floor: its top edge 1320 above the safe bottom,
// the size of its picture, with badges and markers of the three shops at their places.
TEST_F(TownTest, TheTownHangsFromItsTopWithThreeShops) {
    finishTutorial();
    TownScene* town = enterTown();
    ASSERT_NE(town, nullptr);
    engine::Node* node = town->getTownNode();
    EXPECT_EQ(node->getContentSize(), engine::Size(640, 1320));
    EXPECT_FLOAT_EQ(node->convertToWorldSpace(engine::Vec2(0, 1320)).y,
                    Game::SCREEN_SAFE_BOTTOM + 1320.f);
    const engine::Vec2 centre = town->getBackground()->getPosition();
    const engine::Vec2 badges[] = {{-230, -230}, {0, 280}, {230, -230}};
    const engine::Vec2 buttons[] = {{-240, 10}, {0, 90}, {240, 10}};
    for (int t = 0; t < GameConstant::SHOP_TYPE_COUNT; ++t) {
        EXPECT_EQ(town->getSaleBadge(t)->getPosition(), centre + badges[t]);
        EXPECT_EQ(town->getShopButton(t)->getPosition(), centre + buttons[t]);
        EXPECT_EQ(town->getShopButton(t)->getLocalZOrder(), TownScene::Z_BUTTON);
        EXPECT_EQ(town->getSaleBadge(t)->isVisible(),
                  t == town->getCanSaleShopType() || t == town->getIsSaleShopType());
    }
    leaveTown();

    // A sale that runs marks its shop on every visit.
    gm()->shareSale(GameConstant::SHOP_TYPE_ITEM);
    town = enterTown();
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->getIsSaleShopType(), GameConstant::SHOP_TYPE_ITEM);
    EXPECT_EQ(town->getCanSaleShopType(), -1) << "no second sale is offered while one runs";
    for (int t = 0; t < GameConstant::SHOP_TYPE_COUNT; ++t) {
        EXPECT_EQ(town->getSaleBadge(t)->isVisible(), t == GameConstant::SHOP_TYPE_ITEM) << t;
    }
}

// On a tablet the exchange button moves to the left edge with the studio beside it, and the
// premium shop to the right edge.
TEST_F(TownTest, TabletPlacesTheCornerButtons) {
    finishTutorial();
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        JvmTestEnvironment::setTablet(tablet);
        TownScene* town = enterTown();
        ASSERT_NE(town, nullptr);
        engine::Node* node = town->getTownNode();
        const engine::Vec2 stamp = town->getStampButton()->getPosition();
        const engine::Vec2 top = node->convertToNodeSpace(
            engine::Vec2(Game::SCREEN_CENTER.x - 240.f, Game::SCREEN_SAFE_TOP - 230.f));
        EXPECT_FLOAT_EQ(stamp.y, top.y);
        EXPECT_FLOAT_EQ(stamp.x, tablet ? 90.f : top.x);
        EXPECT_EQ(town->getPhotoStudioButton()->getPosition(),
                  stamp + (tablet ? engine::Vec2(180, 0) : engine::Vec2(0, -160)));
        EXPECT_EQ(town->getPhotoStudioBadge()->getPosition(),
                  town->getPhotoStudioButton()->getPosition() + engine::Vec2(-30, 50));
        const float premiumX =
            node->convertToNodeSpace(engine::Vec2(Game::SCREEN_CENTER.x + 240.f, 0)).x;
        EXPECT_FLOAT_EQ(town->getPremiumShopButton()->getPositionX(),
                        tablet ? Game::SCREEN_SIZE.width - 90.f : premiumX);
        leaveTown();
    }
    JvmTestEnvironment::setTablet(false);
}

// A voice that starts a mission is highlighted: sound, update mark, premium button lowered;
// a remark is plain; no voice at all leaves the town without a bubble.
TEST_F(TownTest, TheTownVoiceIsHighlightedPlainOrAbsent) {
    finishTutorial();
    std::srand(7);
    forgetSounds();
    // A fresh player's first visit starts a town mission.
    TownScene* town = enterTown();
    ASSERT_NE(town, nullptr);
    ASSERT_NE(town->getVoiceField(), nullptr);
    engine::Node* node = town->getTownNode();
    const float premiumY =
        node->convertToNodeSpace(engine::Vec2(0, Game::SCREEN_SAFE_TOP - 230.f)).y;
    EXPECT_EQ(town->getVoiceField()->getPosition(),
              node->convertToNodeSpace(
                  engine::Vec2(Game::SCREEN_CENTER.x, Game::SCREEN_SAFE_TOP - 55.f)));
    ASSERT_NE(town->getVoiceMark(), nullptr);
    EXPECT_EQ(town->getVoiceMark()->getPosition(),
              town->getVoiceField()->getPosition() + engine::Vec2(240, -40));
    EXPECT_EQ(played("sfx_town_memo"), 1);
    EXPECT_FLOAT_EQ(town->getPremiumShopButton()->getPositionY(), premiumY - 35.f);
    EXPECT_EQ(town->getVoiceLabel()->getString().empty(), false);
    EXPECT_EQ(town->getVoiceLabel()->getLocalZOrder(), TownScene::Z_VOICE_LABEL);
    clock.advance(1.f);
    EXPECT_EQ(town->getVoiceMark()->getOpacity(), 255) << "the mark fades in";
    EXPECT_EQ(town->getVoiceLabel()->getOpacity(), 255);
    leaveTown();

    // Within the mission's period the town only remarks.
    forgetSounds();
    town = enterTown();
    ASSERT_NE(town, nullptr);
    ASSERT_NE(town->getVoiceField(), nullptr);
    EXPECT_EQ(town->getVoiceMark(), nullptr);
    EXPECT_EQ(played("sfx_town_memo"), 0);
    EXPECT_FLOAT_EQ(town->getPremiumShopButton()->getPositionY(), premiumY);
    leaveTown();

    // No voice qualifies: every remark's condition is one nothing meets.
    testsupport::MasterDataBuilder data;
    for (int id = 1; id <= data.getRowCount("TOWN_VOICE_DATA"); ++id) {
        data.setRow("TOWN_VOICE_DATA", id, "[" + std::to_string(id) + ",0,-1,99,0,[]]");
    }
    std::unique_ptr<MasterDataFile> file = MasterDataFile::fromText(data.toJson());
    ASSERT_TRUE(file && file->isValid());
    std::unique_ptr<TownVoiceManager> quiet = std::make_unique<TownVoiceManager>(*file, gm());
    TownVoiceManager* shipped = gm()->townVoiceManager;
    gm()->townVoiceManager = quiet.get();
    ASSERT_EQ(quiet->getRandomTownVoiceData(), nullptr);
    town = enterTown();
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->getVoiceField(), nullptr);
    EXPECT_EQ(town->getVoiceLabel(), nullptr);
    EXPECT_FLOAT_EQ(town->getPremiumShopButton()->getPositionY(), premiumY);
    leaveTown();
    gm()->townVoiceManager = shipped;
}

// On a screen narrower than the bubble's text the text keeps 10 inside the visible width and
// the update mark moves 20 in.
TEST_F(TownTest, ANarrowScreenNarrowsTheVoiceText) {
    finishTutorial();
    TownScene* town = enterTown();
    ASSERT_NE(town, nullptr);
    struct Case {
        float width;
        float textWidth;
        float markShift;
    } cases[] = {{640.f, 625.f, 0.f}, {600.f, 590.f, -20.f}};
    const engine::Size screen = Game::SCREEN_SIZE;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Game::SCREEN_SIZE = engine::Size(c.width, screen.height);
        town->createTownVoice("{Fair} in town", true);
        Game::SCREEN_SIZE = screen;
        EXPECT_FLOAT_EQ(town->getVoiceLabel()->getDimensions().width, c.textWidth);
        EXPECT_FLOAT_EQ(town->getVoiceMark()->getPositionX(),
                        town->getVoiceField()->getPositionX() + 240.f + c.markShift);
        EXPECT_EQ(town->getVoiceLabel()->getString(), "Fair in town") << "the marks are taken out";
    }
}
