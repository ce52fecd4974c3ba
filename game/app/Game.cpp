#include "app/Game.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "app/CommonListener.h"
#include "ads/AdsManager.h"
#include "app/GameCenterListener.h"
#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/io/FileUtils.h"
#include "engine/plugins/PluginSuite.h"
#include "engine/scene/Scene.h"
#include "model/managers/GameManager.h"
#include "platform/CommonFunction.h"
#include "scenes/CommercialScene.h"
#include "services/AudioManager.h"
#include "services/DataEncryptor.h"
#include "services/DataManager.h"
#include "services/Settings.h"
#include "services/VORAN.h"
#include "ui/core/UIManager.h"

engine::Size Game::SCREEN_SIZE;
engine::Size Game::SCREEN_GL_SIZE;
engine::Vec2 Game::SCREEN_CENTER;
engine::Size Game::SCREEN_BASE_SIZE;
float Game::SCREEN_SAFE_LEFT = 0;
float Game::SCREEN_SAFE_RIGHT = 0;
float Game::SCREEN_SAFE_BOTTOM = 0;
float Game::SCREEN_SAFE_TOP = 0;
float Game::SCREEN_SAFE_WIDTH = 0;
float Game::SCREEN_SAFE_HEIGHT = 0;

namespace {

const float kTallRatio = 1136.f / 640.f;
const float kCommercialFadeSeconds = 0.3f;

// A node left in the scene that asked for a rebuild: when the engine destroys that scene, the
// node goes with it and the replaced pair can be let go. The release waits for the main-thread
// queue, since the scene's pages may still be tearing down around it.
class RetireGuard : public engine::Node {
public:
    explicit RetireGuard(std::function<void()> onGone) : onGone_(std::move(onGone)) {}
    ~RetireGuard() override {
        if (onGone_) engine::MainThreadQueue::getInstance().post(onGone_);
    }

private:
    std::function<void()> onGone_;
};

}  // namespace

struct Game::RetiredPair {
    std::unique_ptr<GameManager> gameManager;
    std::unique_ptr<UIManager> uiManager;
};

Game::ScreenMetrics Game::measureScreen(const engine::Size& frame, const engine::Vec2& origin,
                                        const engine::Size& visible, const engine::Rect& safeArea) {
    ScreenMetrics m;
    // The safe area comes in fractional design units; the layouts were made for whole ones.
    const float sx = std::fabs(std::round(safeArea.origin.x));
    const float sy = std::fabs(std::round(safeArea.origin.y));
    const float sw = std::fabs(std::round(safeArea.size.width));
    const float sh = std::fabs(std::round(safeArea.size.height));

    m.size = engine::Size(origin.x + visible.width, origin.y + visible.height);
    m.glSize = frame;
    m.center = engine::Vec2(origin.x + visible.width * 0.5f, origin.y + visible.height * 0.5f);
    const bool landscape = frame.width > frame.height;
    float ratio = 0.f;
    if (landscape) {
        m.baseSize = engine::Size(1136, 640);
        m.screenOrientation = 1;
        ratio = frame.height > 0 ? frame.width / frame.height : 0.f;
    } else {
        m.baseSize = engine::Size(640, 1136);
        m.screenOrientation = 0;
        ratio = frame.width > 0 ? frame.height / frame.width : 0.f;
    }
    const bool wide = ratio < kTallRatio;
    m.screenType = wide ? 1 : 0;

    m.safeLeft = sx;
    m.safeBottom = sy;
    m.safeRight = sx + sw;
    m.safeTop = sy + sh;
    if (landscape) {
        const float band = wide ? 852.f : 1246.f;
        if (sw > band) {
            m.safeLeft += (sw - band) / 2;
            m.safeRight -= (sw - band) / 2;
        }
    } else {
        const float band = wide ? 1136.f : 1266.f;
        if (sh > band) {
            m.safeBottom += (sh - band) / 2;
            m.safeTop -= (sh - band) / 2;
        }
    }
    m.safeWidth = m.safeRight - m.safeLeft;
    m.safeHeight = m.safeTop - m.safeBottom;
    return m;
}

Game* Game::getInstance() {
    // Never destroyed: at exit the engine's nodes the game manager and the HUD point at are
    // gone, and Java threads may still deliver to it. Held by this pointer, what it owns stays
    // reachable (no leak report) whether or not the game data loaded.
    static Game* instance = new Game();
    return instance;
}

