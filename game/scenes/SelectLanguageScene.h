#pragma once
#include "scenes/SceneFactory.h"
#include <string>

#include "engine/scene/Layer.h"
#include "services/DataStorageListener.h"

namespace engine {
class Label;
class Scene;
namespace ui {
class Button;
}
}  // namespace engine

class UIDialogNode;
class UILanguagePage;

// The first screen of a new player: the language choice, which leads on to the opening, and,
// outside the China release, the restore of a saved game from the cloud. A restore's OK
// rebuilds the game from the restored store and goes straight to the shop floor. No header,
// no footer, no game tick.
class SelectLanguageScene : public engine::Layer, public DataStorageListener {
public:
    // The fade to the shop floor after a restore, in seconds.
    static constexpr float kFadeSeconds = 0.3f;
    enum ZOrder : int { Z_BACKGROUND = 0, Z_LANGUAGE_PAGE = 3000, Z_RESTORE = 3005, Z_DIALOG = 3010, Z_CONTENT = 3000 };

    // An engine scene named "SelectLanguageScene" holding one language-choice layer.
    static engine::Scene* scene();
    // The layer, or null when it cannot be made (autoreleased).
    static SelectLanguageScene* create();

    bool init() override;
    // Hides the banners.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    // Clears the storage listener.
    void onExit() override;

    // The language page's choice: the rebuilt game when it changed, then the opening.
    void languageBtnCallback(bool changed);
    // The restore button: signs in when needed and loads the saved game from the cloud.
    void loadCloudDataBtnCallback();
    // The restore's outcome: the result dialog.
    void onDataLoaded(bool success, const std::string& text) override;
    void onDataSaved(bool success, const std::string& text) override;
    // The result dialog's OK: closes it after a failure; after a success applies the restored
    // language, rebuilds the game and fades to the shop floor (once).
    void okBtnCallback();

    // Replaces the four per-language sprite sheets of language `from` by those of `to`.
    static void swapLanguageSheets(int from, int to);
    // The sheet folder code of a language ("en", "zh", "sh", else "ja").
    static std::string sheetFolderCode(int language);

    UILanguagePage* getLanguagePage() const { return languagePage_; }
    engine::ui::Button* getRestoreButton() const { return restoreButton_; }
    // The result dialog while it is open, and its OK button.
    UIDialogNode* getResultDialog() const { return resultDialog_; }
    engine::ui::Button* getOkButton() const { return okButton_; }
    // The title and text of the result dialog shown last (empty when none).
    const std::string& getDialogTitle() const { return dialogTitle_; }
    const std::string& getDialogText() const { return dialogText_; }

protected:
    template <class T> friend T* scenefactory::create();
    SelectLanguageScene() = default;

private:
    void showDialog(bool success, const std::string& title, const std::string& text);
    void applyRestoredLanguage();

    UILanguagePage* languagePage_ = nullptr;
    engine::ui::Button* restoreButton_ = nullptr;
    UIDialogNode* resultDialog_ = nullptr;
    engine::ui::Button* okButton_ = nullptr;
    bool restoreSucceeded_ = false;
    bool leaving_ = false;
    std::string dialogTitle_;
    std::string dialogText_;
};
