#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/FreshStore.h"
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
        fresh_ = std::make_unique<testsupport::FreshStore>();
        assets_ = fresh_->assets();
        engine::MainThreadQueue::getInstance().clear();
    }

    void TearDown() override {
        // No frame runs here to drain what a case autoreleased (sprites, actions).
        engine::AutoreleasePool::getInstance().clear();
        engine::MainThreadQueue::getInstance().clear();
        TimeManager::getInstance()->setClock(nullptr);
        TimeManager::getInstance()->setTimeUpdateListener(nullptr);
        fresh_.reset();
    }

    // Writes an asset file below the test's asset root.
    void writeAsset(const std::string& name, const std::string& text) { fresh_->writeAsset(name, text); }

    engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }
    DataManager& data() { return *DataManager::getInstance(); }

    std::unique_ptr<testsupport::FreshStore> fresh_;
    std::string assets_;
};