Game::Game() {
    measure();
    const uint32_t now = static_cast<uint32_t>(std::time(nullptr));
    std::srand((now / 10) * 3);
    // Messages that arrive before initInstance have nowhere to go yet.
    CommonFunction::getInstance()->setCommonCallback(nullptr);
}

// The pair is deliberately not torn down at exit: the engine's nodes it points at are gone.
Game::~Game() {
    (void)gameManager_.release();
    (void)uiManager_.release();
    for (auto& pair : retired_) {
        (void)pair->gameManager.release();
        (void)pair->uiManager.release();
    }
}

void Game::measure() {
    engine::Director* director = engine::Director::getInstance();
    const ScreenMetrics m = measureScreen(director->getFrameSize(), director->getVisibleOrigin(),
                                          director->getVisibleSize(), director->getSafeAreaRect());
    SCREEN_SIZE = m.size;
    SCREEN_GL_SIZE = m.glSize;
    SCREEN_CENTER = m.center;
    SCREEN_BASE_SIZE = m.baseSize;
    SCREEN_SAFE_LEFT = m.safeLeft;
    SCREEN_SAFE_RIGHT = m.safeRight;
    SCREEN_SAFE_BOTTOM = m.safeBottom;
    SCREEN_SAFE_TOP = m.safeTop;
    SCREEN_SAFE_WIDTH = m.safeWidth;
    SCREEN_SAFE_HEIGHT = m.safeHeight;
    screenType_ = m.screenType;
    screenOrientation_ = m.screenOrientation;
}

bool Game::isChina() const { return CommonFunction::getInstance()->isChinaRelease(); }

void Game::initInstance() {
    if (isInstanceInitialized_) return;
    isInstanceInitialized_ = true;
    CommonFunction* bridge = CommonFunction::getInstance();
    bridge->initLoadingIndicator();
    bridge->initGameShare();
    bridge->setGameShareInfo("Content", Settings::getInstance()->get("shareLink"), "#Halvorn", "share.png");
    VORAN::getInstance()->logIn();
    bridge->setCommonCallback(&Game::onCommonCallback);
    // The cloud load goes through the game-services front, which knows the China release.
    DataManager::getInstance()->setCloudTransport(nullptr, [] { Game::getInstance()->loadFromCloud(); });
    AudioManager::getInstance()->loadConfigFile("config/config_sound.json");
    uiManager_ = std::make_unique<UIManager>();
    gameManager_ = std::make_unique<GameManager>(uiManager_.get());
    connectHooks(gameManager_.get());
    if (!gameManager_->init()) {
        engine::log("Game", "the game data did not load: %s", gameManager_->getLoadError().c_str());
    }
}

std::string Game::getLoadError() const { return gameManager_ ? gameManager_->getLoadError() : std::string(); }

bool Game::holdForLoadError() {
    const std::string error = getLoadError();
    if (error.empty()) return false;
    if (!loadErrorShown_) {
        loadErrorShown_ = true;
        // Damaged install: the texts may be as broken as the data, so the message is plain.
        engine::Application::getInstance()->showMessageBox(
            "The game data could not be read, so the game cannot start. Please reinstall it.\n\n" + error,
            "Zandoria");
    }
    return true;
}

void Game::initComponent() {
    if (!isInstanceInitialized_ || isComponentInitialized_) return;
    // Nothing that reads the managers starts over half-built ones.
    if (holdForLoadError()) return;
    isComponentInitialized_ = true;
    const bool china = isChina();
    const std::string enciphered = engine::FileUtils::getInstance().getStringFromFile(
        china ? "config/config_kestrix_cn.json" : "config/config_kestrix.json");
    // Only the first 16 characters of the plug-in key take part in the cipher.
    const std::string configuration =
        DataEncryptor::getInstance()->decrypt(enciphered, Settings::getInstance()->get("pluginKey"));
    engine::PluginSuite& plugins = engine::PluginSuite::getInstance();
    plugins.configure(configuration);
    if (!china) {
        plugins.storeReview().setListener(this);
        plugins.storeReview().init();
        plugins.gameServices().init(this);
    }
    AdsManager* ads = AdsManager::getInstance();
    if (ads->loadConfigFile(china ? "config/config_ad_cn.json" : "config/config_ad.json")) {
        ads->initCrossPromotionAd();
        ads->initAnyThink();
        ads->createBannerAnyThink(0, "banner", SCREEN_CENTER.x, SCREEN_SAFE_BOTTOM + 50, 320, 50, SCREEN_SIZE.width,
                                  SCREEN_SIZE.height, SCREEN_GL_SIZE.width, SCREEN_GL_SIZE.height, false);
        ads->createInterstitialAnyThink("default", false);
        ads->createVideoAnyThink("default");
    }
    // The HUD and the catch-up do not depend on the ads.
    setupUIClassObject();
    if (gameManager_) gameManager_->refreshTimer();
}

