/*
 * Forwards the kitchen pages' hint and footer requests to the game's UIManager, and silently drops
 * them when there is none.
 */
#include "ui/pages/kitchen/KitchenHud.h"

#include "app/Game.h"
#include "ui/core/UIManager.h"

namespace kitchenhud {

namespace {
UIManager* hud() { return Game::getInstance()->getUIManager(); }
}  // namespace

// Without a UIManager `done` is never called.
void showHintMsg(int index, std::function<void(int index)> done) {
    if (UIManager* ui = hud()) ui->showTutorialMsg(index, index, true, true, true, done);
}

void hideHintMsg() {
    if (UIManager* ui = hud()) ui->hideTutorialMsg();
}

void showFooterAddItemMsg() {
    if (UIManager* ui = hud()) ui->showFooterAddItemMsg();
}

}  // namespace kitchenhud
