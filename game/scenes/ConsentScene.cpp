/*
 * Opens the consent dialog on entering and turns its answer into a stored one, with Game's
 * listener slot as the link between the two.
 */
#include "scenes/ConsentScene.h"

#include "app/Game.h"
#include "engine/app/Director.h"
#include "platform/ConsentManager.h"

ConsentScene* ConsentScene::create() { return scenefactory::create<ConsentScene>(); }

bool ConsentScene::init() { return Scene::init(); }

void ConsentScene::onEnter() {
    Scene::onEnter();
    // Set before the dialog opens, so even an immediate answer finds its listener.
    Game::getInstance()->setUserConsentListener(this);
    ConsentManager::getInstance()->showUserConsentDialog();
}

void ConsentScene::onExit() {
    Game::getInstance()->setUserConsentListener(nullptr);
    Scene::onExit();
}

void ConsentScene::onUserConsentResult(bool agreed) {
    // A second answer before the pop has taken effect must not pop the splash as well.
    if (answered_) return;
    answered_ = true;
    ConsentManager* consent = ConsentManager::getInstance();
    // Must come first: updateUserConsent passes on whatever is stored, which would otherwise be
    // the old answer.
    consent->setUserConsent(agreed);
    consent->updateUserConsent();
    engine::Director::getInstance()->popScene();
}
