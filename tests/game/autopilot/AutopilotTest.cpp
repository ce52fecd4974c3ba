// A new player's whole tutorial played by touches alone on the shipped game: the splash, the
// language, the opening story, the shop floor, the town's book shop and recipe page, the farm,
// the kitchen and the shop floor again, to the end of the tutorial and its save.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Autopilot.h"
#include "ads/AdsInterstitialListener.h"
#include "ads/AdsVideoListener.h"
#include "app/CommonListener.h"
#include "app/GameCenterListener.h"
#include "app/SocialShareListener.h"
#include "app/StoreReviewListener.h"
#include "app/UserConsentListener.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Placeholders.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "game/lifecycle/LifecycleFixture.h"
#include "model/data/BookData.h"
#include "model/data/ProductData.h"
#include "model/managers/BookManager.h"
#include "model/managers/GameManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/PremiumShopManager.h"
#include "model/managers/ProductManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/objects/Book.h"
#include "model/objects/Item.h"
#include "model/objects/PremiumEvent.h"
#include "model/objects/Product.h"
#include "support/GameManagerRebuild.h"
#include "support/GameSnapshot.h"
#include "ui/core/UIManager.h"
#include "ui/core/UITopFooterNode.h"
#include "ui/core/UITopHeaderNode.h"
#include "ui/core/UITutorialDialogNode.h"
#include "ui/pages/kitchen/UICookDevelopResultPage.h"
#include "ui/pages/kitchen/UIRecipePage.h"

using testsupport::JvmTestEnvironment;

namespace {

constexpr int kFirstProduct = 74;
constexpr int kFirstBook = 1;
// Frames a step may take: half a minute of play, several times what each needs.
constexpr int kStepFrames = 1800;

std::string scene() { return Autopilot::sceneName(); }
GameManager* gm() { return Game::getInstance()->getGameManager(); }
UIManager* hud() { return Game::getInstance()->getUIManager(); }

template <class T>
bool anyShown() {
    for (engine::Node* node : Autopilot::liveNodes()) {
        if (dynamic_cast<T*>(node) && Autopilot::isShown(node)) return true;
    }
    return false;
}

bool stocked(int shop, int productId) {
    const std::vector<int> stock = gm()->shopBranchManager->getInShockProductIndexList(shop);
    return std::find(stock.begin(), stock.end(), productId) != stock.end();
}

std::map<int, int> itemQuantities() {
    std::map<int, int> quantities;
    for (int id = 1; id <= ItemManager::ITEM_COUNT; ++id)
        quantities[id] = gm()->itemManager->getItem(id)->getQuantity();
    return quantities;
}

// Whether `listener` is null or one of the live nodes (compared by address only, so that a
// listener left behind by a freed node is never touched).
template <class L>
bool heldByLiveNode(L* listener, const std::vector<engine::Node*>& live) {
    if (!listener) return true;
    for (engine::Node* node : live) {
        if (dynamic_cast<L*>(node) == listener) return true;
    }
    return false;
}

}  // namespace

class AutopilotTest : public LifecycleTest {
protected:
    void SetUp() override {
        LifecycleTest::SetUp();
        // The pictures as the host finds them: the launch's relative "artworks" would look
        // below the test's own resource root.
        engine::FileUtils::getInstance().addSearchPath(testsupport::binDir() + "/assets/artworks");
        JvmTestEnvironment::setJavaClock(localTime(12, 0));
    }

    // Launches the game from the store as it stands and waits for the HUD.
    void launch() {
        launchToUi();
        // Premium events follow the wall clock; one running would add its notice to the
        // shop floor once the tutorial ends. Pinned to a day outside all of them.
        for (int n = 1; n <= 3; ++n) {
            if (PremiumEvent* event = gm()->premiumShopManager->getPremiumEvent(n))
                event->refresh(localTime(12, 0));
        }
    }

    // Kills the game and starts it again from its store, as a player who swipes it away does.
    void restart() {
        Game::getInstance()->resetForTest();
        engine::Director::getInstance()->reset();
        launch();
    }

    // One step of the path; false (with the failure recorded) when it was not reached.
    bool play(const std::string& step, const std::function<bool()>& reached) {
        if (pilot.playUntil(step, reached, kStepFrames)) return true;
        ADD_FAILURE() << pilot.failure();
        return false;
    }

