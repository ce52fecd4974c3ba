#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/plugins/DesktopGameServices.h"
#include "game/services/ServicesFixture.h"
#include "services/DataEncryptor.h"
#include "support/MainThreadWait.h"

namespace {

// Hands the plug-in's cloud results to DataManager on the plug-in's thread, as Game does.
class CloudForwarder : public engine::GameServicesListener {
public:
    void onSaveGameData(bool success, const std::string& error) override {
        DataManager::getInstance()->onCloudSaved(success, error);
    }
    void onLoadGameData(const engine::SavedGame* savedGame, const std::string& error) override {
        if (!error.empty()) DataManager::getInstance()->onCloudLoaded(false, error);
        else if (savedGame) DataManager::getInstance()->onCloudData(savedGame->name, savedGame->data);
        else DataManager::getInstance()->onCloudLoaded(true, "");
    }
};

struct Outcome {
    bool success;
    std::string text;
};

class Recorder : public DataStorageListener {
public:
    void onDataLoaded(bool success, const std::string& text) override { loaded.push_back({success, text}); }
    void onDataSaved(bool success, const std::string& text) override { saved.push_back({success, text}); }
    std::vector<Outcome> loaded, saved;
};

class CloudSaveTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        services_ = std::make_unique<engine::DesktopGameServices>(fresh_->root() + "/plugin");
        services_->init(&forwarder_);
        services_->signIn(false);
        services_->waitIdle();
        data().setCloudTransport(
            [this](const std::string& name, const std::string& bytes) {
                services_->saveGameData(name, bytes.data(), bytes.size());
            },
            [this] { services_->loadAllGameData(); });
        // The same JSON object the Java side relays from the store.
        data().setDumpFunction([] { return engine::KeyValueStore::getInstance().toJsonString(); });
        data().setDataStorageListener(&recorder_);
        quiet_ = engine::setLogQuiet(true);
    }
    void TearDown() override {
        services_->waitIdle();
        engine::MainThreadQueue::getInstance().drain();
        data().resetForTest();
        services_.reset();
        engine::setLogQuiet(quiet_);
        ServicesTest::TearDown();
    }

    bool waitSaved(size_t n) {
        return testsupport::drainMainThreadUntil([&] { return recorder_.saved.size() >= n; });
    }
    bool waitLoaded(size_t n) {
        return testsupport::drainMainThreadUntil([&] { return recorder_.loaded.size() >= n; });
    }
    void putBlob(const std::string& name, const std::string& blob) {
        services_->saveGameData(name, blob.data(), blob.size());
        services_->waitIdle();
        // That save answered as if DataManager had asked; drop the report it posted.
        engine::MainThreadQueue::getInstance().drain();
        recorder_.saved.clear();
    }
    std::string cipher(const std::string& text) {
        return DataEncryptor::getInstance()->encrypt(text, Settings::getInstance()->get("localSaveKey"));
    }

    CloudForwarder forwarder_;
    std::unique_ptr<engine::DesktopGameServices> services_;
    Recorder recorder_;
    bool quiet_ = false;
};

}  // namespace

