/*
 * Connects the engine's application events to the game. The installed delegate is called at launch
 * and on each move to or from the background, and passes the event on to the director, ads, clock,
 * notifications, attribution service and game manager. Entering the background and returning
 * mirror each other: what one pauses or schedules, the other resumes or cancels. The return
 * counter is the one field kept between calls; the time away is worked out from the stored save
 * time.
 */
#include "app/AppDelegate.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "ads/AdsManager.h"
#include "app/Game.h"
#include "app/LocalizedText.h"
#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/java/JavaStoreBridge.h"
#include "engine/plugins/PluginSuite.h"
#include "engine/storage/KeyValueStore.h"
#include "model/managers/GameManager.h"
#include "platform/CommonFunction.h"
#include "platform/NotificationManager.h"
#include "scenes/SplashScene.h"
#include "services/DataManager.h"
#include "services/Settings.h"
#include "services/TimeManager.h"
#include "widgets/SmartText.h"

namespace {

const char* const kNotificationId = "DAILY_2100";
// Counted returns at which an interstitial comes due: with 5, the fifth one asks for it.
const int kReturnThreshold = 5;
const int kReturnThresholdChina = 10;

// A function-local static is built on first call, so the owner exists whenever install or
// getInstance runs.
std::unique_ptr<AppDelegate>& owner() {
    static std::unique_ptr<AppDelegate> delegate;
    return delegate;
}

engine::InstallAttribution& attribution() { return engine::PluginSuite::getInstance().installAttribution(); }

}  // namespace

// The handlers capture the raw pointer, so replacing the delegate must also replace all three; an
// old one left in place would call a destroyed object.
AppDelegate* AppDelegate::install() {
    // Plain new, because make_unique cannot reach the private constructor.
    owner().reset(new AppDelegate());
    AppDelegate* delegate = owner().get();
    engine::Application* app = engine::Application::getInstance();
    delegate->initGLContextAttrs();
    app->setLaunchHandler([delegate] { return delegate->applicationDidFinishLaunching(); });
    app->setEnterBackgroundHandler([delegate] { delegate->applicationDidEnterBackground(); });
    // The engine's application calls this only on a return from the background, so the
    // resume that follows the launch itself never reaches it.
    app->setEnterForegroundHandler([delegate] { delegate->applicationWillEnterForeground(); });
    return delegate;
}

AppDelegate* AppDelegate::getInstance() { return owner().get(); }

void AppDelegate::initGLContextAttrs() {
    engine::GLContextAttributes attrs;
    attrs.red = attrs.green = attrs.blue = attrs.alpha = 8;
    attrs.depth = 24;
    attrs.stencil = 8;
    attrs.multisamplingCount = 0;
    engine::Application::getInstance()->setGLContextAttributes(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
    returnCounter_ = 0;
    engine::Director* director = engine::Director::getInstance();
    director->setDisplayStats(false);

    const engine::Size frame = director->getFrameSize();
    engine::ResolutionPolicy policy;
    // Portrait example: 768 by 1024 gives 1.33, below 1.775, so FixedHeight; 1080 by 2340 gives
    // 2.17, so FixedWidth. A zero width yields ratio 0 instead of a division by zero.
    if (frame.width <= frame.height) {
        const float ratio = frame.width > 0 ? frame.height / frame.width : 0.f;
        policy = ratio < 1136.f / 640.f ? engine::ResolutionPolicy::FixedHeight : engine::ResolutionPolicy::FixedWidth;
    } else {
        const float ratio = frame.height > 0 ? frame.width / frame.height : 0.f;
        policy = ratio < 640.f / 1136.f ? engine::ResolutionPolicy::FixedWidth : engine::ResolutionPolicy::FixedHeight;
    }
    // Must run before the first Game::getInstance(), whose constructor measures the visible and
    // safe areas in these design units.
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight, policy);
    engine::FileUtils::getInstance().addSearchPath("artworks");
    // Layouts may name the class before any code has made one.
    SmartText::registerWithFactory();

    // The Java side reads the whole store for its own dumps.
    engine::JavaStoreBridge::setDumpProvider([] { return engine::KeyValueStore::getInstance().toJsonString(); });

    engine::InstallAttribution& service = attribution();
    // Key and handler are set before start, so a link reported right after it already finds them.
    // The handler is static and does not depend on the delegate's lifetime.
    service.setDevKey(Settings::getInstance()->get("attributionDevKey"));
    service.setDeepLinkHandler(&AppDelegate::onDeepLink);
    service.start();

    // A launch gets no foreground call, so it clears the pending reminder and starts the clock
    // itself.
    NotificationManager::getInstance()->cancelAllNotifications();
    TimeManager::getInstance()->resume();

    SplashScene* splash = SplashScene::create();
    if (!splash) {
        engine::log("AppDelegate", "the splash scene could not be made; nothing to show");
        return true;
    }
    director->runWithScene(splash);
    return true;
}

