#include "ServicesFixture.h"
#include "engine/java/JavaStoreBridge.h"
#include "engine/plugins/DesktopGameServices.h"
#include "engine/plugins/PluginSuite.h"
#include "support/MainThreadWait.h"

namespace {

class Forwarder : public engine::GameServicesListener {
public:
    void onSaveGameData(bool success, const std::string& error) override {
        DataManager::getInstance()->onCloudSaved(success, error);
    }
    void onLoadGameData(const engine::SavedGame* saved, const std::string& error) override {
        if (!error.empty()) DataManager::getInstance()->onCloudLoaded(false, error);
        else if (saved) DataManager::getInstance()->onCloudData(saved->name, saved->data);
        else DataManager::getInstance()->onCloudLoaded(true, "");
    }
};

class Listener : public DataStorageListener {
public:
    void onDataLoaded(bool ok, const std::string& text) override { loaded = (ok ? "ok " : "failed ") + text; }
    void onDataSaved(bool ok, const std::string& text) override { saved = (ok ? "ok " : "failed ") + text; }
    std::string loaded, saved;
};

}  // namespace

// The default path of a save: the Java side's dump of the store, then the engine's
// game-services plug-in.
TEST_F(ServicesTest, CloudSaveUsesTheJavaDumpAndThePluginSuite) {
    ASSERT_TRUE(engine::JavaStoreBridge::setDumpProvider([] { return engine::KeyValueStore::getInstance().toJsonString(); }));
    Forwarder forwarder;
    auto plugin = std::make_unique<engine::DesktopGameServices>(fresh_->root() + "/plugin");
    // The suite takes ownership below, so this raw pointer is fetched before the move and is valid
    // only until setGameServices(nullptr).
    engine::DesktopGameServices* services = plugin.get();
    services->init(&forwarder);
    services->signIn(false);
    services->waitIdle();
    engine::PluginSuite::getInstance().setGameServices(std::move(plugin));
    data().setCloudTransport(nullptr, [services] { services->loadAllGameData(); });
    Listener listener;
    data().setDataStorageListener(&listener);

    data().saveData("KEY_COIN", 1234, true);
    data().saveToCloud();
    ASSERT_TRUE(testsupport::drainMainThreadUntil([&] { return !listener.saved.empty(); }));
    ASSERT_EQ(listener.saved.rfind("ok ", 0), 0u) << listener.saved;

    // Overwriting the coin locally makes the final 1234 proof that the loaded data replaced the
    // store.
    data().saveData("KEY_COIN", 1, true);
    data().loadFromCloud(0);
    ASSERT_TRUE(testsupport::drainMainThreadUntil([&] { return !listener.loaded.empty(); }));
    // substr(3) drops the "ok " prefix, so the load must report the same text as the save.
    EXPECT_EQ(listener.loaded, "ok " + listener.saved.substr(3));
    EXPECT_EQ(data().loadData("KEY_COIN", 0, true), 1234);

    // The plug-in holds a pointer to the local forwarder, so its work must end before either is
    // destroyed.
    services->waitIdle();
    engine::PluginSuite::getInstance().setGameServices(nullptr);
    engine::JavaStoreBridge::setDumpProvider(nullptr);
}
