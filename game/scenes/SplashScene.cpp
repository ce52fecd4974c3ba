/*
 * Loads the shared sprite sheets and then takes the app through its start: tracking permission,
 * notification permission, user consent, the game's components and the first real scene. Each step
 * starts the next from a callback or a short timer, and flags keep the later steps from running
 * twice. When consent has to be asked, ConsentScene is pushed on top and no start timer is set.
 * The tutorial stage finally decides between the language choice and the shop floor.
 */
#include "scenes/SplashScene.h"

#include <cstdio>

#include "app/Game.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteFrameCache.h"
#include "model/managers/GameManager.h"
#include "platform/ConsentManager.h"
#include "platform/NotificationManager.h"
#include "scenes/ConsentScene.h"
#include "scenes/MainScene.h"
#include "scenes/SelectLanguageScene.h"
#include "services/AudioManager.h"
#include "services/LocaleManager.h"
#include "services/NetworkManager.h"
#include "services/Settings.h"
#include "ui/pages/office/LanguageSheets.h"

namespace {

const char* const kSheetFolder = "artworks/Game/plist/";

// One name per number of a numbered sheet family, "ui_common-%d.plist" say.
void addNumbered(std::vector<std::string>& files, const char* format, int first, int last) {
    // Both ends are included: 1 to 3 gives three files, numbered 1, 2 and 3.
    for (int n = first; n <= last; ++n) {
        char name[128];
        std::snprintf(name, sizeof name, format, n);
        files.push_back(kSheetFolder + std::string(name));
    }
}

}  // namespace

SplashScene* SplashScene::create() { return scenefactory::create<SplashScene>(); }

SplashScene::~SplashScene() {
    // Clears the listener only while this scene's own check is pending; otherwise it could remove
    // one that someone else has set.
    if (waitingForNetwork_) NetworkManager::getInstance()->setListener(nullptr);
}

std::vector<std::string> SplashScene::preloadSheetFiles() {
    std::vector<std::string> files = {kSheetFolder + std::string("effect_star.plist"),
                                      kSheetFolder + std::string("item_s.plist")};
    // The language sheets follow the language set at the moment of the call. They come on top of
    // 39 files that are the same for every language.
    const std::string language = LocaleManager::getInstance()->getLanguageString();
    for (int n = 1; n <= LanguageSheets::kSheetCount; ++n) files.push_back(LanguageSheets::sheetPath(language, n));
    addNumbered(files, "product_s-%d.plist", 1, 3);
    addNumbered(files, "table_photo_item-%d.plist", 1, 18);
    files.push_back(kSheetFolder + std::string("ui_ads_anime.plist"));
    addNumbered(files, "ui_common-%d.plist", 1, 2);
    for (const char* name : {"ui_cook_bg", "ui_cook", "ui_farm", "ui_footer", "ui_lang_choose", "ui_office_bg",
                             "ui_office_frame", "ui_office", "ui_reward_bird", "ui_stamp_card", "ui_table_photo",
                             "ui_town", "ui_tut_txt"}) {
        files.push_back(kSheetFolder + std::string(name) + ".plist");
    }
    return files;
}

bool SplashScene::init() {
    if (!Scene::init()) return false;
    Game::getInstance()->initInstance();
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    // SelectLanguageScene makes its sprites by frame name without loading a sheet itself, so the
    // frames must be in the cache before it is built.
    for (const std::string& file : preloadSheetFiles()) cache.addSpriteFramesWithFile(file);
    // Players set only volumes; the switch is turned off around a rewarded ad alone, so an app
    // killed during one would otherwise start silent for good.
    AudioManager::getInstance()->setSfx(true);
    return true;
}

void SplashScene::onEnter() {
    Scene::onEnter();
    // The game data did not load: the splash stays, with the error shown, and asks nothing.
    if (Game::getInstance()->holdForLoadError()) return;
    // Hold on to the scene until the answer has come: the engine may replace it meanwhile.
    retain();
    ConsentManager::getInstance()->grantAppTrackingPermission([this](bool) {
        // If the scene was left before the answer came, nothing is continued. The release matches
        // the retain above on both paths and comes last, because it may free the scene.
        if (isRunning()) afterTracking();
        release();
    });
}

void SplashScene::onExit() { Scene::onExit(); }

void SplashScene::afterTracking() {
    ++permissionRequests_;
    NotificationManager::getInstance()->grantPermission();
    // With the consent scene pushed, the method returns without scheduling the start. If that
    // scene cannot be made, the start goes ahead so that the player is not stuck here.
    if (ConsentManager::getInstance()->requestUserConsent()) {
        if (ConsentScene* consent = ConsentScene::create()) {
            engine::Director::getInstance()->pushScene(consent);
            return;
        }
        engine::log("SplashScene", "the consent scene could not be made; starting without the answer");
    }
    scheduleOnce([this](float) { startGame(); }, kStartDelaySeconds, "SplashScene.startGame");
}

void SplashScene::startGame() {
    // Both the timer in afterTracking and the end of a network check lead here; the first one
    // starts the game.
    if (started_) return;
    started_ = true;
    Game::getInstance()->initComponent();
    scheduleOnce([this](float) { gotoTitle(); }, kTitleDelaySeconds, "SplashScene.gotoTitle");
}

void SplashScene::checkNetwork() {
    waitingForNetwork_ = true;
    NetworkManager* network = NetworkManager::getInstance();
    network->setListener(this);
    network->checkConnection(Settings::getInstance()->get("probeAddress"));
}

void SplashScene::onNetworkConnectionSuccess(const std::string&) { afterNetworkCheck(); }

void SplashScene::onNetworkConnectionFailed(const std::string&) { afterNetworkCheck(); }

// Success and failure both end here, so a device without a connection still gets into the game.
void SplashScene::afterNetworkCheck() {
    waitingForNetwork_ = false;
    NetworkManager::getInstance()->setListener(nullptr);
    startGame();
}

void SplashScene::gotoTitle() {
    if (leftForTitle_) return;
    Game* game = Game::getInstance();
    GameManager* gameManager = game->getGameManager();
    // leftForTitle_ is not yet set at this point, so a later call can still leave the splash.
    if (!gameManager) {
        engine::log("SplashScene", "no game state; staying on the splash");
        return;
    }
    leftForTitle_ = true;
    const GameConstant::TutorialIndex stage = gameManager->getTutorialIndex();
    if (stage == GameConstant::TUTORIAL_INDEX_FINISHED) game->createCrossPromotionAd();
    engine::Director* director = engine::Director::getInstance();
    // A new player chooses a language first, without a fade. Any other stage, including a
    // half-finished tutorial, fades to the shop floor.
    if (stage == GameConstant::TUTORIAL_INDEX_NEW) {
        director->replaceScene(SelectLanguageScene::scene());
    } else {
        director->replaceScene(MainScene::scene(), kFadeSeconds);
    }
}
