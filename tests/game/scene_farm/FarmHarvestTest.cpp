#include <cmath>
#include <vector>

#include "FarmFixture.h"
#include "engine/scene/SpriteFrameCache.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ShopDesignManager.h"
#include "ui/pages/kitchen/UIItemPage.h"
#include "ui/widgets/NewIconImage.h"
#include "widgets/SmartButton.h"
#include "ui/widgets/MoveUpImage.h"

using engine::Vec2;

namespace {

const int kFlour = GameConstant::ITEM_TYPE_FLOUR;
const int kDairy = GameConstant::ITEM_TYPE_DAIRY_PRODUCTS;
const int kField = GameConstant::ITEM_TYPE_FIELD;
const int kSpice = GameConstant::ITEM_TYPE_SPICE;

// Points (from the farm picture's centre) inside one flour slot's area only, and inside the
// spice slots' shared area.
const Vec2 kFlourOnly[3] = {Vec2(330, 260), Vec2(480, 270), Vec2(600, 280)};
const Vec2 kSpiceSpot(280, -165);
const Vec2 kChickenSpot(-570, 215);
// Nothing to harvest here: between the field and the spice farm.
const Vec2 kEmptyGround(0, -165);

std::vector<MoveUpImage*> risingPictures(FarmScene* farm) {
    std::vector<MoveUpImage*> found;
    for (engine::Node* child : farm->getFarmLayer()->getChildren()) {
        if (auto* image = dynamic_cast<MoveUpImage*>(child)) found.push_back(image);
    }
    return found;
}

}  // namespace

class FarmHarvestTest : public FarmTest {
protected:
    void SetUp() override {
        FarmTest::SetUp();
        finishTutorial();
    }
    int harvests() const { return gm()->getFarmHarvestCount(); }
};

// One finger down on flour slot 0 and moved along the farm: the other slots of that farm come
// only once its 0.2 s have run out while the finger is still on them; another farm's slot is
// taken at once.
TEST_F(FarmHarvestTest, ASwipeHarvestsAFarmOnlyAsItsCooldownEndsAndOtherFarmsAtOnce) {
    growAll(3);
    FarmScene* farm = enterFarm();
    ASSERT_NE(farm, nullptr);
    lookAt(farm, Vec2(450, 100));
    const int before = harvests();

    touch.down(worldAt(farm, kFlourOnly[0]));
    EXPECT_FALSE(grown(kFlour, 0));
    EXPECT_FALSE(farm->getScrollView()->isTouchEnabled()) << "the gesture harvests instead of scrolling";
    touch.move(worldAt(farm, kFlourOnly[1]));
    EXPECT_TRUE(grown(kFlour, 1)) << "within the cooldown";
    touch.move(worldAt(farm, kSpiceSpot));
    EXPECT_FALSE(grown(kSpice, 2)) << "another farm is harvested at once";
    touch.move(worldAt(farm, kFlourOnly[1]));
    EXPECT_TRUE(grown(kFlour, 1));
    clock.advance(0.25f);
    touch.move(worldAt(farm, kFlourOnly[1]) + Vec2(0, 2));
    EXPECT_FALSE(grown(kFlour, 1));
    touch.move(worldAt(farm, kFlourOnly[2]));
    EXPECT_TRUE(grown(kFlour, 2));
    clock.advance(0.25f);
    touch.up(worldAt(farm, kFlourOnly[2]));
    EXPECT_FALSE(grown(kFlour, 2)) << "the release harvests too";
    EXPECT_EQ(harvests(), before + 4);
    EXPECT_TRUE(farm->getScrollView()->isTouchEnabled());
    EXPECT_FALSE(farm->getScrollView()->isSwallowTouches());
    EXPECT_GE(played("sfx_farm_other"), 4);
}

TEST_F(FarmHarvestTest, ASwipeFromEmptyGroundScrollsAndHarvestsNothing) {
    growAll(1);
    FarmScene* farm = enterFarm();
    const float x = farm->getScrollView()->getInnerContainerPosition().x;
    const int before = harvests();
    const Vec2 start = worldAt(farm, kEmptyGround);
    const Vec2 spice = worldAt(farm, kSpiceSpot);
    touch.down(start);
    for (int i = 1; i <= 10; ++i) {
        clock.step(1);
        touch.move(start + (spice - start) * (i / 10.f));
    }
    touch.up(spice);
    EXPECT_GT(farm->getScrollView()->getInnerContainerPosition().x, x) << "the farm scrolled";
    EXPECT_EQ(harvests(), before);
    EXPECT_TRUE(grown(kSpice, 0));
}

