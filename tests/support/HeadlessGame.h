#pragma once
#include <memory>

class GameManager;
class UIManager;

namespace testsupport {

class FreshStore;

// For benchmarks of whole screens: quiet logs, sounds to the null backend, a portrait screen of
// 640 x 1136, a fresh store in a temporary folder, the shipped assets with their artworks and
// texts, and the game started with its HUD classes set up. The Java side is started by the
// program before. The destructor takes the renderer away, resets the director and the game,
// then closes the store.
class HeadlessGame {
public:
    HeadlessGame();
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    static GameManager* gm();
    static UIManager* ui();
    // Runs `frames` frames of 1/60 s through the director's main loop.
    static void step(int frames);

private:
    std::unique_ptr<FreshStore> store_;
};

}  // namespace testsupport
