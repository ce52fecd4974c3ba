// The recipe page: hints through the video, the answer's quick cook, the book filter, the jump
// areas and the three tutorials.
#include <cstdio>

#include "RecipePageFixture.h"
#include "engine/scene/Label.h"
#include "model/data/BookData.h"
#include "model/data/ItemData.h"
#include "model/managers/AchievementManager.h"
#include "model/managers/BookManager.h"
#include "model/objects/Achievement.h"
#include "model/objects/Book.h"
#include "ui/pages/kitchen/UIHintPage.h"
#include "ui/pages/kitchen/UIRecipePage.h"
#include "ui/pages/kitchen/UIRecipeSelectPage.h"
#include "ui/pages/rewards/UIBirdMovieRewardPage.h"
#include "ui/widgets/SwipeBtnImage.h"

// Drives the recipe page from a hint button to its answer and on to quick cook, and checks the
// stored flags, callbacks and achievement on the way. A hint without a stored flag first opens a
// video offer; the reward stores the flag and opens the answer, and from then on a tap opens the
// answer directly. The quick cook test writes the flag itself, while the video tests wait for an
// ad to be ready before they open the page. The last two tests call adjustHint() directly, which
// swaps the brackets around clues.
TEST_F(RecipePageTest, AFirstHintGoesThroughTheVideoAndIsStoredAtOnceEvenInTheTutorial) {
    AdsManager* ads = AdsManager::getInstance();
    ASSERT_TRUE(runUntil([ads] { return ads->isVideoReady(); })) << "no video got ready";
    buyBooks({1});
    ASSERT_NE(game()->getTutorialIndex(), 2);
    openRecipes();
    tap(page_->getTutorialTapButton());
    tap(page_->getTutorialTapButton());  // the book tutorial ends on the close pointer; book 1 selected
    ASSERT_FALSE(page_->getList(0).empty());
    const int id = page_->getList(0)[0]->getProductData()->getIndex();
    EXPECT_EQ(hintButtonOf(0, 0)->getNormalTextureName(), "icon_hint.png");

    tap(hintButtonOf(0, 0));
    ASSERT_EQ(videoPages().size(), 1u);
    settle();
    tap(buttons(videoPages()[0], "btn_ad_movie_hint_off.png").at(0));
    // The flag is up from the tap until the ad reports back, so the wait below covers the time in
    // between.
    EXPECT_TRUE(Game::getInstance()->isShowingRewardAd);
    ASSERT_TRUE(runUntil([&] { return page_->getHintPage() != nullptr; })) << "the reward never came";
    EXPECT_FALSE(Game::getInstance()->isShowingRewardAd);
    EXPECT_EQ(ads->getAdsVideoListener(), nullptr);
    EXPECT_TRUE(DataManager::getInstance()->loadData(hintKey(id), false, true)) << "stored at once";
    EXPECT_EQ(hintButtonOf(0, 0)->getNormalTextureName(), "icon_hint_check.png");
    clock.step(2);
    EXPECT_TRUE(videoPages().empty()) << "the offer went at the end of its frame";

    // A second tap opens the answer straight away, in either tab.
    settle();
    tap(buttons(page_->getHintPage(), "btn_close_off.png").at(0));
    settle();
    EXPECT_EQ(page_->getHintPage(), nullptr);
    tap(page_->getTabButton(1));
    ASSERT_NE(page_->getTableView(1), nullptr);
    ASSERT_FALSE(page_->getList(1).empty());
    EXPECT_EQ(page_->getList(1)[0]->getProductData()->getIndex(), id);
    EXPECT_EQ(hintButtonOf(1, 0)->getNormalTextureName(), "icon_hint_check.png");
    tap(hintButtonOf(1, 0));
    EXPECT_TRUE(videoPages().empty());
    EXPECT_NE(page_->getHintPage(), nullptr);

    // The page comes off the scene before the reload, but the fixture's reference keeps it alive
    // until TearDown().
    takeOff();
    Game::getInstance()->reloadData();
    clock.step(2);
    EXPECT_TRUE(DataManager::getInstance()->loadData(hintKey(id), false, true)) << "read back after a reload";
}

