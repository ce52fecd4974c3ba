#pragma once
// The recipe page opened as the HUD opens it.
#include "RecipePagesFixture.h"
#include "model/data/BookData.h"
#include "model/managers/BookManager.h"
#include "model/objects/Book.h"
#include "ui/pages/kitchen/UIRecipePage.h"
#include "ui/pages/kitchen/UIRecipeSelectPage.h"
#include "ui/pages/rewards/UIBirdMovieRewardPage.h"
#include "ui/widgets/SwipeBtnImage.h"
#include "widgets/SmartButton.h"

// The recipe page's book filter.
const GameConstant::BookSelectType kRecipe = GameConstant::BookSelectType(0);

// The stored flag of a hint unlocked by a video.
inline std::string hintKey(int id) { return "KEY_HINT_IS_WATCHED_VIDEO_" + std::to_string(id); }

class RecipePageTest : public RecipePagesTest {
protected:
    void SetUp() override {
        Jvm::setAdReady("anythink", true);
        RecipePagesTest::SetUp();
    }
    void TearDown() override {
        resetPage();
        RecipePagesTest::TearDown();
    }
    // Drops the kept page, as a rebuilt HUD does.
    void resetPage() {
        if (!page_) return;
        page_->removeFromParent();
        page_->release();
        page_ = nullptr;
        closed_ = 0;
    }
    BookManager* books() { return game()->bookManager; }
    void buyBooks(std::initializer_list<int> ids) {
        for (int id : ids) books()->buy(id);
    }
    // Opens the page as the header's recipe button does: made once and kept, refreshed,
    // on the scene at 3450, slid in from the top, then one of its tutorials.
    UIRecipePage* openRecipes() {
        if (!page_) {
            page_ = UIRecipePage::create([this] { ++closed_; }, [this](int id) { created_.push_back(id); });
            page_->retain();
            page_->setPosition(Game::SCREEN_CENTER);
        } else {
            page_->refresh(false, false);
        }
        const bool searchShown = DataManager::getInstance()->loadData("KEY_TUTORIAL_IS_SHOWN_SEARCH_RECIPE", false, true);
        if (!searchShown) {
            game()->setSelectAllBookRecipe(kRecipe, false);
            page_->refresh(false, false);
        }
        scene_->addChild(page_, 3450);
        page_->showFromTop(0.3f);
        settle(20);
        if (searchShown)
            page_->showScrollTutorial();
        else
            page_->showSearchBookTutorial();
        settle(5);
        return page_;
    }
    // The HUD takes the page off the scene (header button, footer tab) without freeing it.
    void takeOff() {
        page_->removeFromParentAndCleanup(false);
        clock.step(1);
    }
    void endGameTutorial() { game()->setTutorialIndex(GameConstant::TutorialIndex(2)); }
    engine::ui::Button* hintButtonOf(int tab, ssize_t row) {
        engine::TableViewCell* cell = page_->getTableView(tab)->cellAtIndex(row);
        engine::Node* node = cell ? cell->getChildByTag(1) : nullptr;
        return node ? dynamic_cast<engine::ui::Button*>(node->getChildByTag(2)) : nullptr;
    }
    std::vector<UIBirdMovieRewardPage*> videoPages() {
        std::vector<UIBirdMovieRewardPage*> out;
        for (engine::Node* c : page_->getChildren())
            if (auto* p = dynamic_cast<UIBirdMovieRewardPage*>(c)) out.push_back(p);
        return out;
    }
    size_t tutorialNodesOnScene() {
        size_t n = 0;
        for (engine::Node* c : scene_->getChildren()) n += c->getLocalZOrder() == 3600 ? 1 : 0;
        return n;
    }

    UIRecipePage* page_ = nullptr;
    int closed_ = 0;
    std::vector<int> created_;
};