TEST_F(CloudSaveTest, SaveThenLoadRestoresTheStoreAndReportsTheSameCode) {
    data().saveData("KEY_COIN", 2000, true);
    data().saveData("device_id", 42L, false);
    store().setInt("KEY_AUDIO_NATIVE", 3);

    data().saveToCloud();
    EXPECT_EQ(data().getCloudState(), 2);
    ASSERT_TRUE(waitSaved(1));
    ASSERT_TRUE(recorder_.saved[0].success) << recorder_.saved[0].text;
    const std::string code = recorder_.saved[0].text;
    EXPECT_EQ(code, std::to_string(std::stoi(code))) << "decimal without leading zeros";
    EXPECT_EQ(data().getCloudState(), 0);
    const std::string savedTime = store().getString("KEY_LAST_CLOUD_SAVE_TIME");
    EXPECT_FALSE(data().loadData("KEY_LAST_CLOUD_SAVE_TIME", "", true).empty());

    // Local changes after the save: a restore brings back the saved texts and leaves keys the
    // save lacks alone.
    data().saveData("KEY_COIN", 5, true);
    data().saveData("KEY_ONLY_LOCAL", "kept", false);
    store().deleteKey("KEY_CLOUD_CODE");
    store().setInt("KEY_AUDIO_NATIVE", 9);

    data().loadFromCloud(0);
    EXPECT_EQ(data().getCloudState(), 1);
    ASSERT_TRUE(waitLoaded(1));
    EXPECT_TRUE(recorder_.loaded[0].success) << recorder_.loaded[0].text;
    EXPECT_EQ(recorder_.loaded[0].text, code);
    EXPECT_EQ(data().getCloudState(), 0);
    EXPECT_EQ(data().getLoadStatus(), 1);
    EXPECT_EQ(data().loadData("KEY_COIN", 0, true), 2000);
    EXPECT_EQ(store().getString("device_id"), "42");
    EXPECT_EQ(store().getString("KEY_LAST_CLOUD_SAVE_TIME"), savedTime);
    EXPECT_EQ(data().loadData("KEY_CLOUD_CODE", "", true), code);
    EXPECT_EQ(store().getString("KEY_ONLY_LOCAL"), "kept");
    EXPECT_EQ(store().getInt("KEY_AUDIO_NATIVE", 0), 9) << "members that are not texts are not restored";
}

TEST_F(CloudSaveTest, RejectedBlobsCountAsNoSavedData) {
    const std::string time = "\"KEY_LAST_CLOUD_SAVE_TIME\":\"" + cipher("20240301120000") + "\"";
    const std::string code = "\"KEY_CLOUD_CODE\":\"" + cipher("77") + "\"";
    struct Case {
        const char* why;
        std::string name, blob;
    } cases[] = {
        {"not JSON", "CloudDataJsonString", "{\"KEY_X\":"},
        {"root is an array", "CloudDataJsonString", "[" + time + "]"},
        {"no save time", "CloudDataJsonString", "{" + code + ",\"KEY_X\":\"1\"}"},
        {"no cloud code", "CloudDataJsonString", "{" + time + ",\"KEY_X\":\"1\"}"},
        {"cloud code not a text", "CloudDataJsonString", "{" + time + ",\"KEY_CLOUD_CODE\":77,\"KEY_X\":\"1\"}"},
        {"another name only", "OtherGame", "{" + time + "," + code + ",\"KEY_X\":\"1\"}"},
    };
    for (const Case& c : cases) {
        testsupport::TempDir account;
        services_ = std::make_unique<engine::DesktopGameServices>(account.path());
        services_->init(&forwarder_);
        services_->signIn(false);
        services_->waitIdle();
        putBlob(c.name, c.blob);
        recorder_.loaded.clear();
        store().deleteKey("KEY_X");
        data().loadFromCloud(0);
        ASSERT_TRUE(waitLoaded(1)) << c.why;
        EXPECT_FALSE(recorder_.loaded[0].success) << c.why;
        EXPECT_EQ(recorder_.loaded[0].text, "TEXT_CLOUDSAVE_ERROR_NO_SAVED_DATA") << c.why;
        EXPECT_FALSE(store().hasKey("KEY_X")) << c.why << ": nothing is written";
        services_->waitIdle();
    }

    // An empty account, and a code that does not decipher (accepted, code 0).
    testsupport::TempDir empty;
    services_ = std::make_unique<engine::DesktopGameServices>(empty.path());
    services_->init(&forwarder_);
    services_->signIn(false);
    services_->waitIdle();
    recorder_.loaded.clear();
    data().loadFromCloud(0);
    ASSERT_TRUE(waitLoaded(1));
    EXPECT_EQ(recorder_.loaded[0].text, "TEXT_CLOUDSAVE_ERROR_NO_SAVED_DATA");

    putBlob("CloudDataJsonString", "{" + time + ",\"KEY_CLOUD_CODE\":\"garbage\",\"KEY_X\":\"1\"}");
    recorder_.loaded.clear();
    data().loadFromCloud(5);
    ASSERT_TRUE(waitLoaded(1));
    EXPECT_TRUE(recorder_.loaded[0].success);
    EXPECT_EQ(recorder_.loaded[0].text, "0");
    EXPECT_EQ(store().getString("KEY_X"), "1");
}