// The link only decides whether the result counts. Source and campaign are passed on separately,
// and an empty one leaves the bridge's earlier value untouched.
void AppDelegate::onDeepLink(const engine::DeepLinkResult& result) {
    if (result.status != 0 || result.deepLink.empty()) return;
    CommonFunction* bridge = CommonFunction::getInstance();
    if (!result.mediaSource.empty()) bridge->setDeepLinkSource(result.mediaSource);
    if (!result.campaign.empty()) bridge->setDeepLinkCampaign(result.campaign);
}

// 2640 minutes is 44 hours, counted from today's midnight. At 21:30 this gives 2640 - 1260 - 30 =
// 1350, or 22.5 hours; just after midnight it is nearly the full 44. Seconds are ignored and the
// result stays positive for every time of day.
int AppDelegate::minutesUntilReminder(const struct tm& local) { return 2640 - 60 * local.tm_hour - local.tm_min; }

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    AdsManager::getInstance()->pause();
    TimeManager::getInstance()->pause();

    long long now = CommonFunction::getInstance()->getCurrentTime();
    // Falls back to the device clock when the bridge has no positive time.
    if (now <= 0) now = static_cast<long long>(std::time(nullptr));
    const time_t when = static_cast<time_t>(now);
    struct tm local;
    localtime_r(&when, &local);
    const int variant = std::rand() % 5;
    const std::string text = localizedOrEmpty("TEXT_NOTIFICATION_DAILY_2100", {variant});
    NotificationManager::getInstance()->scheduleNotification(text, kNotificationId, minutesUntilReminder(local), 0,
                                                             true, 1440);

    Game* game = Game::getInstance();
    GameManager* gameManager = game->getGameManager();
    // Progress made before the tutorial is finished, or before the HUD is set up, is not saved
    // here.
    if (game->isUIReady && gameManager && gameManager->getTutorialIndex() == GameConstant::TUTORIAL_INDEX_FINISHED) {
        gameManager->saveData();
    }
    attribution().onEnterBackground();
}

int AppDelegate::catchUpSeconds(long long now) {
    const std::string stored = DataManager::getInstance()->loadData("KEY_LAST_SAVE_TIME", std::string(), true);
    // A value that is missing, does not decipher or holds no number tells nothing about the
    // time away; reading it as 0 would catch up half a century of sales.
    if (stored.empty()) return 0;
    // strtoll sets errno only on failure, so an older ERANGE would otherwise condemn a good value.
    errno = 0;
    char* end = nullptr;
    const long long last = std::strtoll(stored.c_str(), &end, 10);
    // An unmoved end pointer means no digits were read. Text after the digits is tolerated.
    if (end == stored.c_str() || errno == ERANGE || last <= 0) {
        engine::log("AppDelegate", "the last save time is damaged; no catch-up");
        return 0;
    }
    // A clock set back before the last save has no time away to catch up.
    if (now <= last) return 0;
    // Both values are positive here, so the subtraction cannot overflow: 1700003600 - 1700000000
    // gives 3600.
    const long long away = now - last;
    return away > INT_MAX ? INT_MAX : static_cast<int>(away);
}

void AppDelegate::applicationWillEnterForeground() {
    CommonFunction* bridge = CommonFunction::getInstance();
    // Only a return that finds the session flag cleared counts; the flag is then set again for the
    // next one.
    if (!bridge->getAppSession()) ++returnCounter_;
    bridge->setAppSession(true);

    Game* game = Game::getInstance();
    const int threshold = bridge->isChinaRelease() ? kReturnThresholdChina : kReturnThreshold;
    // During a rewarded ad the count is kept, so the interstitial falls to a later return.
    if (returnCounter_ >= threshold && !game->isShowingRewardAd) {
        returnCounter_ = 0;
        if (GameManager* gameManager = game->getGameManager()) gameManager->showInterstitialAds(false);
    }

    engine::Director::getInstance()->startAnimation();
    AdsManager::getInstance()->resume();
    TimeManager::getInstance()->resume();
    NotificationManager::getInstance()->cancelAllNotifications();
    attribution().start();

    // A return from a rewarded ad, or one before the HUD is ready, gets neither catch-up nor daily
    // bonus.
    if (game->isShowingRewardAd || !game->isUIReady) return;
    GameManager* gameManager = game->getGameManager();
    if (!gameManager) return;
    gameManager->refreshTimer(catchUpSeconds(bridge->getCurrentTime()));
    gameManager->processDailyBonus();
}
