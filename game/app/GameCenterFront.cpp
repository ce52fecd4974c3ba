// The game-services and store-review front of Game, and the plug-ins' results.
#include <rapidjson/document.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "app/Game.h"
#include "app/GameCenterListener.h"
#include "app/StoreReviewListener.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/plugins/PluginSuite.h"
#include "platform/CommonFunction.h"
#include "services/DataManager.h"
#include "services/Settings.h"

namespace {

// Joined with the leaderboard name in onPlayerCenteredScores, so a board "weekly" reaches the
// listener as "GameCenter_Rank_weekly". Game::dispatchCommonMessage recognises rank messages from
// the Java side by the same beginning, so the two must stay in step.
const char* const kRankPrefix = "GameCenter_Rank_";

engine::GameServices& services() { return engine::PluginSuite::getInstance().gameServices(); }

}  // namespace

// The listener is looked up when the queued step runs, not when it is posted, so a screen that has
// replaced or cleared the listener meanwhile is respected; with no listener the step is dropped.
// Steps must capture their data by value, because they outlive the plug-in call whose references
// they were given.
void Game::postToListener(std::function<void(GameCenterListener*)> step) {
    engine::MainThreadQueue::getInstance().post([step = std::move(step)] {
        if (GameCenterListener* listener = Game::getInstance()->gameCenterListener_) step(listener);
    });
}

void Game::signInGameCenter() {
    if (!isChina()) services().signIn(true);
}

void Game::signOutGameCenter() {
    if (!isChina()) services().signOut();
}

bool Game::isSignedInGameCenter() { return !isChina() && services().isSignedIn(); }

// Where isChina() holds, the services are not touched and the answer is the empty text, so callers
// must accept an empty id.
std::string Game::getGameCenterAccountId() { return isChina() ? std::string() : services().getPlayerId(); }

std::string Game::getGameCenterAccountInfo(const std::string& field) {
    return isChina() ? std::string() : services().getPlayerAccountField(field);
}

void Game::submitScore(const std::string& name, long score) {
    if (!isChina()) services().submitScore(name, score);
}

void Game::postLeaderboardScore(const std::string& name, long score) { submitScore(name, score); }

// When the player is signed out this only starts the sign-in. The score request is not kept, so
// the caller has to ask again once the connection is up.
void Game::retrieveScore(const std::string& name, int a, int b) {
    if (isChina()) return;
    if (services().isSignedIn()) {
        services().getMyScore(name, a, b);
    } else {
        services().signIn(true);
    }
}

void Game::getLeaderboardScore(const std::string& name, int a, int b) { retrieveScore(name, a, b); }

void Game::showLeaderboard(const std::string& name, bool all) {
    if (isChina()) return;
    if (!services().isSignedIn()) {
        services().signIn(true);
        return;
    }
    // With `all` set, the given name is ignored and the service receives no board name.
    services().showLeaderboard(all ? std::string() : name);
}

void Game::unlockAchievement(const std::string& name) {
    if (!isChina()) services().unlockAchievement(name);
}

void Game::incrementAchievement(const std::string& name, int steps) {
    if (!isChina()) services().incrementAchievement(name, static_cast<double>(steps));
}

void Game::showAchievements() {
    if (!isChina()) services().showAchievements();
}

// Does not test isChina() itself; getLeaderboardRanking does so before it gets here. The JSON
// answer is read by parseRank, which accepts a list of exactly one entry.
void Game::requestPlayerCenteredScores(const std::string& name) { services().getPlayerCenteredScores(name, 2, 2, 1); }

// Takes one of two routes. After a score result has arrived in this run, the rank is requested at
// once; before that, a score is submitted first and onScoreSubmittedStep carries on with the rank
// request.
void Game::getLeaderboardRanking(const std::string& name) {
    if (isChina()) return;
    if (isScoreSubmitted_) {
        requestPlayerCenteredScores(name);
        return;
    }
    // A rank is only reported once the player has a score on the board in this run.
    isRankPending_ = true;
    // The pending flag is raised before this call so that it is already set when the result comes
    // back. The zero serves only to obtain that result, and the listener is not told of the
    // submission that uses up the flag.
    services().submitScore(name, 0);
}

void Game::retrieveRanking(const std::string& name) { getLeaderboardRanking(name); }

