#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/io/FileUtils.h"
#include "services/DataEncryptor.h"
#include "services/DataManager.h"
#include "services/LocaleManager.h"
#include "services/Settings.h"
#include "support/EngineTest.h"
#include "support/FreshStore.h"
#include "support/JvmTestEnvironment.h"
#include "support/TestPaths.h"

// A clean engine, a store in a temporary folder (a first run), an asset root beside it, the
// Java side's controls at their defaults and a fresh ad manager.
class AdsTest : public testsupport::EngineTest {
protected:
    using Jvm = testsupport::JvmTestEnvironment;

    void SetUp() override {
        EngineTest::SetUp();
        store_ = std::make_unique<testsupport::FreshStore>();
        assets_ = store_->assets();
        engine::MainThreadQueue::getInstance().clear();
        writeAsset("locale/localized_en.json", "{}");
        LocaleManager::resetInstance();
        Jvm::resetJavaControls();
        AdsManager::resetInstance();
    }

    void TearDown() override {
        Jvm::awaitJavaIdle();
        engine::MainThreadQueue::getInstance().clear();
        AdsManager::resetInstance();
        Jvm::resetJavaControls();
        store_.reset();
        EngineTest::TearDown();
    }

    AdsManager& ads() { return *AdsManager::getInstance(); }

    void writeAsset(const std::string& name, const std::string& text) { store_->writeAsset(name, text); }

    // Enciphers `json` under the ads key as config/test_ad.json and loads it.
    bool loadConfig(const std::string& json) {
        writeAsset("config/test_ad.json",
                   DataEncryptor::getInstance()->encrypt(json, Settings::getInstance()->get("adsKey")));
        return ads().loadConfigFile("config/test_ad.json");
    }

    // Runs main-thread steps until the Java side is idle and nothing more is queued.
    void settle() {
        for (int i = 0; i < 50; ++i) {
            Jvm::awaitJavaIdle();
            engine::MainThreadQueue::getInstance().drain();
            if (engine::MainThreadQueue::getInstance().pending() == 0) {
                Jvm::awaitJavaIdle();
                if (engine::MainThreadQueue::getInstance().pending() == 0) return;
            }
        }
    }

    // The names of the Java calls since the log was last cleared.
    std::vector<std::string> javaCallNames() {
        std::vector<std::string> names;
        for (const auto& call : Jvm::callLog()) names.push_back(call.name);
        return names;
    }

    std::unique_ptr<testsupport::FreshStore> store_;
    std::string assets_;
};

// Only the AnyThink network, as the shipped configuration holds it at the least.
inline const char* anyThinkOnlyConfig() {
    return R"({"android":{"anythink":{"appid":"app","appkey":"key",
      "banners":{"banner":{"placement":"p_banner"}},
      "interstitials":{"default":{"placement":"p_inter","ratio":3}},
      "videos":{"default":{"placement":"p_video","ratio":2}}}}})";
}
