/*
 * Puts the application object and its managers back to a first-run state around each test. The
 * base engine fixture comes up first and goes down last, and the store lives in between, because
 * the managers read their texts and saved values from it.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "app/Game.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/ConsentManager.h"
#include "platform/NotificationManager.h"
#include "services/DataManager.h"
#include "services/LocaleManager.h"
#include "support/EngineTest.h"
#include "support/FreshStore.h"
#include "support/JvmTestEnvironment.h"
#include "support/TestPaths.h"

// A fresh store and text table in a temporary folder, the Java controls at their defaults and
// the application object as newly built.
class AppTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store_ = std::make_unique<testsupport::FreshStore>();
        store_->writeAsset(
            "locale/localized_en.json",
            R"({"TEXT_NOTIFICATION_DAILY_2100":["n0","n1","n2","n3","n4"],"TEXT_SHARE_HASHTAG":"#local",)"
            R"("TEXT_CONSENT_WHY":"why","TEXT_CONSENT_ASK":"ask","TEXT_CONSENT_DESC":"desc","TEXT_OK":"OK"})");
        LocaleManager::resetInstance();
        testsupport::JvmTestEnvironment::resetJavaControls();
        // The managers hold values read from the store, so they are reloaded once the fresh store
        // is in place.
        ConsentManager::getInstance()->reloadForTest();
        NotificationManager::getInstance()->reloadForTest();
        Game::getInstance()->resetForTest();
        engine::MainThreadQueue::getInstance().clear();
    }

    void TearDown() override {
        Game::getInstance()->resetForTest();
        // Waits for the Java side before clearing the queue; a callback still under way could
        // otherwise add a step after the clear.
        testsupport::JvmTestEnvironment::awaitJavaIdle();
        engine::MainThreadQueue::getInstance().clear();
        store_.reset();
        EngineTest::TearDown();
    }

    // The arguments of the last Java call of that name.
    std::vector<std::string> lastArgs(const std::string& name) {
        std::vector<std::string> args;
        testsupport::JvmTestEnvironment::lastCall(name, args);
        return args;
    }

    std::unique_ptr<testsupport::FreshStore> store_;
};
