#include "scenes/SelectLanguageScene.h"

#include <cstdio>

#include "app/Game.h"
#include "app/LocalizedText.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "services/DataManager.h"
#include "services/LocaleManager.h"

namespace {

SelectLanguageScene::SceneFactory& shopFloorFactory() {
    static SelectLanguageScene::SceneFactory factory;
    return factory;
}

const int kLanguageSheetCount = 4;

std::string sheetPath(int language, int number) {
    char path[96];
    std::snprintf(path, sizeof path, "artworks/Game/plist/lang_%s/lang-%d.plist",
                  SelectLanguageScene::sheetFolderCode(language).c_str(), number);
    return path;
}

}  // namespace

void SelectLanguageScene::setShopFloorSceneFactory(SceneFactory factory) { shopFloorFactory() = std::move(factory); }

engine::Scene* SelectLanguageScene::scene() { return scenefactory::sceneWithLayer<SelectLanguageScene>(); }

SelectLanguageScene* SelectLanguageScene::create() { return scenefactory::create<SelectLanguageScene>(); }

bool SelectLanguageScene::init() { return Layer::init(); }

void SelectLanguageScene::onEnter() { Layer::onEnter(); }

void SelectLanguageScene::onEnterTransitionDidFinish() { Layer::onEnterTransitionDidFinish(); }

void SelectLanguageScene::onExitTransitionDidStart() { Layer::onExitTransitionDidStart(); }

void SelectLanguageScene::onExit() {
    DataManager::getInstance()->setDataStorageListener(nullptr);
    Layer::onExit();
}

void SelectLanguageScene::loadCloudDataBtnCallback() {
    Game* game = Game::getInstance();
    if (!game->isSignedInGameCenter()) game->signInGameCenter();
    DataManager* data = DataManager::getInstance();
    data->setDataStorageListener(this);
    data->loadFromCloud(0);
}

void SelectLanguageScene::onDataLoaded(bool success, const std::string& text) {
    DataManager::getInstance()->setDataStorageListener(nullptr);
    if (!success) {
        showDialog(localizedOrEmpty("GAME_TXT_CLOUD_LOAD_FAIL_TITLE"),
                   text.empty() ? localizedOrEmpty("TEXT_CLOUDSAVE_ERROR_NO_SAVED_DATA") : text);
        return;
    }
    showDialog(localizedOrEmpty("GAME_TXT_CLOUD_LOAD_SUCCESS_TITLE"), localizedOrEmpty("GAME_TXT_CLOUD_LOAD_SUCCESS_TEXT"));
    applyRestoredLanguage();
    Game::getInstance()->reloadData();
    const SceneFactory& factory = shopFloorFactory();
    engine::Scene* next = factory ? factory() : nullptr;
    if (!next) {
        engine::log("SelectLanguageScene", "no shop floor to go to after the restore");
        return;
    }
    engine::Director::getInstance()->replaceScene(next, kFadeSeconds);
}

void SelectLanguageScene::onDataSaved(bool, const std::string&) {}

void SelectLanguageScene::applyRestoredLanguage() {
    const int restored = DataManager::getInstance()->loadData("KEY_LANGUAGE", -1, true);
    if (restored == -1) return;
    LocaleManager* locale = LocaleManager::getInstance();
    // The restored game may well be in the language already shown; then nothing changes.
    if (restored == locale->getLanguage()) return;
    swapLanguageSheets(locale->getLanguage(), restored);
    locale->setLanguage(restored);
}

std::string SelectLanguageScene::sheetFolderCode(int language) {
    switch (language) {
        case LocaleManager::ENGLISH:
            return "en";
        case LocaleManager::CHINESE_TRADITIONAL:
            return "zh";
        case LocaleManager::CHINESE_SIMPLIFIED:
            return "sh";
        default:
            return "ja";
    }
}

void SelectLanguageScene::swapLanguageSheets(int from, int to) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    for (int n = 1; n <= kLanguageSheetCount; ++n) cache.removeSpriteFramesFromFile(sheetPath(from, n));
    for (int n = 1; n <= kLanguageSheetCount; ++n) cache.addSpriteFramesWithFile(sheetPath(to, n));
}

void SelectLanguageScene::showDialog(const std::string& title, const std::string& text) {
    dialogTitle_ = title;
    dialogText_ = text;
    engine::log("SelectLanguageScene", "%s: %s", title.c_str(), text.c_str());
}