void Game::loadFromCloud() {
    if (isChina()) return;
    // Set before the request goes out, so that a quick answer cannot come first. onLoadGameData
    // queues stopProcess() when the load failed or found nothing.
    isProcessing_ = true;
    services().loadAllGameData();
}

void Game::showReview(bool force) {
    if (!isChina()) engine::PluginSuite::getInstance().storeReview().show(force);
}

void Game::review() {
    if (isChina()) return;
    // The page path brings its own slash; an address setting written with a closing one would
    // otherwise give "//store", which a store need not resolve.
    std::string store = Settings::getInstance()->get("storeWebAddress");
    // back() on an empty string is undefined, so emptiness is tested first. One closing slash is
    // removed.
    if (!store.empty() && store.back() == '/') store.pop_back();
    const std::string address = store + "/store/apps/details?id=" + CommonFunction::getInstance()->getPackageName();
    engine::Application::getInstance()->openURL(address);
    if (storeReviewListener_) storeReviewListener_->onStoreReviewOpened();
}

namespace {
// A count from a peer, whole and within 0..INT_MAX; anything else (1e300, NaN, a negative
// number) has no integer to convert to and is refused.
bool toCount(double value, long& out) {
    // The range is tested before the cast because converting NaN or an out-of-range double to an
    // integer is undefined. The INT_MAX ceiling also lets callers narrow the result to int without
    // loss.
    if (!std::isfinite(value) || value < 0.0 || value > static_cast<double>(std::numeric_limits<int>::max())) {
        return false;
    }
    // The cast drops a fraction, so 3.9 counts as 3. On refusal `out` keeps its former value.
    out = static_cast<long>(value);
    return true;
}
}  // namespace

// Reads the rank from a one-entry list: [{"rank": 12}] and [{"rank": "12"}] both give 12, while an
// empty list or one with two entries gives false. `rank` is written only on success.
bool Game::parseRank(const std::string& json, long& rank) {
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    // The order matters: Size() and doc[0] may be used only on an array, and the size must be
    // known to be one before the entry is touched.
    if (doc.HasParseError() || !doc.IsArray() || doc.Size() != 1 || !doc[0].IsObject()) return false;
    const auto member = doc[0].FindMember("rank");
    if (member == doc[0].MemberEnd()) return false;
    if (!member->value.IsNumber()) {
        // Some services send the rank as text; a text that is no number gives no rank.
        if (!member->value.IsString()) return false;
        char* end = nullptr;
        const double v = std::strtod(member->value.GetString(), &end);
        // strtod leaves `end` at the start when it could read no number. Without this test a text
        // such as "abc" would pass as rank 0, which toCount accepts.
        if (end == member->value.GetString()) return false;
        return toCount(v, rank);
    }
    return toCount(member->value.GetDouble(), rank);
}

// ---- Plug-in results: copied, then handled on the main thread ----

void Game::onConnectionStatusChanged(int status) {
    postToListener([status](GameCenterListener* l) { l->onGameCenterConnectionStatusChanged(status); });
}

// Posts directly instead of using postToListener, because the step has flags to update even when
// no listener is set.
void Game::onScoreSubmitted(const std::string& name, long score, bool a, bool b, bool c) {
    engine::MainThreadQueue::getInstance().post(
        [name, score, a, b, c] { Game::getInstance()->onScoreSubmittedStep(name, score, a, b, c); });
}

// Runs on the main thread. The first result of any submission sets isScoreSubmitted_, which lets
// later rank requests skip the submission. If a rank was pending, this result is consumed for it:
// the flag is cleared, the rank is asked for the board named here, and the listener hears nothing
// of the score.
void Game::onScoreSubmittedStep(const std::string& name, long score, bool a, bool b, bool c) {
    isScoreSubmitted_ = true;
    if (isRankPending_) {
        isRankPending_ = false;
        requestPlayerCenteredScores(name);
        return;
    }
    if (gameCenterListener_) gameCenterListener_->onGameCenterScoreSubmitted(name, score, a, b, c);
}

void Game::onMyScore(const std::string& name, int a, int b, long score) {
    postToListener([name, a, b, score](GameCenterListener* l) { l->onGameCenterScoreRetrieved(name, a, b, score); });
}