// Any of the chickens takes the highest grown cow, and the highest chicken goes with it; the
// gained ingredients rise between the two.
TEST_F(FarmHarvestTest, AChickenTakesTheHighestCowAndTheHighestChicken) {
    struct Case {
        int dairyLevel;
        bool chickenSound;
    } cases[] = {{1, false}, {2, true}, {3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dairyLevel);
        growFarms({1, c.dairyLevel, 1, 1, 1});
        FarmScene* farm = enterFarm();
        const int top = c.dairyLevel - 1;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(farm->getChickenArea(k)->isVisible(), k <= top);
            EXPECT_EQ(farm->getChickenPicture(k)->isVisible(), k <= top);
        }
        lookAt(farm, kChickenSpot);
        const int chickenSounds = played("sfx_farm_animal_chicken");
        const float cowX = farm->getSlotArea(kDairy, top)->getPositionX();
        const float chickenX = farm->getChickenArea(top)->getPositionX();
        touch.tap(worldAt(farm, kChickenSpot));
        EXPECT_FALSE(grown(kDairy, top));
        for (int k = 0; k < top; ++k) EXPECT_TRUE(grown(kDairy, k));
        EXPECT_FALSE(farm->getChickenArea(top)->isVisible());
        for (int k = 0; k < top; ++k) EXPECT_TRUE(farm->getChickenArea(k)->isVisible());
        EXPECT_EQ(played("sfx_farm_animal_chicken") > chickenSounds, c.chickenSound);
        std::vector<MoveUpImage*> rising = risingPictures(farm);
        ASSERT_FALSE(rising.empty());
        EXPECT_EQ(rising.front()->getPositionX(), std::trunc((std::trunc(cowX) + chickenX) / 2));
        leave();
    }
}

// For 0.4 s the harvested picture still hops, but its area went at once: the same place taken
// again harvests nothing and scrolls; field slots 0 and 1 share one place, slot 1 first.
TEST_F(FarmHarvestTest, AHarvestedSlotCannotBeTakenTwiceAndSharedPlacesGoHighestFirst) {
    growFarms({1, 1, 2, 1, 1});
    FarmScene* farm = enterFarm();
    lookAt(farm, kSpiceSpot);
    const int before = harvests();
    touch.tap(worldAt(farm, kSpiceSpot));
    ASSERT_EQ(harvests(), before + 1);
    clock.advance(0.3f);
    EXPECT_TRUE(farm->getSlotPicture(kSpice, 0)->isVisible()) << "still hopping";
    EXPECT_FALSE(farm->getSlotArea(kSpice, 0)->isVisible());
    touch.down(worldAt(farm, kSpiceSpot));
    EXPECT_TRUE(farm->getScrollView()->isTouchEnabled()) << "no hit: the touch is the scroll view's";
    touch.up(worldAt(farm, kSpiceSpot));
    EXPECT_EQ(harvests(), before + 1);
    clock.advance(0.2f);
    EXPECT_FALSE(farm->getSlotPicture(kSpice, 0)->isVisible());
    EXPECT_EQ(farm->getSlotPicture(kSpice, 0)->getOpacity(), 255) << "whole again when it grows";

    bringIntoView(farm, farm->getSlotArea(kField, 0));
    touch.tap(centreOf(farm->getSlotArea(kField, 0)));
    EXPECT_TRUE(grown(kField, 0));
    EXPECT_FALSE(grown(kField, 1));
    clock.advance(0.25f);
    touch.tap(centreOf(farm->getSlotArea(kField, 0)));
    EXPECT_FALSE(grown(kField, 0));
}

