/*
 * Resets the HUD's tutorial tap, schedules frame updates, then hands Game the scene on entry and
 * the elapsed time on each frame.
 */
#include "scenes/GameplayLayer.h"

#include "app/Game.h"
#include "ui/core/UIManager.h"

bool GameplayLayer::init() {
    if (!Layer::init()) return false;
    if (UIManager* ui = Game::getInstance()->getUIManager()) ui->resetTutorialTapCallback();
    scheduleUpdate();
    return true;
}

void GameplayLayer::onEnter() {
    Layer::onEnter();
    Game::getInstance()->setCurrentScene(this);
}

void GameplayLayer::update(float dt) { Game::getInstance()->update(dt); }
