#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "model/data/MasterDataFile.h"
#include "services/DataManager.h"
#include "services/DeviceLocale.h"
#include "services/LocaleManager.h"
#include "services/Settings.h"
#include "support/MasterDataBuilder.h"
#include "support/TestPaths.h"

// A fresh store in a temporary folder and English texts (the master-data texts are absent,
// so every text reads as its key); master data comes from a builder the test adjusts.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::make_unique<testsupport::TempDir>();
        engine::KeyValueStore::openInstance(dir_->path());
        engine::FileUtils::getInstance().setWritablePath(dir_->path() + "/writable");
        engine::FileUtils::getInstance().setDefaultResourceRootPath(dir_->path() + "/assets");
        engine::FileUtils::getInstance().setSearchPaths({""});
        Settings::getInstance()->reset();
        DataManager::getInstance()->resetForTest();
        DeviceLocale::setOverride("en", "US");
        LocaleManager::resetInstance();
    }

    void TearDown() override {
        DataManager::getInstance()->resetForTest();
        DeviceLocale::clearOverride();
        LocaleManager::resetInstance();
        engine::KeyValueStore::resetInstance();
        dir_.reset();
    }

    // The builder's master data as an opened file.
    std::unique_ptr<MasterDataFile> master() const { return MasterDataFile::fromText(builder.toJson()); }

    // A stored value written as the game writes it.
    void store(const std::string& key, const std::string& value) {
        DataManager::getInstance()->saveData(key, value, true);
    }
    std::string stored(const std::string& key) {
        return DataManager::getInstance()->loadData(key, std::string(), true);
    }

    testsupport::MasterDataBuilder builder;
    std::unique_ptr<testsupport::TempDir> dir_;
};

// Silences the log while a test feeds damaged data on purpose.
class QuietLog {
public:
    QuietLog() : previous_(engine::setLogQuiet(true)) {}
    ~QuietLog() { engine::setLogQuiet(previous_); }

private:
    bool previous_;
};
