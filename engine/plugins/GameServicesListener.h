#pragma once
#include <string>

namespace engine {

// One saved game of the account: its name and its data bytes.
struct SavedGame {
    std::string name;
    std::string data;
};

// Results of the game-services plug-in, delivered on the plug-in's own thread. Every operation
// has an empty default, so a listener overrides only what it answers.
class GameServicesListener {
public:
    virtual ~GameServicesListener() = default;

    // Connection status after sign-in or sign-out (GameServices::kStatus...).
    virtual void onConnectionStatusChanged(int status) { (void)status; }
    // A score was recorded; the flags say whether it is the best of the day, week and all time.
    virtual void onScoreSubmitted(const std::string& name, long score, bool dailyBest,
                                  bool weeklyBest, bool allTimeBest) {
        (void)name, (void)score, (void)dailyBest, (void)weeklyBest, (void)allTimeBest;
    }
    // The player's own score on a leaderboard, with the request's time span and collection.
    virtual void onMyScore(const std::string& name, int timeSpan, int collection, long score) {
        (void)name, (void)timeSpan, (void)collection, (void)score;
    }
    virtual void onMyScoreError(const std::string& name, int timeSpan, int collection, int error,
                                const std::string& message) {
        (void)name, (void)timeSpan, (void)collection, (void)error, (void)message;
    }
    // The scores around the player as a JSON array of {"rank", "score", "playerId", "name"}.
    virtual void onPlayerCenteredScores(const std::string& name, int timeSpan, int collection,
                                        const std::string& json) {
        (void)name, (void)timeSpan, (void)collection, (void)json;
    }
    virtual void onPlayerCenteredScoresError(const std::string& name, int timeSpan, int collection,
                                             int error, const std::string& message) {
        (void)name, (void)timeSpan, (void)collection, (void)error, (void)message;
    }
    virtual void onIncrementalAchievementUnlocked(const std::string& name) { (void)name; }
    // The achievement's steps so far.
    virtual void onIncrementalAchievementStep(const std::string& name, double steps) {
        (void)name, (void)steps;
    }
    virtual void onIncrementalAchievementStepError(const std::string& name, double steps, int error,
                                                   const std::string& message) {
        (void)name, (void)steps, (void)error, (void)message;
    }
    // An achievement was unlocked; the flag says whether it was newly unlocked.
    virtual void onAchievementUnlocked(const std::string& name, bool newlyUnlocked) {
        (void)name, (void)newlyUnlocked;
    }
    virtual void onAchievementUnlockError(const std::string& name, int error,
                                          const std::string& message) {
        (void)name, (void)error, (void)message;
    }
    virtual void onAchievementsLoaded(bool reload, const std::string& json) {
        (void)reload, (void)json;
    }
    virtual void onSetSteps(const std::string& name, double steps) { (void)name, (void)steps; }
    virtual void onSetStepsError(const std::string& name, double steps, int error,
                                 const std::string& message) {
        (void)name, (void)steps, (void)error, (void)message;
    }
    virtual void onReveal(const std::string& name) { (void)name; }
    virtual void onRevealError(const std::string& name, int error, const std::string& message) {
        (void)name, (void)error, (void)message;
    }
    // A save ended: success, or failure with an error text.
    virtual void onSaveGameData(bool success, const std::string& error) {
        (void)success, (void)error;
    }
    // One call per saved game of a load (savedGame set, error empty), then a last one with
    // savedGame null; or one call with an error text when the load failed.
    virtual void onLoadGameData(const SavedGame* savedGame, const std::string& error) {
        (void)savedGame, (void)error;
    }
};

}  // namespace engine