void Game::setupUIClassObject() {
    if (isUIReady) return;
    isUIReady = true;
    if (uiManager_) uiManager_->init();
    if (gameManager_) gameManager_->initAfterUI();
}

void Game::reloadData() {
    auto ui = std::make_unique<UIManager>();
    auto gm = std::make_unique<GameManager>(ui.get());
    connectHooks(gm.get());
    if (!gm->init()) {
        engine::log("Game", "the restored game did not load: %s", gm->getLoadError().c_str());
    }
    auto retired = std::make_unique<RetiredPair>();
    retired->gameManager = std::move(gameManager_);
    retired->uiManager = std::move(uiManager_);
    const void* token = retired.get();
    retired_.push_back(std::move(retired));
    gameManager_ = std::move(gm);
    uiManager_ = std::move(ui);

    engine::Scene* asking = engine::Director::getInstance()->getRunningScene();
    if (asking) {
        auto* guard = new RetireGuard([this, token] { releaseRetired(token); });
        guard->autorelease();
        asking->addChild(guard);
    } else {
        // No scene holds on to the old pair; it can go with the next queue step.
        engine::MainThreadQueue::getInstance().post([this, token] { releaseRetired(token); });
    }

    isUIReady = true;
    uiManager_->init();
    gameManager_->initAfterUI();
    gameManager_->refreshTimer();
}

void Game::connectHooks(GameManager* gameManager) {
    gameManager->postLeaderboardScoreHook = [this](const std::string& name, long score) {
        postLeaderboardScore(name, score);
    };
    gameManager->pushCommercialSceneHook = [] {
        CommercialScene* scene = CommercialScene::create();
        if (!scene) {
            engine::log("Game", "the ad break could not be made");
            return;
        }
        engine::Director::getInstance()->pushScene(scene, kCommercialFadeSeconds);
    };
}

void Game::releaseRetired(const void* token) {
    for (auto it = retired_.begin(); it != retired_.end(); ++it) {
        if (it->get() == token) {
            retired_.erase(it);
            return;
        }
    }
}

void Game::update(float dt) {
    // The managers a language change replaced go once a scene change has been completed: the
    // scene (and its pages) that pointed at them is gone by the frame after the new one entered.
    if (releaseRetiredManagersPending_ && gameManager_) {
        releaseRetiredManagersPending_ = false;
        gameManager_->releaseRetiredManagers();
    }
    if (gameManager_) gameManager_->update(dt);
    if (uiManager_) uiManager_->update(dt);
}

void Game::setCurrentScene(engine::Node* scene) {
    if (scene) releaseRetiredManagersPending_ = true;
    if (uiManager_) uiManager_->setParentNode(scene);
    if (gameManager_) {
        gameManager_->setSellProductCallback(nullptr);
        gameManager_->setShowFarmHarvestCallback(nullptr);
    }
}

void Game::setGameCenterListener(GameCenterListener* listener) {
    if (isChina()) return;
    gameCenterListener_ = listener;
}

void Game::setStoreReviewListener(StoreReviewListener* listener) {
    if (isChina()) return;
    storeReviewListener_ = listener;
}

void Game::resetForTest() {
    gameManager_.reset();
    uiManager_.reset();
    retired_.clear();
    isInstanceInitialized_ = false;
    isComponentInitialized_ = false;
    loadErrorShown_ = false;
    isUIReady = false;
    isShowingRewardAd = false;
    isSharing = isShowingCreateProductTutorial = false;
    cheat_ = debug_ = isProcessing_ = false;
    releaseRetiredManagersPending_ = false;
    commonListener_ = nullptr;
    gameCenterListener_ = nullptr;
    socialShareListener_ = nullptr;
    storeReviewListener_ = nullptr;
    userConsentListener_ = nullptr;
    isRankPending_ = isScoreSubmitted_ = false;
    measure();
    CommonFunction::getInstance()->setCommonCallback(nullptr);
}