TEST_F(RecipePageTest, AVideoWithoutRewardStoresNothingAndTwoHintButtonsOpenOneOffer) {
    AdsManager* ads = AdsManager::getInstance();
    ASSERT_TRUE(runUntil([ads] { return ads->isVideoReady(); }));
    // Set only after a video is ready, so the failure meets an ad that was already loaded and the
    // offer can still start it.
    Jvm::setAdFailure("anythink", true);
    buyBooks({1});
    endGameTutorial();
    openRecipes();
    ASSERT_GE(page_->getList(0).size(), 2u);
    const int first = page_->getList(0)[0]->getProductData()->getIndex();
    const int second = page_->getList(0)[1]->getProductData()->getIndex();
    if (page_->getTutorialNode()) tap(page_->getTutorialTapButton());  // the scroll hint, once

    // Two rows are pressed by two fingers before either lifts, so both buttons could ask for an
    // offer and the second has to be turned down.
    const engine::Vec2 a = testsupport::TouchInjector::centreOf(hintButtonOf(0, 0));
    const engine::Vec2 b = testsupport::TouchInjector::centreOf(hintButtonOf(0, 1));
    touch.down(a, 0);
    touch.down(b, 1);
    touch.up(a, 0);
    touch.up(b, 1);
    clock.step(1);
    ASSERT_EQ(videoPages().size(), 1u) << "one offer, whatever the fingers";
    settle();
    tap(buttons(videoPages()[0], "btn_ad_movie_hint_off.png").at(0));
    // Without a reward no hint page appears to wait for, so the end of the ad is read from the
    // flag.
    ASSERT_TRUE(runUntil([&] { return !Game::getInstance()->isShowingRewardAd; })) << "the failure never came";
    EXPECT_EQ(ads->getAdsVideoListener(), nullptr);
    EXPECT_EQ(page_->getHintPage(), nullptr);
    for (int id : {first, second}) EXPECT_FALSE(DataManager::getInstance()->loadData(hintKey(id), false, true)) << id;
    // A failed video leaves the offer open, so it still has to be closed by its button.
    tap(buttons(videoPages()[0], "btn_close_off.png").at(0));
    settle();
    EXPECT_TRUE(videoPages().empty());
    EXPECT_EQ(page_->getVideoPage(), nullptr);
}

TEST_F(RecipePageTest, FiveQuickCooksFromAnswersUnlockTheAchievement) {
    buyBooks({1, 2});
    endGameTutorial();
    openRecipes();
    if (page_->getTutorialNode()) tap(page_->getTutorialTapButton());
    std::vector<int> cookable;
    for (Product* p : page_->getList(0)) {
        if (cookable.size() == 5) break;
        // Only recipes with an owned cook method count, as the answer is expected to offer quick
        // cook for each of the five.
        if (game()->isOwnedCookMethod(p->getProductData()->getCookMethodType())) cookable.push_back(p->getProductData()->getIndex());
    }
    ASSERT_EQ(cookable.size(), 5u);
    Achievement* achievement = game()->achievementManager->getAchievement(37);
    ASSERT_NE(achievement, nullptr);
    EXPECT_FALSE(achievement->isUnlocked());
    for (int id : cookable) {
        // The stored flag makes the callback open the answer without a video, and calling it
        // directly avoids scrolling to the row.
        DataManager::getInstance()->saveData(hintKey(id), true, true);
        ownIngredientsOf(id, 1);
        page_->hintBtnCallback(id);
        settle();
        ASSERT_NE(page_->getHintPage(), nullptr);
        auto quick = buttons(page_->getHintPage(), "btn_quick_cook.png");
        ASSERT_EQ(quick.size(), 1u) << id;
        tap(quick[0]);
        clock.step(1);
        EXPECT_EQ(page_->getHintPage(), nullptr);
    }
    // created_ is filled by the page's create callback, so this checks both the ids and their
    // order.
    EXPECT_EQ(created_, cookable);
    EXPECT_EQ(game()->getRecipeHintCreateCount(), 5);
    EXPECT_TRUE(achievement->isUnlocked());
}

TEST(RecipeHintClues, BracesOfNeverOwnedIngredientsTurnGrey) {
    // neverOwned holds the clue texts to look for, in any order. A pair of braces turns to angle
    // brackets when its text contains one of them; an empty entry is contained in everything, so
    // it turns both {a} and {b}.
    struct Case {
        const char* what;
        const char* hint;
        std::vector<std::string> neverOwned;
        const char* shown;
    } cases[] = {
        {"all owned: every clue stays red", "[Mix] {fresh Egg} with {fresh Milk}.", {}, "[Mix] {fresh Egg} with {fresh Milk}."},
        {"a never-owned one turns grey", "[Mix] {fresh Egg} with {fresh Milk}.", {"fresh Milk"}, "[Mix] {fresh Egg} with <fresh Milk>."},
        {"two never owned", "{a} {b} {c}", {"c", "a"}, "<a> {b} <c>"},
        {"an unclosed brace stops the scan", "{a} {b and c", {"b", "a"}, "<a> {b and c"},
        {"a close before the open is text", "} {a}", {"a"}, "} <a>"},
        {"an empty clue counts as contained", "{a} and {b}", {""}, "<a> and <b>"},
        {"no braces", "Mix it all.", {"a"}, "Mix it all."},
    };
    for (const Case& c : cases) EXPECT_EQ(UIRecipePage::adjustHint(c.hint, c.neverOwned), c.shown) << c.what;
}

TEST_F(RecipePageTest, TheShippedHintsGreyExactlyTheNeverOwnedClue) {
    Product* product = game()->productManager->getProduct(6);
    const std::vector<int> recipe = product->getProductData()->getRecipeItemIdList();
    ASSERT_EQ(recipe.size(), 3u);
    const std::string hint = product->getProductData()->getRecipeHint();
    // The middle of three ingredients is greyed, so a mix-up with the first or last clue would
    // show.
    const std::string clue = game()->itemManager->getItem(recipe[1])->getItemData()->getHint();
    const std::string shown = UIRecipePage::adjustHint(hint, {clue});
    EXPECT_NE(shown.find("<" + clue + ">"), std::string::npos) << shown;
    // Three clues less the grey one leave two opening braces.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '{'), 2) << shown;
}
