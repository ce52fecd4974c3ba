#pragma once
#include "scenes/SceneFactory.h"
#include <functional>
#include <string>

#include "engine/scene/Layer.h"
#include "services/DataStorageListener.h"

namespace engine {
class Scene;
}

// The first screen of a new player: the language choice and, outside the China release, the
// restore of a saved game from the cloud. A successful restore rebuilds the game from the
// restored store and goes straight to the shop floor.
class SelectLanguageScene : public engine::Layer, public DataStorageListener {
public:
    // Makes the shop-floor scene a restore leads to; until one is given the restore stays on
    // this screen.
    using SceneFactory = std::function<engine::Scene*()>;
    static void setShopFloorSceneFactory(SceneFactory factory);

    // The fade to the shop floor after a restore, in seconds.
    static constexpr float kFadeSeconds = 0.3f;

    // An engine scene holding one language-choice layer (empty when the layer cannot be made).
    static engine::Scene* scene();
    // The layer, or null when it cannot be made (autoreleased).
    static SelectLanguageScene* create();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    // Clears the storage listener.
    void onExit() override;

    // The restore button: signs in when needed and loads the saved game from the cloud.
    void loadCloudDataBtnCallback();

    // The restore's outcome: the result dialog; on success the restored language, the rebuilt
    // game and the move to the shop floor.
    void onDataLoaded(bool success, const std::string& text) override;
    void onDataSaved(bool success, const std::string& text) override;

    // Replaces the four per-language sprite sheets of language `from` by those of `to`.
    static void swapLanguageSheets(int from, int to);
    // The sheet folder code of a language ("en", "zh", "sh", else "ja").
    static std::string sheetFolderCode(int language);

    // The title and text of the result dialog shown last (empty when none).
    const std::string& getDialogTitle() const { return dialogTitle_; }
    const std::string& getDialogText() const { return dialogText_; }

protected:
    template <class T> friend T* scenefactory::create();
    SelectLanguageScene() = default;

private:
    void showDialog(const std::string& title, const std::string& text);
    void applyRestoredLanguage();

    std::string dialogTitle_;
    std::string dialogText_;
};
