#pragma once
#include <string>

// Game-services results on the main thread. Every operation does nothing unless overridden,
// so a screen answers only what it needs.
class GameCenterListener {
public:
    // The sign-in state changed (the plug-in's status code).
    virtual void onGameCenterConnectionStatusChanged(int status) { (void)status; }
    // A score was recorded, with the plug-in's three flags.
    virtual void onGameCenterScoreSubmitted(const std::string& name, long score, bool a, bool b, bool c) {
        (void)name, (void)score, (void)a, (void)b, (void)c;
    }
    // The player's own score, with the request's two numbers.
    virtual void onGameCenterScoreRetrieved(const std::string& name, int a, int b, long score) {
        (void)name, (void)a, (void)b, (void)score;
    }
    virtual void onGameCenterScoreRetrieveFailed(const std::string& name, int error, const std::string& text) {
        (void)name, (void)error, (void)text;
    }
    // The player's rank; name is "GameCenter_Rank_" and the leaderboard (or the Java side's key).
    virtual void onGameCenterRankRetrieved(const std::string& name, long rank) { (void)name, (void)rank; }
    virtual void onGameCenterRankRetrieveFailed(const std::string& name, int error, const std::string& text) {
        (void)name, (void)error, (void)text;
    }
    virtual void onGameCenterIncrementalAchievementUnlocked(const std::string& name) { (void)name; }
    virtual void onGameCenterIncrementalAchievementStepped(const std::string& name, int steps) {
        (void)name, (void)steps;
    }
    virtual void onGameCenterIncrementalAchievementStepFailed(const std::string& name, int error,
                                                              const std::string& text) {
        (void)name, (void)error, (void)text;
    }
    virtual void onGameCenterAchievementUnlocked(const std::string& name, bool newly) { (void)name, (void)newly; }
    virtual void onGameCenterAchievementUnlockFailed(const std::string& name, int error, const std::string& text) {
        (void)name, (void)error, (void)text;
    }
    // The plug-in's achievement list.
    virtual void onGameCenterAchievementsLoaded(const std::string& text) { (void)text; }
    virtual void onGameCenterSetSteps(const std::string& name, double steps) { (void)name, (void)steps; }
    virtual void onGameCenterSetStepsFailed(const std::string& name, int error, const std::string& text) {
        (void)name, (void)error, (void)text;
    }
    virtual void onGameCenterReveal(const std::string& name) { (void)name; }
    virtual void onGameCenterRevealFailed(const std::string& name, int error, const std::string& text) {
        (void)name, (void)error, (void)text;
    }
};