// A touch that ends as cancelled (the system, a fade, the ad break pushed over the farm) gives
// the farm its scrolling back.
TEST_F(FarmHarvestTest, ACancelledHarvestTouchLeavesScrollingOn) {
    struct Case {
        const char* name;
        bool pushScene;
    } cases[] = {{"cancelled by the system", false}, {"a scene pushed over the farm", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        growAll(1);
        FarmScene* farm = enterFarm();
        lookAt(farm, kSpiceSpot);
        touch.down(worldAt(farm, kSpiceSpot));
        ASSERT_FALSE(farm->getScrollView()->isTouchEnabled());
        engine::Director* director = engine::Director::getInstance();
        if (c.pushScene) {
            director->pushScene(engine::Scene::create());
            clock.step(2);
            touch.up(worldAt(farm, kSpiceSpot));
            director->popScene();
            clock.step(2);
        } else {
            touch.cancel(worldAt(farm, kSpiceSpot));
        }
        EXPECT_TRUE(farm->getScrollView()->isTouchEnabled());
        const float x = farm->getScrollView()->getInnerContainerPosition().x;
        const Vec2 start = worldAt(farm, kEmptyGround);
        touch.down(start);
        for (int i = 1; i <= 5; ++i) touch.move(start + Vec2(-20.f * i, 0));
        touch.up(start + Vec2(-100, 0));
        EXPECT_LT(farm->getScrollView()->getInnerContainerPosition().x, x) << "the farm scrolls again";
        leave();
    }
}

// After the tutorial a slot that grows while the farm is open shows at once (a cow with its
// chicken); before it, it shows when the farm is next built. Once the farm is left, growth
// reaches nothing of it.
TEST_F(FarmHarvestTest, GrowthWhileOpenShowsOnlyAfterTheTutorialAndReachesNoFreedFarm) {
    struct Case {
        bool finished;
    } cases[] = {{true}, {false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finished ? "tutorial finished" : "tutorial running");
        gm()->setTutorialIndex(c.finished ? GameConstant::TUTORIAL_INDEX_FINISHED : GameConstant::TUTORIAL_INDEX_RUNNING);
        while (ui()->isShowingDailyBonus()) ui()->stampCloseBtnCallback();
        growAll(1);
        gm()->farmHarvest(GameConstant::ITEM_TYPE_DAIRY_PRODUCTS, 0);
        FarmScene* farm = enterFarm();
        ASSERT_NE(farm, nullptr);
        ASSERT_FALSE(farm->getSlotArea(kDairy, 0)->isVisible());
        ASSERT_FALSE(farm->getChickenArea(0)->isVisible());
        gm()->refreshTimer(3600);
        clock.step(2);
        EXPECT_TRUE(grown(kDairy, 0));
        EXPECT_EQ(farm->getSlotArea(kDairy, 0)->isVisible(), c.finished);
        EXPECT_EQ(farm->getSlotPicture(kDairy, 0)->isVisible(), c.finished);
        EXPECT_EQ(farm->getChickenArea(0)->isVisible(), c.finished);
        EXPECT_EQ(farm->getChickenPicture(0)->isVisible(), c.finished);
        leave();
        gm()->farmHarvest(GameConstant::ITEM_TYPE_DAIRY_PRODUCTS, 0);
        gm()->refreshTimer(3600);
        gm()->update(1.f / 60);  // the farm is gone: nothing may reach it
        EXPECT_TRUE(grown(kDairy, 0));
        farm = enterFarm();
        EXPECT_TRUE(farm->getSlotArea(kDairy, 0)->isVisible()) << "a new farm shows what grew meanwhile";
        leave();
    }
}

// The background's variant sheets: a decoration of place 9 picks its variant; the other
// variants' sheets go, and entering again with the loaded variant changes nothing.
TEST_F(FarmHarvestTest, TheBackgroundSheetsFollowTheChosenVariant) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    auto sheet = [](const std::string& suffix, int n) {
        return "artworks/Game/plist/ui_farm_bg" + suffix + "-" + std::to_string(n) + ".plist";
    };
    struct Case {
        int design;  // the place-9 decoration chosen (1, the default, has no suffix)
        std::string suffix;
        bool sunsetFilter;
    } cases[] = {{1, "", false}, {3, "_sunset", true}, {4, "_night", false}, {4, "_night", false}, {1, "", false}};
    const std::string variants[] = {"", "_sunset", "_night"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        gm()->shopDesignManager->buy(c.design);
        gm()->shopDesignManager->setSelect(c.design, true);
        FarmScene* farm = enterFarm();
        ASSERT_NE(farm, nullptr);
        for (const std::string& v : variants) {
            for (int n = 1; n <= 2; ++n) EXPECT_EQ(cache.isSpriteFramesWithFileLoaded(sheet(v, n)), v == c.suffix) << v << n;
        }
        int filters = 0;
        for (engine::Node* child : farm->getFarmLayer()->getChildren()) {
            filters += child->getLocalZOrder() == FarmScene::Z_SUNSET_FILTER && dynamic_cast<engine::Sprite*>(child) != nullptr;
        }
        EXPECT_EQ(filters, c.sunsetFilter ? 1 : 0);
        leave();
    }
}

