#include "scenes/SplashScene.h"

#include "app/Game.h"
#include "engine/base/Log.h"
#include "platform/ConsentManager.h"
#include "platform/NotificationManager.h"
#include "services/NetworkManager.h"
#include "services/Settings.h"

SplashScene* SplashScene::create() {
    auto* scene = new SplashScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

SplashScene::~SplashScene() {
    if (waitingForConsent_) Game::getInstance()->setUserConsentListener(nullptr);
    if (waitingForNetwork_) NetworkManager::getInstance()->setListener(nullptr);
}

bool SplashScene::init() {
    if (!Scene::init()) return false;
    Game::getInstance()->initInstance();
    return true;
}

void SplashScene::onEnter() {
    Scene::onEnter();
    // The game data did not load: the splash stays, with the error shown, and asks nothing.
    if (Game::getInstance()->holdForLoadError()) return;
    // Hold on to the scene until the answer has come: the engine may replace it meanwhile.
    retain();
    ConsentManager::getInstance()->grantAppTrackingPermission([this](bool) {
        if (isRunning()) afterTracking();
        release();
    });
}

void SplashScene::onExit() {
    if (waitingForConsent_) {
        waitingForConsent_ = false;
        Game::getInstance()->setUserConsentListener(nullptr);
    }
    Scene::onExit();
}

void SplashScene::afterTracking() {
    NotificationManager::getInstance()->grantPermission();
    ConsentManager* consent = ConsentManager::getInstance();
    if (consent->requestUserConsent()) {
        waitingForConsent_ = true;
        Game::getInstance()->setUserConsentListener(this);
        consent->showUserConsentDialog();
        return;
    }
    scheduleOnce([this](float) { startGame(); }, 1.0f, "SplashScene.startGame");
}

void SplashScene::onUserConsentResult(bool agreed) {
    if (!waitingForConsent_) return;
    waitingForConsent_ = false;
    Game::getInstance()->setUserConsentListener(nullptr);
    ConsentManager* consent = ConsentManager::getInstance();
    consent->setUserConsent(agreed);
    consent->updateUserConsent();
    afterTracking();
}

void SplashScene::startGame() {
    if (started_) return;
    started_ = true;
    Game::getInstance()->initComponent();
    scheduleOnce([this](float) { gotoTitle(); }, 1.0f, "SplashScene.gotoTitle");
}

void SplashScene::checkNetwork() {
    waitingForNetwork_ = true;
    NetworkManager* network = NetworkManager::getInstance();
    network->setListener(this);
    network->checkConnection(Settings::getInstance()->get("probeAddress"));
}

void SplashScene::onNetworkConnectionSuccess(const std::string&) { afterNetworkCheck(); }

void SplashScene::onNetworkConnectionFailed(const std::string&) { afterNetworkCheck(); }

void SplashScene::afterNetworkCheck() {
    waitingForNetwork_ = false;
    NetworkManager::getInstance()->setListener(nullptr);
    Game::getInstance()->initComponent();
    scheduleOnce([this](float) { gotoTitle(); }, 1.0f, "SplashScene.gotoTitle");
}

void SplashScene::gotoTitle() {
    // The language choice, the opening and the shop floor come with the screens of the HUD.
    engine::log("SplashScene", "start-up finished; the title scenes are not part of this build yet");
}
