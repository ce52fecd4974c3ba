#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/plugins/GameServicesListener.h"
#include "engine/plugins/StoreReview.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

class CommonListener;
class GameCenterListener;
class GameManager;
class SocialShareListener;
class StoreReviewListener;
class UIManager;
class UserConsentListener;

// The application object: owner of the one game manager and HUD manager, the screen metrics,
// the start-up stages, the frame tick of gameplay scenes, the listener of every screen for the
// Java side's and the plug-ins' results, and the front for game services, review and sharing.
// Main thread only, except the plug-in results, which arrive on plug-in threads and are handed
// to the main-thread queue before anything is read.
class Game : public engine::GameServicesListener, public engine::StoreReviewPluginListener {
public:
    // Screen metrics, written once by the constructor (design units unless said otherwise).
    static engine::Size SCREEN_SIZE;       // top-right corner of the visible area
    static engine::Size SCREEN_GL_SIZE;    // the frame in pixels
    static engine::Vec2 SCREEN_CENTER;     // centre of the visible area
    static engine::Size SCREEN_BASE_SIZE;  // 640 x 1136 in portrait, 1136 x 640 in landscape
    static float SCREEN_SAFE_LEFT;
    static float SCREEN_SAFE_RIGHT;
    static float SCREEN_SAFE_BOTTOM;
    static float SCREEN_SAFE_TOP;
    static float SCREEN_SAFE_WIDTH;
    static float SCREEN_SAFE_HEIGHT;

    // The metrics of one screen, as the constructor derives them.
    struct ScreenMetrics {
        engine::Size size, glSize, baseSize;
        engine::Vec2 center;
        float safeLeft = 0, safeRight = 0, safeBottom = 0, safeTop = 0, safeWidth = 0, safeHeight = 0;
        int screenType = 0;         // 1 when the long side over the short side is below 1.775
        int screenOrientation = 0;  // 1 landscape, 0 portrait
    };
    // Derives the metrics from a frame (pixels), the visible area and the safe area (design
    // units); the safe area is clamped to a centred band on very tall screens.
    static ScreenMetrics measureScreen(const engine::Size& frame, const engine::Vec2& visibleOrigin,
                                       const engine::Size& visibleSize, const engine::Rect& safeArea);

    // The one object, built on first use (after the launch handler set the design resolution).
    static Game* getInstance();

    // First start-up stage (once): bridge set-up, log-in, common callback, sound table, the HUD
    // and the game manager.
    void initInstance();
    // Second stage (once, after initInstance): plug-ins, ads, HUD and the start-up catch-up.
    void initComponent();
    // The HUD set-up step alone, when it has not run.
    void setupUIClassObject();
    // Replaces the game manager and the HUD after a cloud restore. The replaced pair lives on
    // until the scene that asked for the rebuild is gone.
    void reloadData();
    // Frame tick of a gameplay scene: the game manager, then the HUD.
    void update(float dt);
    // Moves the HUD into the scene being entered and clears the scene hooks.
    void setCurrentScene(engine::Node* scene);

    GameManager* getGameManager() const { return gameManager_.get(); }
    // The master-data failure that keeps the game from starting, or empty.
    std::string getLoadError() const;
    // Whether the start-up must stop here: the game data did not load. The first call shows
    // the error in the platform's alert; the splash asks this before it moves on and stays.
    bool holdForLoadError();
    UIManager* getUIManager() const { return uiManager_.get(); }
    // Replaced game manager and HUD pairs not released yet.
    size_t getRetiredPairCount() const { return retired_.size(); }

    int getScreenType() const { return screenType_; }
    int getScreenOrientation() const { return screenOrientation_; }
    void setDebug(bool on) { debug_ = on; }
    bool isDebug() const { return debug_; }
    void setCheat(bool on) { cheat_ = on; }
    bool isCheat() const { return cheat_; }
    // A platform operation is outstanding.
    void startProcess() { isProcessing_ = true; }
    void stopProcess() { isProcessing_ = false; }
    bool isProcessing() const { return isProcessing_; }