// The ingredient-list button opens one list, also under two fingers; its close refreshes the
// new badge, which a harvest of new ingredients raised.
TEST_F(FarmHarvestTest, TheIngredientListOpensOnceAndItsCloseRefreshesTheBadge) {
    growAll(1);
    FarmScene* farm = enterFarm();
    ASSERT_NE(farm, nullptr);
    lookAt(farm, kSpiceSpot);
    touch.tap(worldAt(farm, kSpiceSpot));
    EXPECT_TRUE(farm->getNewIcon()->isVisible()) << "the harvest brought new ingredients";
    const Vec2 button = centreOf(farm->getItemListButton());
    touch.down(button, 0);
    touch.down(button, 1);
    touch.up(button, 0);
    touch.up(button, 1);
    clock.advance(0.4f);
    UIItemPage* page = farm->getItemPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getParent(), farm);
    EXPECT_EQ(page->getLocalZOrder(), FarmScene::Z_PAGE);
    int lists = 0;
    for (engine::Node* child : farm->getChildren()) lists += dynamic_cast<UIItemPage*>(child) != nullptr;
    EXPECT_EQ(lists, 1);
    for (int id = 1; id <= 137; ++id) gm()->itemManager->setIsNew(id, false);  // the list was read
    farm->itemPageCloseBtnCallback();
    EXPECT_EQ(farm->getItemPage(), nullptr);
    EXPECT_FALSE(farm->getNewIcon()->isVisible());
    farm->itemPageCloseBtnCallback();  // nothing open: nothing
}

// The whole height of the farm picture fills the view, which starts in the middle; the arrows
// show the ways still open; trees and level marks follow the farms' levels.
TEST_F(FarmHarvestTest, TheViewFitsThePictureStartsInTheMiddleAndTheArrowsShowTheWays) {
    struct Case {
        int level;
    } cases[] = {{1}, {2}, {3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        growAll(c.level);
        FarmScene* farm = enterFarm();
        ASSERT_NE(farm, nullptr);
        engine::ui::ScrollView* view = farm->getScrollView();
        EXPECT_EQ(view->getInnerContainerSize().width, 1600.f);
        EXPECT_FLOAT_EQ(view->getContentSize().height, 1136.f);
        EXPECT_FLOAT_EQ(view->getContentSize().height * view->getScaleY(),
                        Game::SCREEN_SIZE.height - gm()->getUIHeaderHeight() - Game::SCREEN_SAFE_BOTTOM);
        EXPECT_NEAR(view->getScrolledPercentHorizontal(), 50.f, 0.01f);
        struct Way {
            float percent;
            bool left, right;
        } ways[] = {{50, true, true}, {0, false, true}, {100, true, false}};
        for (const Way& w : ways) {
            view->jumpToPercentHorizontal(w.percent);
            clock.step(1);
            EXPECT_EQ(farm->getLeftArrow()->isVisible(), w.left) << w.percent;
            EXPECT_EQ(farm->getRightArrow()->isVisible(), w.right) << w.percent;
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(farm->getTreePicture(k)->isVisible(), k < c.level);
            EXPECT_EQ(farm->getTrackPicture(k)->isVisible(), k < c.level);
            for (int t = 0; t < GameConstant::ITEM_TYPE_COUNT; ++t) {
                EXPECT_EQ(farm->getSlotArea(t, k)->isVisible(), k < c.level);
                EXPECT_EQ(farm->getSlotPicture(t, k)->isVisible(), k < c.level);
                // The area covers its picture at rest (the picture breathes).
                EXPECT_EQ(farm->getSlotArea(t, k)->getBoundingBox().size, farm->getSlotPicture(t, k)->getContentSize());
            }
        }
        leave();
    }
}
