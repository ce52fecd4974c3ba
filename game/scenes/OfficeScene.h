#pragma once
#include "scenes/SceneFactory.h"
#include <string>

#include "app/GameCenterListener.h"
#include "scenes/GameplayLayer.h"
#include "services/DataStorageListener.h"

namespace engine {
class Scene;
}

// The player's office: the leaderboard rank of the lifetime coins and the cloud save. While
// it is entered it is the game-services listener of Game; during a cloud save it is the
// storage listener of DataManager.
class OfficeScene : public GameplayLayer, public GameCenterListener, public DataStorageListener {
public:
    // The leaderboard of the lifetime coin total.
    static const char* const kLeaderboardName;
    // The largest rank shown.
    static const long kMaxShownRank = 99999999;

    // An engine scene holding one office layer (the scene stays empty when the layer cannot
    // be made).
    static engine::Scene* scene();
    // The layer, or null when it cannot be made (autoreleased).
    static OfficeScene* create();

    bool init() override;
    // Registers with Game and asks for the player's rank.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    // Clears the game-services and storage listeners.
    void onExit() override;

    // The ranking button: signs in when needed and shows the leaderboard.
    void rankingBtnCallback();
    // The cloud-save button: signs in when needed and saves every stored value to the cloud.
    void cloudSaveBtnCallback();

    // The rank of the lifetime-coin leaderboard (other names are ignored).
    void onGameCenterRankRetrieved(const std::string& name, long rank) override;
    // The cloud save's outcome: the result dialog.
    void onDataSaved(bool success, const std::string& text) override;
    void onDataLoaded(bool success, const std::string& text) override;

    // The rank shown, or -1 before one arrived.
    long getShownRank() const { return shownRank_; }
    // The title and text of the result dialog shown last (empty when none).
    const std::string& getDialogTitle() const { return dialogTitle_; }
    const std::string& getDialogText() const { return dialogText_; }

protected:
    template <class T> friend T* scenefactory::create();
    OfficeScene() = default;

private:
    void showDialog(const std::string& title, const std::string& text);

    long shownRank_ = -1;
    std::string dialogTitle_;
    std::string dialogText_;
};
