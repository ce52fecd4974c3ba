/*
 * Test harness that runs the real game model against a throwaway folder, a settable clock and
 * stubbed attribution. SetUp() points the process-wide singletons at that folder, start() installs
 * the master data and builds the game, and restart() saves and builds it again from the same
 * store. Master data rows and stored values that a test wants in place therefore have to be
 * written before start(). TearDown() undoes the singleton changes, so one test does not leak into
 * the next.
 */
#pragma once
#include <gtest/gtest.h>
#include "support/GameManagerRebuild.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/plugins/PluginSuite.h"
#include "engine/storage/KeyValueStore.h"
#include "model/managers/GameManager.h"
#include "services/DataManager.h"
#include "services/DeviceLocale.h"
#include "services/LocaleManager.h"
#include "services/Settings.h"
#include "support/JvmTestEnvironment.h"
#include "support/MasterDataBuilder.h"
#include "support/TestPaths.h"
#include "ui/core/UIManager.h"

// Records the attribution events the game sends.
class RecordingAttribution : public engine::InstallAttribution {
public:
    explicit RecordingAttribution(std::vector<std::string>* events) : events_(events) {}
    void setDevKey(const std::string&) override {}
    void setDeepLinkHandler(DeepLinkHandler) override {}
    void start() override {}
    void onEnterBackground() override {}
    void logEvent(const std::string& name, const std::map<std::string, std::string>&) override {
        events_->push_back(name);
    }

private:
    // Borrowed, not owned: it points at the fixture's events vector, and TearDown() removes the
    // recorder while that vector still exists.
    std::vector<std::string>* events_;
};

// A game in a temporary folder over master data built by the test (or the shipped content),
// on a Java clock the test sets; restart() saves and builds the game again from the store.
class EconomyTest : public ::testing::Test {
protected:
    static constexpr long long T0 = 1700000000;

    void SetUp() override {
        testsupport::JvmTestEnvironment::resetJavaControls();
        setClock(T0);
        dir_ = std::make_unique<testsupport::TempDir>();
        engine::KeyValueStore::openInstance(dir_->path());
        engine::FileUtils::getInstance().setWritablePath(dir_->path() + "/writable");
        engine::FileUtils::getInstance().setSearchPaths({""});
        Settings::getInstance()->reset();
        DataManager::getInstance()->resetForTest();
        DeviceLocale::setOverride("en", "US");
        engine::PluginSuite::getInstance().setInstallAttribution(std::make_unique<RecordingAttribution>(&events));
        LocaleManager::resetInstance();
    }

    void TearDown() override {
        // The game and then the UI are destroyed while the store, locale and folder they were
        // built on still exist; dir_ goes last for the same reason.
        game.reset();
        ui.reset();
        engine::PluginSuite::getInstance().setInstallAttribution(nullptr);
        DeviceLocale::clearOverride();
        LocaleManager::resetInstance();
        engine::KeyValueStore::resetInstance();
        dir_.reset();
        testsupport::JvmTestEnvironment::resetJavaControls();
    }

    std::string assets() const { return dir_->path() + "/assets"; }

    void setClock(long long t) {
        clock = t;
        testsupport::JvmTestEnvironment::setJavaClock(t);
    }

    // Starts over the builder's master data (or the shipped content).
    void start(bool tutorialFinished = true, bool shipped = false) {
        if (shipped) {
            engine::FileUtils::getInstance().setDefaultResourceRootPath(testsupport::sourceDir() + "/assets");
        } else {
            builder.install(assets());
            // The builder supplies master data, so an empty JSON object stands in for the English
            // texts.
            engine::FileUtils::getInstance().writeStringToFile("{}", assets() + "/locale/localized_en.json");
        }
        LocaleManager::resetInstance();
        // Has to reach the store before the rebuild below, which reads it; with false the game
        // starts inside the tutorial.
        if (tutorialFinished) {
            data().saveData("KEY_TUTORIAL_INDEX", 2, true);
        }
        ASSERT_EQ(testsupport::rebuildGameManager(ui, game), "");
    }

    void restart() {
        // Unsaved progress would be lost in the rebuild. Pointers to managers or items taken from
        // the old game must be fetched again afterwards.
        game->saveData();
        ASSERT_EQ(testsupport::rebuildGameManager(ui, game), "");
    }

    DataManager& data() { return *DataManager::getInstance(); }
    std::string stored(const std::string& key) { return data().loadData(key, std::string(), true); }

    testsupport::MasterDataBuilder builder;
    std::unique_ptr<UIManager> ui;
    std::unique_ptr<GameManager> game;
    std::vector<std::string> events;
    // Mirrors the Java clock, so change it through setClock(); tests advance time relative to it,
    // as in setClock(clock + 30).
    long long clock = T0;

private:
    std::unique_ptr<testsupport::TempDir> dir_;
};

// Silences the log while a test feeds damaged data on purpose.
class QuietLog {
public:
    // The earlier setting is kept and put back on destruction, so nested instances restore
    // correctly.
    QuietLog() : previous_(engine::setLogQuiet(true)) {}
    ~QuietLog() { engine::setLogQuiet(previous_); }

private:
    bool previous_;
};
