#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <thread>

#include "ads/AdsManager.h"
#include "app/AppDelegate.h"
#include "app/Game.h"
#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/io/FileUtils.h"
#include "game/app/AppFixture.h"

// The whole game on the shipped assets, a fresh store in a temporary folder and the Java side
// at its defaults, launched through the engine's application as the host does.
class LifecycleTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        engine::FileUtils::getInstance().setSearchPaths({testsupport::binDir() + "/assets"});
        LocaleManager::resetInstance();
        AdsManager::resetInstance();
    }

    // Runs frames, giving the Java side's answers time to arrive, until `done` holds (false
    // after `maxFrames`).
    template <class F> bool runFramesUntil(F done, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            clock.step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    // Epoch seconds of a local time of day on a fixed date.
    static long long localTime(int hour, int minute) {
        struct tm t = {};
        t.tm_year = 124;
        t.tm_mon = 2;
        t.tm_mday = 14;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_isdst = -1;
        return static_cast<long long>(mktime(&t));
    }

    // Launches the game and waits until start-up has set the HUD up.
    AppDelegate* launchToUi() {
        AppDelegate* delegate = AppDelegate::install();
        EXPECT_TRUE(engine::Application::getInstance()->launch());
        EXPECT_TRUE(runFramesUntil([] { return Game::getInstance()->isUIReady; })) << "start-up did not finish";
        return delegate;
    }

};
