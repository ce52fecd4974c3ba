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
#include "support/FreshStore.h"
#include "support/MasterDataBuilder.h"
#include "support/QuietLog.h"
#include "support/TestPaths.h"

using testsupport::QuietLog;

// A fresh store in a temporary folder and English texts (the master-data texts are absent,
// so every text reads as its key); master data comes from a builder the test adjusts.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        fresh_ = std::make_unique<testsupport::FreshStore>();
        LocaleManager::resetInstance();
    }

    void TearDown() override {
        fresh_.reset();
        LocaleManager::resetInstance();
    }

    // The builder's master data as an opened file.
    std::unique_ptr<MasterDataFile> master() const { return MasterDataFile::fromText(builder.toJson()); }

    // A stored value written as the game writes it.
    void store(const std::string& key, const std::string& value) { fresh_->store(key, value); }
    std::string stored(const std::string& key) { return fresh_->stored(key); }

    testsupport::MasterDataBuilder builder;
    std::unique_ptr<testsupport::FreshStore> fresh_;
};
