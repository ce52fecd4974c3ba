#pragma once
#include "scenes/SceneFactory.h"

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class AdsManager;
class Game;
class GameManager;
class UITutorialDialogNode;

// The story of the game in five picture messages, told once before a new player's first
// visit to the shop floor. The game clock runs while it is shown; there is no header or footer.
class OpeningScene : public engine::Layer {
public:
    // The cover's fades, the wait after each, and the messages' fade-in.
    static constexpr float kCoverFadeSeconds = 0.5f;
    static constexpr float kAfterCoverSeconds = 0.3f;
    static constexpr float kMessageFadeSeconds = 0.5f;
    enum ZOrder : int { Z_BACKGROUND = 0, Z_MESSAGE = 3000, Z_COVER = 3005 };

    // An engine scene named "OpeningScene" holding one opening layer.
    static engine::Scene* scene();
    // The layer, or null when it cannot be made (autoreleased).
    static OpeningScene* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void update(float dt) override;

    // The message box's tap: the next message, or the box's fade-out after the last.
    void tapBtnCallback();
    // The box has faded out: the cover comes back, then the shop floor.
    void hideMsgDoneBtnCallback();

    UITutorialDialogNode* getMessageBox() const { return messageBox_; }
    engine::Sprite* getWhiteCover() const { return whiteCover_; }

protected:
    template <class T> friend T* scenefactory::create();
    OpeningScene() = default;

private:
    AdsManager* adsManager_ = nullptr;
    Game* gameApp_ = nullptr;
    GameManager* gameManager_ = nullptr;
    UITutorialDialogNode* messageBox_ = nullptr;
    engine::Sprite* whiteCover_ = nullptr;
    bool leaving_ = false;
};