void Game::onMyScoreError(const std::string& name, int, int, int error, const std::string& text) {
    postToListener([name, error, text](GameCenterListener* l) { l->onGameCenterScoreRetrieveFailed(name, error, text); });
}

// The text is copied and parsed inside the queued step. An answer that parseRank refuses leads to
// no listener call; the error path below serves only failures the plug-in itself reports.
void Game::onPlayerCenteredScores(const std::string& name, int, int, const std::string& json) {
    postToListener([name, json](GameCenterListener* l) {
        long rank = 0;
        if (parseRank(json, rank)) l->onGameCenterRankRetrieved(kRankPrefix + name, rank);
    });
}

void Game::onPlayerCenteredScoresError(const std::string& name, int, int, int error, const std::string& text) {
    postToListener([name, error, text](GameCenterListener* l) { l->onGameCenterRankRetrieveFailed(name, error, text); });
}

void Game::onIncrementalAchievementUnlocked(const std::string& name) {
    postToListener([name](GameCenterListener* l) { l->onGameCenterIncrementalAchievementUnlocked(name); });
}

void Game::onIncrementalAchievementStep(const std::string& name, double steps) {
    long counted = 0;
    // The plug-in counts in doubles but the listener takes an int. A count of 5.0 is passed on as
    // 5; NaN or -1 is logged and goes no further.
    if (!toCount(steps, counted)) {
        engine::log("Game", "achievement %s: step count %g from the plug-in is no count; dropped", name.c_str(), steps);
        return;
    }
    const int whole = static_cast<int>(counted);
    postToListener([name, whole](GameCenterListener* l) { l->onGameCenterIncrementalAchievementStepped(name, whole); });
}

void Game::onIncrementalAchievementStepError(const std::string& name, double, int error, const std::string& text) {
    postToListener([name, error, text](GameCenterListener* l) {
        l->onGameCenterIncrementalAchievementStepFailed(name, error, text);
    });
}

void Game::onAchievementUnlocked(const std::string& name, bool newly) {
    postToListener([name, newly](GameCenterListener* l) { l->onGameCenterAchievementUnlocked(name, newly); });
}

void Game::onAchievementUnlockError(const std::string& name, int error, const std::string& text) {
    postToListener([name, error, text](GameCenterListener* l) { l->onGameCenterAchievementUnlockFailed(name, error, text); });
}

void Game::onAchievementsLoaded(bool, const std::string& text) {
    postToListener([text](GameCenterListener* l) { l->onGameCenterAchievementsLoaded(text); });
}

// Unlike the incremental step above, the double is handed on unchanged, without a range check or
// rounding.
void Game::onSetSteps(const std::string& name, double steps) {
    postToListener([name, steps](GameCenterListener* l) { l->onGameCenterSetSteps(name, steps); });
}

void Game::onSetStepsError(const std::string& name, double, int error, const std::string& text) {
    postToListener([name, error, text](GameCenterListener* l) { l->onGameCenterSetStepsFailed(name, error, text); });
}

void Game::onReveal(const std::string& name) {
    postToListener([name](GameCenterListener* l) { l->onGameCenterReveal(name); });
}

void Game::onRevealError(const std::string& name, int error, const std::string& text) {
    postToListener([name, error, text](GameCenterListener* l) { l->onGameCenterRevealFailed(name, error, text); });
}

// Goes to DataManager on the calling thread, without passing through the main-thread queue.
void Game::onSaveGameData(bool success, const std::string& error) { DataManager::getInstance()->onCloudSaved(success, error); }

// Has three outcomes. A non-empty error wins, even if a saved game came with it; otherwise a saved
// game is handed over by name and data; with neither, the load counts as successful with nothing
// stored. DataManager is called directly, and `savedGame` is read only during this call.
void Game::onLoadGameData(const engine::SavedGame* savedGame, const std::string& error) {
    DataManager* data = DataManager::getInstance();
    if (!error.empty()) {
        data->onCloudLoaded(false, error);
    } else if (savedGame) {
        data->onCloudData(savedGame->name, savedGame->data);
        return;
    } else {
        data->onCloudLoaded(true, std::string());
    }
    // Reached only by the error and nothing-stored outcomes; the saved-game branch has returned by
    // then. The step is queued so that stopProcess() runs on the main thread.
    engine::MainThreadQueue::getInstance().post([] { Game::getInstance()->stopProcess(); });
}
