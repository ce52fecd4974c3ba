#pragma once
#include <string>

#include "engine/plugins/GameServicesListener.h"

namespace engine {

// The game-services plug-in: account, leaderboards, achievements and cloud saved games.
// Requests return at once; their results reach the listener on the plug-in's own thread.
class GameServices {
public:
    static constexpr int kStatusDisconnected = 0;
    static constexpr int kStatusConnected = 1;
    static constexpr int kErrorNotSignedIn = 4;
    static constexpr int kErrorNoData = 5;
    static constexpr int kErrorStorage = 6;

    virtual ~GameServices() = default;

    // Sets the listener (kept, not owned) and starts; a previously signed-in account signs in
    // again silently.
    virtual void init(GameServicesListener* listener) = 0;
    // Signs in; `showUi` lets the plug-in show its account picker.
    virtual void signIn(bool showUi) = 0;
    virtual void signOut() = 0;
    virtual bool isSignedIn() const = 0;
    // The signed-in player's id, "" when signed out.
    virtual std::string getPlayerId() const = 0;
    // A field of the signed-in account ("id", "name", ...), "" when unknown or signed out.
    virtual std::string getPlayerAccountField(const std::string& field) const = 0;
    // Records a score on the leaderboard `name`.
    virtual void submitScore(const std::string& name, long score) = 0;
    // Asks for the player's own score on `name`.
    virtual void getMyScore(const std::string& name, int timeSpan, int collection) = 0;
    // Asks for up to `maxResults` scores around the player's on `name`.
    virtual void getPlayerCenteredScores(const std::string& name, int timeSpan, int collection,
                                         int maxResults) = 0;
    // Shows one leaderboard, or all of them for an empty name.
    virtual void showLeaderboard(const std::string& name) = 0;
    virtual void unlockAchievement(const std::string& name) = 0;
    virtual void incrementAchievement(const std::string& name, double steps) = 0;
    virtual void showAchievements() = 0;
    // Stores `length` bytes of `data` as the saved game `name`, replacing one of that name.
    virtual void saveGameData(const std::string& name, const void* data, size_t length) = 0;
    // Loads every saved game of the account (see GameServicesListener::onLoadGameData).
    virtual void loadAllGameData() = 0;
};

}  // namespace engine