    // Listener registration (null clears). Game-services and review listeners are ignored in
    // the China release.
    void setCommonListener(CommonListener* listener) { commonListener_ = listener; }
    void setSocialShareListener(SocialShareListener* listener) { socialShareListener_ = listener; }
    SocialShareListener* getSocialShareListener() const { return socialShareListener_; }
    void setUserConsentListener(UserConsentListener* listener) { userConsentListener_ = listener; }
    void setGameCenterListener(GameCenterListener* listener);
    void setStoreReviewListener(StoreReviewListener* listener);
    GameCenterListener* getGameCenterListener() const { return gameCenterListener_; }
    UserConsentListener* getUserConsentListener() const { return userConsentListener_; }
    CommonListener* getCommonListener() const { return commonListener_; }
    StoreReviewListener* getStoreReviewListener() const { return storeReviewListener_; }

    // ---- Text and list helpers ----
    // The local date `days` days from now, "%Y/%m/%d".
    static std::string getDateTxt(int days);
    // The digits of value with `separator` between groups of `groupSize`, from the right.
    static std::string getNumToCommaString(unsigned long long value, int groupSize, std::string separator);
    // The numbers joined by the delimiter.
    static std::string getStringFromIntList(std::vector<int> list, std::string delimiter);
    // The text cut at every delimiter; the empty text gives an empty list.
    static std::vector<std::string> getDelimitedStringList(std::string text, std::string delimiter);
    // The pieces read as ints the way atoi reads them (no number gives 0).
    static std::vector<int> getDelimitedIntList(std::string text, std::string delimiter);
    // The text font file of the current language.
    static std::string getTxtFontName();
    // Whether the visible area is taller than 1.6 times its width.
    static bool isTallScreenSize();
    // Drops the {} and [] markers from the label's text and colours the enclosed letters.
    static void changeLabelColor(engine::Label* label, engine::Color3B first, engine::Color3B second);
    // The same with <> as a third marker kind.
    static void changeLabelColor(engine::Label* label, engine::Color3B first, engine::Color3B second,
                                 engine::Color3B third);

    // ---- Common callback and sharing ----
    // The bridge's common callback, run on the main thread by the bridge: dispatches the message.
    static void onCommonCallback(const std::string& key, const std::string& value);
    // Captures the screen and shares it with the text and hashtag (the localized default
    // hashtag when empty).
    void shareScreenshot(std::string text, std::string hashtag);
    // The capture's completion: shares the file when it was written.
    void screenshotCallback(bool succeeded, const std::string& path, std::string text, std::string hashtag);
    // The share info of the Java side, with the localized share link.
    void setGameShareInfo(std::string imagePath, std::string text, std::string hashtag);
    // Opens the share sheet.
    void share();
    // Asks the player, at growing intervals and at most three times, to visit the social page.
    void showSocialMediaPromotion();
    // Starts the cross-promotion list request for the current language.
    void createCrossPromotionAd();

    // ---- Game services and review (nothing in the China release) ----
    void signInGameCenter();
    void signOutGameCenter();
    bool isSignedInGameCenter();
    std::string getGameCenterAccountId();
    std::string getGameCenterAccountInfo(const std::string& field);
    void submitScore(const std::string& name, long score);
    void postLeaderboardScore(const std::string& name, long score);
    // The player's own score when signed in, else the sign-in.
    void retrieveScore(const std::string& name, int a, int b);
    void getLeaderboardScore(const std::string& name, int a, int b);
    // The leaderboard (all of them with `all`) when signed in, else the sign-in.
    void showLeaderboard(const std::string& name, bool all);
    void unlockAchievement(const std::string& name);
    void incrementAchievement(const std::string& name, int steps);
    void showAchievements();
    // The player's rank on `name`, through a zero submission when none completed in this run.
    void getLeaderboardRanking(const std::string& name);
    void retrieveRanking(const std::string& name);
    // Loads every saved game of the account (DataManager's cloud load).
    void loadFromCloud();
    // The store-review plug-in's own prompt.
    void showReview(bool force);
    void showSignificantEventReview(bool) {}
    // Opens the store page and tells the review listener.
    void review();