    // The path from the running splash to the end of the tutorial. A new player passes the
    // language and the opening; `restartAfterTown` kills the game once the town sent the
    // player to the farm. False (with the stuck step reported) when a step was not reached.
    bool playTutorial(bool newPlayer, bool restartAfterTown) {
        if (newPlayer) {
            if (!play("splash", [] { return scene() == "SelectLanguageScene"; })) return false;
            if (!play("language", [] { return scene() == "OpeningScene"; })) return false;
            if (!play("the five opening messages", [] { return scene() == "MainScene"; }))
                return false;
        } else if (!play("splash", [] { return scene() == "MainScene"; })) {
            return false;
        }
        EXPECT_EQ(gm()->getTutorialIndex(), GameConstant::TUTORIAL_INDEX_RUNNING);

        if (!play("shop floor", [] { return scene() == "TownScene"; })) return false;

        if (!play("town: book shop, book 1",
                  [] { return gm()->bookManager->hasBought(kFirstBook); }))
            return false;
        bool recipeSeen = false;
        if (!play("town: the recipe page and its book tutorial", [&recipeSeen] {
                UIRecipePage* page = hud()->getRecipePage();
                if (page && Autopilot::isShown(page)) recipeSeen = true;
                return recipeSeen && !(page && Autopilot::isShown(page));
            })) {
            return false;
        }
        if (!play("town: on to the farm", [] { return scene() == "FarmScene"; })) return false;

        if (restartAfterTown) {
            restart();
            pilot.idle(1);
            return playTutorial(false, false);
        }

        const int harvestsBefore = gm()->getFarmHarvestCount();
        if (!play("farm: one harvest per farm", [] { return scene() == "CookScene"; }))
            return false;
        EXPECT_GE(gm()->getFarmHarvestCount() - harvestsBefore, GameConstant::ITEM_TYPE_COUNT);

        atKitchen = itemQuantities();
        Product* first = gm()->productManager->getProduct(kFirstProduct);
        if (!play("kitchen: picker and develop", [first] { return first->hasCooked(); }))
            return false;
        if (!play("kitchen: result", [] { return !anyShown<UICookDevelopResultPage>(); }))
            return false;
        if (!play("kitchen: produce tab, product 74", [] { return stocked(0, kFirstProduct); }))
            return false;
        if (!play("kitchen: back to the shop floor", [] { return scene() == "MainScene"; }))
            return false;

        if (!play("shop floor: the end of the tutorial and its save", [] {
                return gm()->getTutorialIndex() == GameConstant::TUTORIAL_INDEX_FINISHED &&
                       DataManager::getInstance()->loadData("KEY_TUTORIAL_INDEX", -1, true) == 2 &&
                       DataManager::getInstance()->loadData("KEY_LAST_SAVE_TIME", 0LL, true) > 0;
            })) {
            return false;
        }
        return true;
    }

    // What the finished tutorial leaves: the model as its steps imply, the store equal to the
    // live game, the HUD handed back and nothing left listening for a node that is gone.
    void checkFinishedTutorial(int startCoins) {
        GameManager* game = gm();
        EXPECT_EQ(DataManager::getInstance()->loadData("KEY_TUTORIAL_INDEX", -1, true), 2);
        EXPECT_TRUE(game->bookManager->hasBought(kFirstBook));
        Product* first = game->productManager->getProduct(kFirstProduct);
        EXPECT_TRUE(first->hasCooked());

        // Coins: the first book paid once, plus whatever the first sales brought in.
        const int bookPrice = game->bookManager->getBook(kFirstBook)->getBookData()->getPrice();
        const int sold = game->shopBranchManager->getSellCount(0);
        EXPECT_EQ(game->getCoin(),
                  startCoins - bookPrice + sold * game->getProductFinalPrice(kFirstProduct, 0));
        EXPECT_EQ(sold + static_cast<int>(stocked(0, kFirstProduct)), 1) << "one product 74 made";

        // Ingredients: the develop and the production each used the recipe's once.
        std::map<int, int> expected = atKitchen;
        for (int id : first->getProductData()->getRecipeItemIdList()) expected[id] -= 2;
        const std::map<int, int> now = itemQuantities();
        for (const auto& entry : expected)
            EXPECT_EQ(now.at(entry.first), entry.second) << "ingredient " << entry.first;

        // The store holds the live game: a game manager built from it equals it field by field.
        const std::vector<std::string> live = testsupport::snapshotGame(game);
        std::unique_ptr<UIManager> rebuiltUi;
        std::unique_ptr<GameManager> rebuilt;
        ASSERT_EQ(testsupport::rebuildGameManager(rebuiltUi, rebuilt), "");
        const std::vector<std::string> stored = testsupport::snapshotGame(rebuilt.get());
        rebuilt.reset();
        rebuiltUi.reset();
        ASSERT_EQ(stored.size(), live.size());
        for (size_t i = 0; i < live.size(); ++i) EXPECT_EQ(stored[i], live[i]);

        // The HUD is handed back once the last message has faded: bars and screen take
        // touches, no guide is left on screen.
        pilot.idle(60);
        UIManager* ui = hud();
        EXPECT_FALSE(Autopilot::isShown(ui->getTouchBlocker())) << "main touch still off";
        EXPECT_FALSE(Autopilot::isShown(ui->getFooter()->getFooterBlocker())) << "footer still off";
        EXPECT_TRUE(ui->getHeader()->isTouchEnabledAllButtons()) << "header still off";
        EXPECT_FALSE(ui->isFooterTutorialMode());
        EXPECT_FALSE(Autopilot::isShown(ui->getPointerNode())) << "pointer left";
        EXPECT_EQ(ui->getHighlight(), nullptr) << "pointer highlight left";
        EXPECT_FALSE(Autopilot::isShown(ui->getFooter()->getFinger())) << "footer finger left";
        EXPECT_FALSE(anyShown<UITutorialDialogNode>()) << "tutorial box left";

        // Nothing listens for a node that is gone or that no one can reach any more.
        const std::vector<engine::Node*> nodes = Autopilot::liveNodes();
        Game* app = Game::getInstance();
        EXPECT_TRUE(heldByLiveNode(app->getCommonListener(), nodes));
        EXPECT_TRUE(heldByLiveNode(app->getSocialShareListener(), nodes));
        EXPECT_TRUE(heldByLiveNode(app->getStoreReviewListener(), nodes));
        EXPECT_TRUE(heldByLiveNode(app->getGameCenterListener(), nodes));
        EXPECT_TRUE(heldByLiveNode(app->getUserConsentListener(), nodes));
        EXPECT_TRUE(heldByLiveNode(AdsManager::getInstance()->getAdsInterstitialListener(), nodes));
        EXPECT_TRUE(heldByLiveNode(AdsManager::getInstance()->getAdsVideoListener(), nodes));
        for (engine::EventListener* listener :
             engine::Director::getInstance()->getEventDispatcher()->getListeners()) {
            engine::Node* node = listener->getSceneGraphNode();
            if (!node) continue;
            EXPECT_NE(std::find(nodes.begin(), nodes.end(), node), nodes.end())
                << "a touch or key listener of a node outside the game's trees";
        }
    }