TEST_F(CloudSaveTest, RequestsWhileBusyAreDropped) {
    data().saveToCloud();
    data().saveToCloud();
    data().loadFromCloud(0);
    ASSERT_TRUE(waitSaved(1));
    services_->waitIdle();
    engine::MainThreadQueue::getInstance().drain();
    EXPECT_EQ(recorder_.saved.size(), 1u);
    EXPECT_TRUE(recorder_.loaded.empty());

    data().loadFromCloud(0);
    data().saveToCloud();
    data().loadFromCloud(0);
    ASSERT_TRUE(waitLoaded(1));
    services_->waitIdle();
    engine::MainThreadQueue::getInstance().drain();
    EXPECT_EQ(recorder_.loaded.size(), 1u);
    EXPECT_EQ(recorder_.saved.size(), 1u);
}

TEST_F(CloudSaveTest, FailuresReachTheListener) {
    // A dump that is not JSON: the two keys stay written locally.
    data().setDumpFunction([] { return std::string("not json"); });
    data().saveToCloud();
    ASSERT_TRUE(waitSaved(1));
    EXPECT_FALSE(recorder_.saved[0].success);
    EXPECT_EQ(recorder_.saved[0].text, "TEXT_CLOUDSAVE_ERROR_PARSE_FAILED");
    EXPECT_TRUE(store().hasKey("KEY_CLOUD_CODE"));
    EXPECT_EQ(data().getCloudState(), 0);

    // The plug-in's own error text is passed on unchanged.
    data().setDumpFunction([] { return engine::KeyValueStore::getInstance().toJsonString(); });
    services_->signOut();
    services_->waitIdle();
    data().saveToCloud();
    ASSERT_TRUE(waitSaved(2));
    EXPECT_FALSE(recorder_.saved[1].success);
    EXPECT_EQ(recorder_.saved[1].text, "not signed in");
    data().loadFromCloud(0);
    ASSERT_TRUE(waitLoaded(1));
    EXPECT_FALSE(recorder_.loaded[0].success);
    EXPECT_EQ(recorder_.loaded[0].text, "not signed in");
}

TEST_F(CloudSaveTest, OutcomeWithNoListenerStillRestores) {
    data().saveToCloud();
    ASSERT_TRUE(waitSaved(1));
    data().saveData("KEY_COIN", 3, true);
    const std::string afterSave = store().getString("KEY_COIN");
    data().setDataStorageListener(nullptr);
    store().deleteKey("KEY_LAST_CLOUD_SAVE_TIME");
    data().loadFromCloud(0);
    services_->waitIdle();
    ASSERT_TRUE(testsupport::drainMainThreadUntil([&] { return data().getCloudState() == 0; }));
    EXPECT_TRUE(store().hasKey("KEY_LAST_CLOUD_SAVE_TIME"));
    EXPECT_EQ(store().getString("KEY_COIN"), afterSave) << "KEY_COIN was not in the save";
    EXPECT_EQ(recorder_.loaded.size(), 0u);
}

// The China release's load reaches no plug-in: the load never ends, and every later save or
// load of the run is dropped without a report.
TEST_F(CloudSaveTest, LoadThatReachesNoPluginStaysLoading) {
    data().setCloudTransport(nullptr, [] {});
    data().loadFromCloud(0);
    services_->waitIdle();
    engine::MainThreadQueue::getInstance().drain();
    EXPECT_EQ(data().getCloudState(), 1);
    data().saveToCloud();
    data().loadFromCloud(0);
    services_->waitIdle();
    engine::MainThreadQueue::getInstance().drain();
    EXPECT_EQ(data().getCloudState(), 1);
    EXPECT_TRUE(recorder_.saved.empty());
    EXPECT_TRUE(recorder_.loaded.empty());
}

