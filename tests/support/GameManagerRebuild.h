#pragma once
#include <memory>
#include <string>

#include "model/managers/GameManager.h"
#include "ui/core/UIManager.h"

namespace testsupport {

// Drops the game manager and its HUD and builds both afresh from the store and the installed
// master data, as a start of the app does. Gives "" when the game manager started, else why not.
inline std::string rebuildGameManager(std::unique_ptr<UIManager>& ui, std::unique_ptr<GameManager>& game) {
    game.reset();
    ui = std::make_unique<UIManager>();
    game = std::make_unique<GameManager>(ui.get());
    return game->init() ? std::string() : "the game manager did not start: " + game->getLoadError();
}

}  // namespace testsupport
