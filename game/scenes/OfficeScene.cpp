#include "scenes/OfficeScene.h"

#include "app/Game.h"
#include "app/LocalizedText.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "model/managers/GameManager.h"
#include "services/DataManager.h"

const char* const OfficeScene::kLeaderboardName = "zandoria_total_money_acquired_ranking";

engine::Scene* OfficeScene::scene() { return scenefactory::sceneWithLayer<OfficeScene>(); }

OfficeScene* OfficeScene::create() { return scenefactory::create<OfficeScene>(); }

bool OfficeScene::init() { return GameplayLayer::init(); }

void OfficeScene::onEnter() {
    GameplayLayer::onEnter();
    Game* game = Game::getInstance();
    game->setGameCenterListener(this);
    game->getLeaderboardRanking(kLeaderboardName);
}

void OfficeScene::onEnterTransitionDidFinish() { Layer::onEnterTransitionDidFinish(); }

void OfficeScene::onExitTransitionDidStart() { Layer::onExitTransitionDidStart(); }

void OfficeScene::onExit() {
    Game* game = Game::getInstance();
    // Only our own registration is taken back; a screen entered meanwhile keeps its own.
    if (game->getGameCenterListener() == this) game->setGameCenterListener(nullptr);
    DataManager::getInstance()->setDataStorageListener(nullptr);
    Layer::onExit();
}

void OfficeScene::rankingBtnCallback() {
    Game* game = Game::getInstance();
    if (!game->isSignedInGameCenter()) game->signInGameCenter();
    game->showLeaderboard(kLeaderboardName, false);
}

void OfficeScene::cloudSaveBtnCallback() {
    Game* game = Game::getInstance();
    if (!game->isSignedInGameCenter()) game->signInGameCenter();
    DataManager* data = DataManager::getInstance();
    data->setDataStorageListener(this);
    data->saveToCloud();
}

void OfficeScene::onGameCenterRankRetrieved(const std::string& name, long rank) {
    if (name.find(kLeaderboardName) == std::string::npos) return;
    shownRank_ = rank > kMaxShownRank ? kMaxShownRank : rank;
    if (GameManager* gameManager = Game::getInstance()->getGameManager()) {
        gameManager->setTotalCoinRank(static_cast<int>(shownRank_));
    }
}

void OfficeScene::onDataSaved(bool success, const std::string& text) {
    DataManager::getInstance()->setDataStorageListener(nullptr);
    if (success) {
        showDialog(localizedOrEmpty("GAME_TXT_CLOUD_SAVE_SUCCESS_TITLE"),
                   localizedOrEmpty("GAME_TXT_CLOUD_SAVE_SUCCESS_TEXT"));
        return;
    }
    showDialog(localizedOrEmpty("GAME_TXT_CLOUD_SAVE_FAIL_TITLE"),
               text.empty() ? localizedOrEmpty("GAME_TXT_CLOUD_SAVE_FAIL_TEXT") : text);
}

void OfficeScene::onDataLoaded(bool, const std::string&) {}

void OfficeScene::showDialog(const std::string& title, const std::string& text) {
    dialogTitle_ = title;
    dialogText_ = text;
    engine::log("OfficeScene", "%s: %s", title.c_str(), text.c_str());
}
