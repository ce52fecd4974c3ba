#pragma once
#include <gtest/gtest.h>
#include "support/GameManagerRebuild.h"

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "model/managers/GameManager.h"
#include "services/DataManager.h"
#include "services/DeviceLocale.h"
#include "services/LocaleManager.h"
#include "services/Settings.h"
#include "support/FreshStore.h"
#include "support/MasterDataBuilder.h"
#include "support/QuietLog.h"
#include "support/TestPaths.h"
#include "ui/core/UIManager.h"

using testsupport::QuietLog;

// A first run in a temporary folder: a fresh key-value store, an asset root holding the
// master data the test builds, and the game manager started over them. restart() saves and
// builds a new game manager from the same store, as the next launch would.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        fresh_ = std::make_unique<testsupport::FreshStore>();
        builder.install(assets());
        fresh_->writeAsset("locale/localized_en.json", "{}");
        LocaleManager::resetInstance();
    }

    void TearDown() override {
        game.reset();
        ui.reset();
        fresh_.reset();
    }

    std::string assets() const { return fresh_->assets(); }

    // Writes the builder's master data and starts a game manager over it; the tutorial is
    // marked finished so that saves write.
    void start(bool tutorialFinished = true) {
        builder.install(assets());
        if (tutorialFinished) {
            data().saveData("KEY_TUTORIAL_INDEX", 2, true);
        }
        ASSERT_EQ(testsupport::rebuildGameManager(ui, game), "");
    }

    // Saves and starts again from the store.
    void restart() {
        game->saveData();
        ASSERT_EQ(testsupport::rebuildGameManager(ui, game), "");
    }

    DataManager& data() { return *DataManager::getInstance(); }
    std::string stored(const std::string& key) { return fresh_->stored(key); }
    void store(const std::string& key, const std::string& value) { fresh_->store(key, value); }

    testsupport::MasterDataBuilder builder;
    std::unique_ptr<UIManager> ui;
    std::unique_ptr<GameManager> game;

private:
    std::unique_ptr<testsupport::FreshStore> fresh_;
};