    // Plays the whole tutorial and checks what it leaves.
    void playAndCheck(bool restartAfterTown) {
        const size_t placeholdersBefore = engine::Placeholders::getInstance().madeNames().size();
        launch();
        const int startCoins = gm()->getCoin();
        const bool played = playTutorial(true, restartAfterTown);
        std::string path;
        for (const std::string& name : pilot.scenesSeen()) path += " " + name;
        std::printf("[autopilot] %d touches through%s\n", pilot.touchCount(), path.c_str());
        for (const std::string& line : pilot.notes()) std::printf("[autopilot] %s\n", line.c_str());
        if (!played || HasFailure()) return;
        checkFinishedTutorial(startCoins);

        // Every picture of the path comes from the shipped art: no placeholder was made.
        const std::vector<std::string>& made = engine::Placeholders::getInstance().madeNames();
        std::string missing;
        for (size_t i = placeholdersBefore; i < made.size(); ++i) missing += " " + made[i];
        EXPECT_EQ(missing, "") << "pictures drawn as placeholders on the tutorial's path";
    }

    Autopilot pilot{clock, touch};
    std::map<int, int> atKitchen;
};

TEST_F(AutopilotTest, ANewPlayerPlaysTheTutorialToItsEndByTouchesAlone) { playAndCheck(false); }

TEST_F(AutopilotTest, TheChinaReleasePlaysTheSameTutorial) {
    JvmTestEnvironment::setChinaRelease(true);
    playAndCheck(false);
}

// Nothing is saved before the tutorial ends but its stage: a restart after the town step
// begins again on the shop floor and the tutorial still ends with the book paid once.
TEST_F(AutopilotTest, ARestartAfterTheTownStepStartsAgainOnTheShopFloor) { playAndCheck(true); }

// A step whose frames run out is named with the scene it stuck in, for the log of a red run.
TEST_F(AutopilotTest, AStepThatRunsOutOfFramesNamesItselfAndItsScene) {
    launch();
    EXPECT_FALSE(pilot.playUntil(
        "a step never reached", [] { return false; }, 30));
    EXPECT_NE(pilot.failure().find("step \"a step never reached\" not reached within 30 frames"),
              std::string::npos)
        << pilot.failure();
    EXPECT_NE(pilot.failure().find("stuck in scene \"" + scene() + "\""), std::string::npos)
        << pilot.failure();
    EXPECT_FALSE(scene().empty());
    EXPECT_TRUE(pilot.playUntil(
        "reached at once", [] { return true; }, 0));
    EXPECT_TRUE(pilot.failure().empty());
}