    // ---- Plug-in results (plug-in threads) ----
    void onConnectionStatusChanged(int status) override;
    void onScoreSubmitted(const std::string& name, long score, bool a, bool b, bool c) override;
    void onMyScore(const std::string& name, int a, int b, long score) override;
    void onMyScoreError(const std::string& name, int a, int b, int error, const std::string& text) override;
    void onPlayerCenteredScores(const std::string& name, int a, int b, const std::string& json) override;
    void onPlayerCenteredScoresError(const std::string& name, int a, int b, int error,
                                     const std::string& text) override;
    void onIncrementalAchievementUnlocked(const std::string& name) override;
    void onIncrementalAchievementStep(const std::string& name, double steps) override;
    void onIncrementalAchievementStepError(const std::string& name, double steps, int error,
                                           const std::string& text) override;
    void onAchievementUnlocked(const std::string& name, bool newly) override;
    void onAchievementUnlockError(const std::string& name, int error, const std::string& text) override;
    void onAchievementsLoaded(bool reload, const std::string& text) override;
    void onSetSteps(const std::string& name, double steps) override;
    void onSetStepsError(const std::string& name, double steps, int error, const std::string& text) override;
    void onReveal(const std::string& name) override;
    void onRevealError(const std::string& name, int error, const std::string& text) override;
    void onSaveGameData(bool success, const std::string& error) override;
    void onLoadGameData(const engine::SavedGame* savedGame, const std::string& error) override;

    // The rank of a player-centred scores reply: only a one-element array of an object with a
    // "rank" member gives one; false otherwise.
    static bool parseRank(const std::string& json, long& rank);

    // Back to a freshly built object with the screen metrics measured again (tests).
    void resetForTest();

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The HUD is set up; never cleared.
    bool isUIReady = false;
    // A rewarded video (or its stand-in interstitial) is showing.
    bool isShowingRewardAd = false;
    // The shop floor's share is under way: no reward bird comes in meanwhile.
    bool isSharing = false;
    // The shop floor's create-product hint is running; the kitchen ends it.
    bool isShowingCreateProductTutorial = false;

private:
    Game();
    ~Game() override;
    void measure();
    void dispatchCommonMessage(const std::string& key, const std::string& value);
    void onScoreSubmittedStep(const std::string& name, long score, bool a, bool b, bool c);
    void requestPlayerCenteredScores(const std::string& name);
    void releaseRetired(const void* token);
    // The game manager's ways up into the application: leaderboard scores and the ad break.
    void connectHooks(GameManager* gameManager);
    bool isChina() const;
    // Runs `step` with the game-services listener on the main thread, if one is set by then.
    void postToListener(std::function<void(GameCenterListener*)> step);

    struct RetiredPair;

    std::unique_ptr<GameManager> gameManager_;
    std::unique_ptr<UIManager> uiManager_;
    std::vector<std::unique_ptr<RetiredPair>> retired_;
    bool isInstanceInitialized_ = false;
    bool isComponentInitialized_ = false;
    bool loadErrorShown_ = false;
    int screenType_ = 0;
    int screenOrientation_ = 0;
    bool cheat_ = false;
    bool debug_ = false;
    bool isProcessing_ = false;
    bool releaseRetiredManagersPending_ = false;
    CommonListener* commonListener_ = nullptr;
    GameCenterListener* gameCenterListener_ = nullptr;
    SocialShareListener* socialShareListener_ = nullptr;
    StoreReviewListener* storeReviewListener_ = nullptr;
    UserConsentListener* userConsentListener_ = nullptr;
    bool isRankPending_ = false;
    bool isScoreSubmitted_ = false;
};
