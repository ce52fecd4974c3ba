/*
 * Brings the whole game up without a window and takes it down again, in an order where each step
 * relies on the one before. The constructor prepares audio, screen and store, then starts the
 * game; after that the caller advances time by stepping frames.
 */
#include "support/HeadlessGame.h"

#include "app/Game.h"
#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "services/LocaleManager.h"
#include "support/FreshStore.h"
#include "support/TestPaths.h"

namespace testsupport {

HeadlessGame::HeadlessGame() {
    engine::setLogQuiet(true);
    engine::AudioEngine::getInstance().setBackend(std::make_unique<engine::NullAudioBackend>());
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setFrameSize(engine::Size(640, 1136));
    director->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
    store_ = std::make_unique<FreshStore>();
    // Must follow the store, whose constructor leaves just its own empty asset root in the search
    // paths.
    engine::FileUtils::getInstance().setSearchPaths({binDir() + "/assets", binDir() + "/assets/artworks"});
    // Dropped after the paths change, so texts are not kept from an earlier setup.
    LocaleManager::resetInstance();
    Game* game = Game::getInstance();
    game->resetForTest();
    game->initInstance();
    game->setupUIClassObject();
}

HeadlessGame::~HeadlessGame() {
    engine::Director::getInstance()->setRenderer(nullptr);
    engine::Director::getInstance()->reset();
    Game::getInstance()->resetForTest();
    // Last, so the game is already reset when the store closes and its folder goes.
    store_.reset();
}

GameManager* HeadlessGame::gm() { return Game::getInstance()->getGameManager(); }

UIManager* HeadlessGame::ui() { return Game::getInstance()->getUIManager(); }

void HeadlessGame::step(int frames) {
    // The time step is fixed, so 60 frames are one second of game time however long they take to
    // run.
    for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(1.f / 60.f);
}

}  // namespace testsupport
