#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "app/Game.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/io/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/ConsentManager.h"
#include "platform/NotificationManager.h"
#include "services/DataManager.h"
#include "services/DeviceLocale.h"
#include "services/LocaleManager.h"
#include "services/Settings.h"
#include "support/EngineTest.h"
#include "support/JvmTestEnvironment.h"
#include "support/TestPaths.h"

// A fresh store and text table in a temporary folder, the Java controls at their defaults and
// the application object as newly built.
class AppTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir_ = std::make_unique<testsupport::TempDir>();
        engine::KeyValueStore::openInstance(dir_->path());
        engine::FileUtils::getInstance().setWritablePath(dir_->path() + "/writable");
        engine::FileUtils::getInstance().setSearchPaths({dir_->path() + "/assets"});
        Settings::getInstance()->reset();
        DataManager::getInstance()->resetForTest();
        DeviceLocale::setOverride("en", "US");
        engine::FileUtils::getInstance().writeStringToFile(
            R"({"TEXT_NOTIFICATION_DAILY_2100":["n0","n1","n2","n3","n4"],"TEXT_SHARE_HASHTAG":"#local",)"
            R"("TEXT_CONSENT_WHY":"why","TEXT_CONSENT_ASK":"ask","TEXT_CONSENT_DESC":"desc","TEXT_OK":"OK"})",
            dir_->path() + "/assets/locale/localized_en.json");
        LocaleManager::resetInstance();
        testsupport::JvmTestEnvironment::resetJavaControls();
        ConsentManager::getInstance()->reloadForTest();
        NotificationManager::getInstance()->reloadForTest();
        Game::getInstance()->resetForTest();
        engine::MainThreadQueue::getInstance().clear();
    }

    void TearDown() override {
        Game::getInstance()->resetForTest();
        testsupport::JvmTestEnvironment::awaitJavaIdle();
        engine::MainThreadQueue::getInstance().clear();
        DeviceLocale::clearOverride();
        engine::KeyValueStore::resetInstance();
        dir_.reset();
        EngineTest::TearDown();
    }

    // The arguments of the last Java call of that name.
    std::vector<std::string> lastArgs(const std::string& name) {
        std::vector<std::string> args;
        testsupport::JvmTestEnvironment::lastCall(name, args);
        return args;
    }

    std::unique_ptr<testsupport::TempDir> dir_;
};