TEST_F(CloudSaveTest, LaterBlobsOfTheNameAreJudgedAgainAndAcceptedEntriesStayPending) {
    const std::string time = "\"KEY_LAST_CLOUD_SAVE_TIME\":\"" + cipher("20240301120000") + "\"";
    auto accepted = [&](const char* code, const char* key, const char* value) {
        return "{" + time + ",\"KEY_CLOUD_CODE\":\"" + cipher(code) + "\",\"" + key + "\":\"" + value + "\"}";
    };
    const std::string rejected = "{" + time + ",\"KEY_C\":\"c\"}";  // no cloud code
    struct Case {
        const char* why;
        std::vector<std::string> blobs;  // all named "CloudDataJsonString", in arrival order
        bool success;
        std::string text;
        std::vector<std::pair<std::string, std::string>> storedAfter;
    } cases[] = {
        {"accepted, then rejected", {accepted("11", "KEY_A", "a"), rejected}, false,
         "TEXT_CLOUDSAVE_ERROR_NO_SAVED_DATA", {{"KEY_A", "a"}, {"KEY_C", ""}}},
        {"rejected, then accepted", {rejected, accepted("22", "KEY_B", "b")}, true, "22",
         {{"KEY_B", "b"}, {"KEY_C", ""}}},
        {"two accepted: the later code, entries in arrival order",
         {accepted("11", "KEY_A", "first"), accepted("22", "KEY_A", "second")}, true, "22",
         {{"KEY_A", "second"}}},
    };
    for (const Case& c : cases) {
        for (const char* key : {"KEY_A", "KEY_B", "KEY_C"}) store().deleteKey(key);
        // Each blob comes from the plug-in's own thread, as the account's saved games do.
        data().setCloudTransport(nullptr, [&c] {
            std::thread plugin([&c] {
                for (const std::string& blob : c.blobs) DataManager::getInstance()->onCloudData("CloudDataJsonString", blob);
                DataManager::getInstance()->onCloudLoaded(true, "");
            });
            plugin.join();
        });
        recorder_.loaded.clear();
        data().loadFromCloud(0);
        ASSERT_TRUE(waitLoaded(1)) << c.why;
        EXPECT_EQ(recorder_.loaded[0].success, c.success) << c.why;
        EXPECT_EQ(recorder_.loaded[0].text, c.text) << c.why;
        for (const auto& entry : c.storedAfter) {
            if (entry.second.empty()) EXPECT_FALSE(store().hasKey(entry.first)) << c.why << ": " << entry.first;
            else EXPECT_EQ(store().getString(entry.first), entry.second) << c.why << ": " << entry.first;
        }
        EXPECT_EQ(data().getCloudState(), 0) << c.why;
    }
}

// A load the plug-in ends with an error writes nothing of what arrived before the error: the
// player is told it failed, so the store must be the one from before the load.
TEST_F(CloudSaveTest, LoadEndedWithAnErrorWritesNothingItReceived) {
    const std::string blob = "{\"KEY_LAST_CLOUD_SAVE_TIME\":\"" + cipher("20240301120000") +
                             "\",\"KEY_CLOUD_CODE\":\"" + cipher("11") + "\",\"KEY_COIN\":\"cloud\"}";
    store().setString("KEY_COIN", "local");
    data().setCloudTransport(nullptr, [&blob] {
        std::thread plugin([&blob] {
            DataManager::getInstance()->onCloudData("CloudDataJsonString", blob);
            DataManager::getInstance()->onCloudLoaded(false, "connection lost");
        });
        plugin.join();
    });
    data().loadFromCloud(0);
    ASSERT_TRUE(waitLoaded(1));
    EXPECT_FALSE(recorder_.loaded[0].success);
    EXPECT_EQ(recorder_.loaded[0].text, "connection lost");
    EXPECT_EQ(store().getString("KEY_COIN"), "local");
    EXPECT_FALSE(store().hasKey("KEY_LAST_CLOUD_SAVE_TIME"));

    // The dropped entries do not come back with the next load that ends well.
    data().setCloudTransport(nullptr, [] {
        std::thread plugin([] { DataManager::getInstance()->onCloudLoaded(true, ""); });
        plugin.join();
    });
    data().loadFromCloud(0);
    ASSERT_TRUE(waitLoaded(2));
    EXPECT_EQ(store().getString("KEY_COIN"), "local");
}
