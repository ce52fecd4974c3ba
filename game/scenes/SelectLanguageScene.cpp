/*
 * Gives a new player two ways into the game: a language choice that leads to OpeningScene, or a
 * cloud restore that leads to MainScene. The restore is asynchronous: its button makes the layer
 * the storage listener of DataManager and starts the load, and the answer takes the listener back
 * and opens a result dialog. OK on that dialog closes it after a failure, or applies the restored
 * data and leaves. Both ways out share one flag, so the first to be taken blocks the other.
 */
#include "scenes/SelectLanguageScene.h"

#include "ads/AdsManager.h"
#include "app/Game.h"
#include "app/LocalizedText.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "model/managers/GameManager.h"
#include "platform/CommonFunction.h"
#include "scenes/MainScene.h"
#include "scenes/OpeningScene.h"
#include "services/AudioManager.h"
#include "services/DataManager.h"
#include "services/LocaleManager.h"
#include "ui/core/UIDialogNode.h"
#include "ui/core/UIManager.h"
#include "ui/pages/office/LanguageSheets.h"
#include "ui/pages/office/UILanguagePage.h"

namespace {

// Guards against a stored number that stands for no language. A language added here also needs a
// case in sheetFolderCode, which otherwise gives it the Japanese sheets.
bool isKnownLanguage(int language) {
    return language == LocaleManager::ENGLISH || language == LocaleManager::CHINESE_TRADITIONAL ||
           language == LocaleManager::CHINESE_SIMPLIFIED || language == LocaleManager::JAPANESE;
}

void playButtonSound() { AudioManager::getInstance()->playSfx("sfx_btn_normal", false); }

engine::Label* dialogLabel(float size) {
    engine::Label* label = engine::Label::createWithTTF("", Game::getTxtFontName(), size);
    label->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    return label;
}

}  // namespace

engine::Scene* SelectLanguageScene::scene() { return scenefactory::sceneWithLayer<SelectLanguageScene>(); }

SelectLanguageScene* SelectLanguageScene::create() { return scenefactory::create<SelectLanguageScene>(); }

bool SelectLanguageScene::init() {
    if (!Layer::init()) return false;
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("bg.png");
    background->setPosition(Game::SCREEN_CENTER);
    addChild(background, Z_BACKGROUND);

    languagePage_ = UILanguagePage::create(nullptr, [this](bool changed) { languageBtnCallback(changed); });
    if (languagePage_) {
        languagePage_->setPosition(Game::SCREEN_CENTER + engine::Vec2(0, -100));
        addChild(languagePage_, Z_LANGUAGE_PAGE);
        languagePage_->show();
    }

    // In the China release restoreButton_ stays null, so users of its getter must test it.
    // Elsewhere the caption sits 320 below the centre and the button 45 below that, at 365.
    if (!CommonFunction::getInstance()->isChinaRelease()) {
        engine::Sprite* caption = engine::Sprite::createWithSpriteFrameName("tx_gamadeata_save.png");
        caption->setPosition(Game::SCREEN_CENTER + engine::Vec2(0, -320));
        addChild(caption, Z_RESTORE);
        restoreButton_ = engine::ui::Button::create("btn_gamedata_load_off.png", "btn_gamedata_load_on.png", "",
                                                    engine::ui::TextureResType::PLIST);
        restoreButton_->setPosition(caption->getPosition() + engine::Vec2(0, -45));
        restoreButton_->setTouchEnabled(true);
        restoreButton_->addClickEventListener([this](engine::Ref*) { loadCloudDataBtnCallback(); });
        addChild(restoreButton_, Z_RESTORE);
    }

    auto* keyboard = engine::EventListenerKeyboard::create();
    keyboard->onKeyReleased = [](engine::KeyCode, engine::Event*) {};
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboard, this);
    return true;
}

void SelectLanguageScene::onEnter() {
    Layer::onEnter();
    AdsManager::getInstance()->hideBanner(true);
}

void SelectLanguageScene::onEnterTransitionDidFinish() { Layer::onEnterTransitionDidFinish(); }

void SelectLanguageScene::onExitTransitionDidStart() { Layer::onExitTransitionDidStart(); }

void SelectLanguageScene::onExit() {
    // A load may still be running when the layer leaves. Without this, its answer would go to a
    // layer that may already be freed.
    DataManager::getInstance()->setDataStorageListener(nullptr);
    Layer::onExit();
}

void SelectLanguageScene::languageBtnCallback(bool changed) {
    // Two quick taps on the page would otherwise queue two openings.
    if (leaving_) return;
    leaving_ = true;
    playButtonSound();
    // Game data and HUD images belong to the previous language, so both are reloaded before the
    // opening is built below. Either object may be null, and is then skipped. An unchanged
    // language needs none of this.
    if (changed) {
        Game* game = Game::getInstance();
        if (GameManager* gameManager = game->getGameManager()) gameManager->reloadData();
        if (UIManager* hud = game->getUIManager()) hud->reloadNodeImages(GameConstant::TOP_MENU_TYPE_SHOP);
    }
    engine::Director::getInstance()->replaceScene(OpeningScene::scene());
}

void SelectLanguageScene::loadCloudDataBtnCallback() {
    playButtonSound();
    Game* game = Game::getInstance();
    if (!game->isSignedInGameCenter()) game->signInGameCenter();
    DataManager* data = DataManager::getInstance();
    // Set before the load starts, so that an answer given during the call itself is also heard.
    // onDataLoaded clears it, or onExit if the layer leaves first.
    data->setDataStorageListener(this);
    data->loadFromCloud(0);
}

