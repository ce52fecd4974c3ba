#include <map>
#include <string>
#include <vector>

#include "engine/plugins/DesktopGameServices.h"
#include "engine/plugins/PluginSuite.h"
#include "game/lifecycle/LifecycleFixture.h"
#include "model/managers/GameManager.h"
#include "model/managers/ItemManager.h"
#include "services/DataStorageListener.h"

using testsupport::JvmTestEnvironment;

namespace {

class Outcomes : public DataStorageListener {
public:
    void onDataLoaded(bool success, const std::string& text) override { loaded.push_back({success, text}); }
    void onDataSaved(bool success, const std::string& text) override { saved.push_back({success, text}); }
    std::vector<std::pair<bool, std::string>> loaded, saved;
};

using Entries = std::map<std::string, engine::KeyValueStore::Entry>;

Entries storeEntries() {
    Entries out;
    for (const auto& entry : engine::KeyValueStore::getInstance().getAllEntries()) out[entry.key] = entry;
    return out;
}

// Keys the clock and the save step rewrite on their own; their values move with time.
bool movesWithTime(const std::string& key) {
    return key == "KEY_TIMESTAMP" || key == "KEY_TIMEZONE" || key == "KEY_LAST_SAVE_TIME";
}

}  // namespace

// The whole game with the desktop game-services plug-in signed in over a folder of this test.
class CloudRoundTripTest : public LifecycleTest {
protected:
    void SetUp() override {
        LifecycleTest::SetUp();
        auto plugin = std::make_unique<engine::DesktopGameServices>(store_->root() + "/plugins");
        services_ = plugin.get();
        engine::PluginSuite::getInstance().setGameServices(std::move(plugin));
    }
    void TearDown() override {
        DataManager::getInstance()->setDataStorageListener(nullptr);
        services_->waitIdle();
        engine::MainThreadQueue::getInstance().drain();
        DataManager::getInstance()->resetForTest();
        engine::PluginSuite::getInstance().setGameServices(nullptr);
        LifecycleTest::TearDown();
    }
    bool await(const std::function<bool()>& done) {
        return JvmTestEnvironment::drainUntil([&] {
            services_->waitIdle();
            return done();
        });
    }
    engine::DesktopGameServices* services_ = nullptr;
};

// Saved to the cloud, played on, restored and rebuilt through Game::reloadData: every stored
// text is back byte for byte, the rebuilt game holds the saved progress, and the next save of
// the rebuilt game writes the restored values, not the ones played after the cloud save.
TEST_F(CloudRoundTripTest, ARestoreBringsBackEveryStoredTextAndTheRebuiltGameKeepsIt) {
    JvmTestEnvironment::setJavaClock(localTime(10, 0));
    launchToUi();
    Game* game = Game::getInstance();
    Game::getInstance()->signInGameCenter();
    services_->waitIdle();
    ASSERT_TRUE(game->isSignedInGameCenter());
    GameManager* gm = game->getGameManager();
    gm->setTutorialIndex(GameConstant::TUTORIAL_INDEX_FINISHED);
    gm->addCoin(4321);
    gm->addPoint(9);
    gm->itemManager->addItemQuantity(1, 3, true);
    gm->saveData();
    const int savedCoin = gm->getCoin();
    const int savedPoint = gm->getPoint();
    engine::KeyValueStore::getInstance().setFloat("KEY_AUDIO_BGM_VOLUME", 0.25f);
    engine::KeyValueStore::getInstance().flush();

    Outcomes outcomes;
    DataManager* data = DataManager::getInstance();
    data->setDataStorageListener(&outcomes);
    data->saveToCloud();
    ASSERT_TRUE(await([&] { return !outcomes.saved.empty(); }));
    ASSERT_TRUE(outcomes.saved[0].first) << outcomes.saved[0].second;
    const Entries atSave = storeEntries();

    // Played on after the cloud save, and a key that did not exist then.
    JvmTestEnvironment::setJavaClock(localTime(11, 0));
    gm->addCoin(999);
    gm->addPoint(40);
    gm->itemManager->addItemQuantity(1, 5, true);
    gm->saveData();
    data->saveData("KEY_TUTORIAL_MSG_HAS_READ_3", true, true);
    engine::KeyValueStore::getInstance().setFloat("KEY_AUDIO_BGM_VOLUME", 0.75f);
    engine::KeyValueStore::getInstance().flush();
    ASSERT_NE(storeEntries().at("KEY_COIN").text, atSave.at("KEY_COIN").text);

    data->loadFromCloud(0);
    ASSERT_TRUE(await([&] { return !outcomes.loaded.empty(); }));
    ASSERT_TRUE(outcomes.loaded[0].first) << outcomes.loaded[0].second;
    EXPECT_EQ(outcomes.loaded[0].second, outcomes.saved[0].second) << "the restore reports the save's code";
    game->reloadData();

    const Entries restored = storeEntries();
    for (const auto& [key, entry] : atSave) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(restored.count(key)) << "a saved key is missing after the restore";
        if (entry.type == engine::KeyValueStore::Type::Text) {
            if (!movesWithTime(key)) {
                EXPECT_EQ(restored.at(key), entry) << "the restored text differs";
            }
        } else {
            // Native values are device settings; the cloud copy carries them but the restore
            // leaves the device's own, with their type.
            EXPECT_EQ(restored.at(key).type, entry.type);
        }
    }
    EXPECT_EQ(restored.at("KEY_AUDIO_BGM_VOLUME").type, engine::KeyValueStore::Type::Float);
    EXPECT_EQ(restored.count("KEY_TUTORIAL_MSG_HAS_READ_3"), 1u) << "keys the save lacked keep their values";

    GameManager* rebuilt = game->getGameManager();
    ASSERT_NE(rebuilt, gm);
    EXPECT_EQ(rebuilt->getCoin(), savedCoin);
    EXPECT_EQ(rebuilt->getPoint(), savedPoint);
    EXPECT_EQ(rebuilt->getTutorialIndex(), GameConstant::TUTORIAL_INDEX_FINISHED);

    // The next save comes from the rebuilt game: the old one's later progress does not return.
    rebuilt->addCoin(1);
    engine::Application::getInstance()->enterBackground();
    engine::Application::getInstance()->enterForeground();
    EXPECT_EQ(data->loadData("KEY_COIN", -1, true), savedCoin + 1);
    EXPECT_EQ(data->loadData("KEY_POINT", -1, true), savedPoint);
    EXPECT_EQ(storeEntries().at("KEY_ITEM_DATA"), atSave.at("KEY_ITEM_DATA"));
}
