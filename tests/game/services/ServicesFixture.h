#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/TestPaths.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/io/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "services/DataManager.h"
#include "services/DeviceLocale.h"
#include "services/LocaleManager.h"
#include "services/Settings.h"
#include "services/TimeManager.h"

// A fresh store in a temporary folder, an empty asset root beside it, and the service
// singletons rebuilt from them, so every case starts as a first run.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::make_unique<testsupport::TempDir>();
        engine::KeyValueStore::openInstance(dir_->path());
        assets_ = dir_->path() + "/assets";
        engine::FileUtils::getInstance().setWritablePath(dir_->path() + "/writable");
        engine::FileUtils::getInstance().setDefaultResourceRootPath(assets_);
        engine::FileUtils::getInstance().setSearchPaths({""});
        engine::MainThreadQueue::getInstance().clear();
        Settings::getInstance()->reset();
        DataManager::getInstance()->resetForTest();
        DeviceLocale::setOverride("en", "US");
    }

    void TearDown() override {
        // No frame runs here to drain what a case autoreleased (sprites, actions).
        engine::AutoreleasePool::getInstance().clear();
        engine::MainThreadQueue::getInstance().clear();
        DataManager::getInstance()->resetForTest();
        TimeManager::getInstance()->setClock(nullptr);
        TimeManager::getInstance()->setTimeUpdateListener(nullptr);
        DeviceLocale::clearOverride();
        engine::KeyValueStore::resetInstance();
        dir_.reset();
    }

    // Writes an asset file below the test's asset root.
    void writeAsset(const std::string& name, const std::string& text) {
        engine::FileUtils::getInstance().writeStringToFile(text, assets_ + "/" + name);
    }

    engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }
    DataManager& data() { return *DataManager::getInstance(); }

    std::unique_ptr<testsupport::TempDir> dir_;
    std::string assets_;
};