void SelectLanguageScene::onDataLoaded(bool success, const std::string& text) {
    DataManager::getInstance()->setDataStorageListener(nullptr);
    if (!success) {
        // The text that came with the failure is preferred; the message about missing saved data
        // stands in when there is none.
        showDialog(false, localizedOrEmpty("GAME_TXT_CLOUD_LOAD_FAIL_TITLE"),
                   text.empty() ? localizedOrEmpty("TEXT_CLOUDSAVE_ERROR_NO_SAVED_DATA") : text);
        return;
    }
    // The cloud code that comes with a success is not shown.
    showDialog(true, localizedOrEmpty("GAME_TXT_CLOUD_LOAD_SUCCESS_TITLE"),
               localizedOrEmpty("GAME_TXT_CLOUD_LOAD_SUCCESS_TEXT"));
}

// Required by the listener interface; this layer starts no save.
void SelectLanguageScene::onDataSaved(bool, const std::string&) {}

void SelectLanguageScene::showDialog(bool success, const std::string& title, const std::string& text) {
    dialogTitle_ = title;
    dialogText_ = text;
    // A second result while one is shown replaces it.
    if (resultDialog_) resultDialog_->removeFromParent();
    resultDialog_ = UIDialogNode::createDialog();
    // The old button belonged to the dialog just removed. Clearing it here keeps okBtnCallback
    // from touching it if no new dialog can be made.
    okButton_ = nullptr;
    if (!resultDialog_) return;
    restoreSucceeded_ = success;
    resultDialog_->setPosition(Game::SCREEN_CENTER);
    addChild(resultDialog_, Z_DIALOG);
    // The dialog's own content label serves as the origin for what is added: title 55 above it,
    // body 30 below, button 140 below. Without that label the offsets count from zero.
    const engine::Vec2 at = resultDialog_->getContentTxtLabel() ? resultDialog_->getContentTxtLabel()->getPosition()
                                                                 : engine::Vec2::zero();

    engine::Label* titleLabel = dialogLabel(22);
    titleLabel->setString(title);
    titleLabel->setTextColor(success ? engine::Color4B(114, 177, 53, 255) : engine::Color4B(232, 78, 77, 255));
    titleLabel->setPosition(at + engine::Vec2(0, 55));
    // Measured after setString, since the width depends on the text. A success title 500 wide is
    // scaled by 400 / 500 = 0.8; one of 400 or less keeps its size, as does a failure title.
    const float width = titleLabel->getContentSize().width;
    if (success && width > 400.f) titleLabel->setScale(400.f / width);
    resultDialog_->addContentNode(titleLabel, Z_CONTENT);

    engine::Label* body = dialogLabel(22);
    body->setDimensions(380, 80);
    // Long messages are made smaller to fit the 380 by 80 box instead of running over the title or
    // the button.
    body->setOverflow(engine::Label::Overflow::SHRINK);
    body->setTextColor(engine::Color4B(105, 76, 42, 255));
    body->setString(text);
    body->setPosition(at + engine::Vec2(0, -30));
    resultDialog_->addContentNode(body, Z_CONTENT);

    okButton_ = engine::ui::Button::create("btn_ok_off.png", "btn_ok_on.png", "", engine::ui::TextureResType::PLIST);
    okButton_->setPosition(at + engine::Vec2(0, -140));
    okButton_->setTouchEnabled(true);
    okButton_->addClickEventListener([this](engine::Ref*) { okBtnCallback(); });
    resultDialog_->addContentNode(okButton_, Z_CONTENT);

    // Hidden first, so that the scale animation starts from an unseen dialog.
    resultDialog_->hide(false);
    resultDialog_->showByScale(false, 0.3f);
}

void SelectLanguageScene::okBtnCallback() {
    if (!resultDialog_ || !okButton_) return;
    playButtonSound();
    if (!restoreSucceeded_) {
        resultDialog_->hideByScale(false, true, 0.3f);
        // The pointers are dropped while the dialog is still animating out, so another tap on OK
        // stops at the test above and a new restore builds a fresh dialog.
        resultDialog_ = nullptr;
        okButton_ = nullptr;
        return;
    }
    // After a success the dialog stays up during the fade, so the button is disabled to keep a
    // second tap from reloading the game again.
    okButton_->setTouchEnabled(false);
    if (leaving_) return;
    leaving_ = true;
    // The language comes first, so that the reload already runs in the restored one, and MainScene
    // is built last, from the reloaded data.
    applyRestoredLanguage();
    Game::getInstance()->reloadData();
    engine::Director::getInstance()->replaceScene(MainScene::scene(), kFadeSeconds);
}

void SelectLanguageScene::applyRestoredLanguage() {
    // A store without the key gives -1, which leaves the current language alone.
    const int restored = DataManager::getInstance()->loadData("KEY_LANGUAGE", -1, true);
    // A damaged value is no language: the one chosen on this device stays.
    if (restored == -1 || !isKnownLanguage(restored)) return;
    LocaleManager* locale = LocaleManager::getInstance();
    // The swap needs the old language to know which sheets to remove, so it must come before
    // setLanguage. When both are the same, the loaded sheets stay.
    if (restored != locale->getLanguage()) swapLanguageSheets(locale->getLanguage(), restored);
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
    LanguageSheets::swap(sheetFolderCode(from), sheetFolderCode(to));
}
