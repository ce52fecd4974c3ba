#pragma once
#include <jni.h>

#include <functional>
#include <string>

// The one path to the Java side of the app (class com/halvorngames/gameengine/CommonFunction)
// and back. Every operation looks the Java instance and method up again; when the class, its
// instance or the method is missing it gives its failure result: false (true for
// checkNotificationPermission and registerNotification), 0, the empty text, or nothing.
// Operations are called on the main thread. The natives the Java side calls post to the
// main-thread queue, so every callback below runs on the main thread and reads the callback
// stored at that moment.
class CommonFunction {
public:
    using CommonCallback = void (*)(const std::string& key, const std::string& value);
    using AdsCallback = void (*)();
    using NetworkCallback = void (*)(bool connected, const std::string& text);
    using AdsNativeCallback = void (*)(const std::string&, const std::string&, const std::string&,
                                       const std::string&, std::string);

    // The process-wide bridge, created on first use with every callback empty.
    static CommonFunction* getInstance();

    // ---- App session, permissions, expansion files ----
    // Tells the Java side whether a session is running.
    virtual void setAppSession(bool session);
    // The session flag the Java side holds.
    virtual bool getAppSession();
    // Exists for other platforms; does nothing.
    virtual void openAppSettings();
    // Whether external storage may be read.
    virtual bool checkPermissionReadExternal();
    // Asks for the external storage permission.
    virtual void grantPermissionReadExternal();
    // Whether the expansion files are present.
    virtual bool checkExpansionFiles();
    // Starts the expansion files' download.
    virtual void downloadExpansionFiles();
    // Opens the AdMob test suite for an app id.
    virtual void showAdMobTestSuite(const std::string& appId);

    // ---- Device and app information ----
    // The app's package name.
    virtual std::string getPackageName();
    // The app's version name.
    virtual std::string getPackageVersion();
    // The OS version.
    virtual std::string getOSVersion();
    // The device model.
    virtual std::string getModelName();
    // The device memory as the Java side reports it.
    virtual int getMemorySize();
    // Same answer as getADID (no Java call of its own).
    virtual std::string getIDFA();
    // The advertising id.
    virtual std::string getADID();
    // The device's country, two upper-case letters.
    virtual std::string getCountryCode();
    // Whole seconds since the epoch (0 without a Java side).
    virtual long long getCurrentTime();
    // Whether the package is installed.
    virtual bool isAppInstalled(const std::string& packageName);
    // Whether the device is a tablet.
    virtual bool isTablet();
    // Prepares the loading indicator.
    virtual void initLoadingIndicator();
    // Shows the loading indicator with a text.
    virtual void showLoadingIndicator(const std::string& text);
    // Hides the loading indicator.
    virtual void hideLoadingIndicator();
    // Whether the platform's game APIs are available.
    virtual bool isGoogleApiAvailable();
    // The China-release flag (false without a Java side: the standard release).
    virtual bool isChinaRelease();
    // The trial-release flag.
    virtual bool isTrialRelease();

    // ---- Registration of the natives ----
    // Stores the common callback, registers onCommonCallback and tells the Java side whether
    // that worked. A null callback is stored too; messages then are dropped.
    virtual void setCommonCallback(CommonCallback callback);
    // Stores the five interstitial callbacks, registers their natives, tells the Java side.
    virtual void setAdsInterstitialCallback(AdsCallback ready, AdsCallback started,
                                            AdsCallback reward, AdsCallback closed,
                                            AdsCallback failed);
    // Stores the five video callbacks, registers their natives, tells the Java side.
    virtual void setAdsVideoCallback(AdsCallback ready, AdsCallback started, AdsCallback reward,
                                     AdsCallback closed, AdsCallback failed);

    // ---- Haptics: no Java counterpart on this platform; each does nothing ----
    virtual void initHapticFeedback();
    virtual void createHapticFeedbackImpact(int style);
    virtual void generateHapticFeedbackImpact();
    virtual void destroyHapticFeedbackImpact();
    virtual void createHapticFeedbackNotification();
    virtual void generateHapticFeedbackNotification(int type);
    virtual void destroyHapticFeedbackNotification();
    virtual void createHapticFeedbackSelection();
    virtual void generateHapticFeedbackSelection();
    virtual void destroyHapticFeedbackSelection();

    // ---- Network check ----
    // Prepares the network check.
    virtual void initNetworkTools();
    // Starts a check of the address; the answer comes through the network callback.
    virtual void checkNetworkConnection(const std::string& url);
    // Stores the network callback, registers onNetworkConnection, tells the Java side.
    virtual void setNetworkCallback(NetworkCallback callback);

    // ---- Notifications ----
    // Whether notifications may be posted (true without a Java side).
    virtual bool checkNotificationPermission();
    // Exists for other platforms; does nothing.
    virtual void grantNotificationPermission();
    // Registers for notifications; whether they now are (true without a Java side).
    virtual bool registerNotification();
    // Unregisters from notifications.
    virtual void unregisterNotification();
    // Schedules the notification `id` with its text, two numbers, repeat flag and interval.
    virtual void scheduleNotification(const std::string& text, const std::string& id, int first,
                                      int second, bool repeat, int interval);
    // Whether the notification `id` is scheduled.
    virtual bool isNotificationScheduled(const std::string& id);
    // A text listing the scheduled notifications.
    virtual std::string getScheduledNotifications();
    // Cancels the notification `id`.
    virtual void cancelNotification(const std::string& id);
    // Cancels every notification.
    virtual void cancelAllNotifications();

    // ---- App tracking: no Java counterpart ----
    // Always true.
    virtual bool checkAppTrackingPermission();
    // Calls `callback` with true before returning (an empty callback is not called).
    virtual void grantAppTrackingPermission(const std::function<void(bool)>& callback);

    // ---- Deep links, sharing, consent, alerts ----
    // The media source of a deep link.
    virtual void setDeepLinkSource(const std::string& source);
    // The campaign of a deep link.
    virtual void setDeepLinkCampaign(const std::string& campaign);
    // Prepares the share sheet.
    virtual void initGameShare();
    // The share sheet's text, link, hashtag and image path.
    virtual void setGameShareInfo(const std::string& text, const std::string& url,
                                  const std::string& hashtag, const std::string& imagePath);
    // Opens the share sheet; the result comes back as common callback "GameShare".
    virtual void showGameShare();
    // Opens a mail to `recipient` with subject and body.
    virtual void showGameShareMail(const std::string& recipient, const std::string& subject,
                                   const std::string& body);
    // Not on this platform; each does nothing.
    virtual void showGameShareTwitter();
    virtual void showGameShareFacebook();
    virtual void showGameShareLine();
    virtual void showGameShareInstagram();
    virtual void showGameShareWeibo();
    // Prepares the consent dialog.
    virtual void initUserConsent();
    // Passes the user's consent answer to the Java side.
    virtual void setUserConsent(bool consent);
    // Shows the consent dialog; the answer comes back as common callback "UserConsent".
    virtual void showUserConsentDialog(const std::string& title, const std::string& message,
                                       const std::string& yes, const std::string& no);
    // Shows a native alert; the tag comes back as a common-callback key.
    virtual void showAlert(const std::string& tag, const std::string& title,
                           const std::string& message, const std::string& negative,
                           const std::string& positive, const std::string& link);

    // ---- Ad networks ----
    // Each is one Java call of the same name. Ids and keys come from the ads configuration and
    // pass unchanged; a banner id is the same for create, show and hide; the eight floats are
    // x, y, width, height in design units, the visible size and the frame size; `flag` is the
    // caller's force or creation flag. Readiness queries answer false without a Java side.

    // AnyThink, the network in use.
    virtual void initAnyThink(const std::string& appId, const std::string& appKey);
    virtual void createAnyThinkBanner(int id, const std::string& placementId, float x, float y,
                                      float width, float height, float visibleWidth,
                                      float visibleHeight, float frameWidth, float frameHeight,
                                      bool flag);
    virtual void showAnyThinkBanner(int id);
    virtual void hideAnyThinkBanner(int id);
    virtual void createAnyThinkInterstitial(const std::string& placementId, bool flag);
    virtual bool isAnyThinkInterstitialReady(const std::string& placementId);
    virtual void showAnyThinkInterstitial(const std::string& placementId, bool flag);
    virtual void createAnyThinkVideo(const std::string& placementId);
    virtual bool isAnyThinkVideoReady();
    virtual void showAnyThinkVideo();

    // Adfurikun.
    virtual void initAdfurikun();
    virtual void createAdfurikunInterstitial(const std::string& appId, bool flag);
    virtual bool isAdfurikunInterstitialReady(const std::string& appId);
    virtual void showAdfurikunInterstitial(const std::string& appId, bool flag);
    virtual void createAdfurikunVideo(const std::string& appId);
    virtual bool isAdfurikunVideoReady();
    virtual void showAdfurikunVideo();
    virtual void createAdfurikunNativeVideo(const std::string& appId, float x, float y, float width,
                                            float height, float visibleWidth, float visibleHeight,
                                            float frameWidth, float frameHeight);
    virtual void showAdfurikunNativeVideo();
    virtual void hideAdfurikunNativeVideo();

    // AdGeneration.
    virtual void initAdGeneration();
    virtual void createAdGenerationBanner(int id, const std::string& unitId, float x, float y,
                                          float width, float height, float visibleWidth,
                                          float visibleHeight, float frameWidth, float frameHeight,
                                          bool flag);
    virtual void showAdGenerationBanner(int id);
    virtual void hideAdGenerationBanner(int id);

    // AdMob.
    virtual void initAdmob();
    virtual void createAdmobBanner(int id, const std::string& unitId, float x, float y, float width,
                                   float height, float visibleWidth, float visibleHeight,
                                   float frameWidth, float frameHeight);
    virtual void showAdmobBanner(int id);
    virtual void hideAdmobBanner(int id);
    virtual void createAdmobInterstitial(const std::string& unitId, bool flag);
    virtual bool isAdmobInterstitialReady(const std::string& unitId);
    virtual void showAdmobInterstitial(const std::string& unitId, bool flag);
    virtual void createAdmobVideo(const std::string& unitId);
    virtual bool isAdmobVideoReady();
    virtual void showAdmobVideo();
    // No Java call; does nothing.
    virtual void createAdmobNative();
    // Stores the native-ad callback, which nothing calls (no Java call).
    virtual void setAdsAdmobNativeCallback(AdsNativeCallback callback);

    // AppLovin.
    virtual void initAppLovin();
    virtual void createAppLovinBanner(int id, float x, float y, float width, float height,
                                      float visibleWidth, float visibleHeight, float frameWidth,
                                      float frameHeight);
    virtual void showAppLovinBanner(int id);
    virtual void hideAppLovinBanner(int id);
    virtual void createAppLovinInterstitial(bool flag);
    virtual bool isAppLovinInterstitialReady();
    virtual void showAppLovinInterstitial(bool flag);
    virtual void createAppLovinVideo();
    virtual bool isAppLovinVideoReady();
    virtual void showAppLovinVideo();

    // Fluct.
    virtual void initFluct();
    virtual void createFluctInterstitial(const std::string& groupId, const std::string& unitId,
                                         bool flag);
    virtual bool isFluctInterstitialReady(const std::string& unitId);
    virtual void showFluctInterstitial(const std::string& unitId, bool flag);
    virtual void createFluctVideo(const std::string& groupId, const std::string& unitId);
    virtual bool isFluctVideoReady();
    virtual void showFluctVideo();

    // i-mobile.
    virtual void initImobile(const std::string& publisherId, const std::string& mediaId);
    virtual void createImobile(const std::string& spotId, bool flag);
    virtual bool isImobileReady(const std::string& spotId);
    virtual void showImobile(const std::string& spotId, bool flag);

    // IronSource.
    virtual void initIronSource(const std::string& appKey);
    virtual void createIronSourceBanner(int id, const std::string& placementId, float x, float y,
                                        float width, float height, float visibleWidth,
                                        float visibleHeight, float frameWidth, float frameHeight);
    virtual void showIronSourceBanner(int id);
    virtual void hideIronSourceBanner(int id);
    virtual void createIronSourceInterstitial();
    virtual bool isIronSourceInterstitialReady();
    virtual void showIronSourceInterstitial(const std::string& unitName, bool flag);
    virtual void createIronSourceVideo();
    virtual bool isIronSourceVideoReady();
    virtual void showIronSourceVideo(const std::string& unitName);

    // Mintegral.
    virtual void initMintegral(const std::string& appId, const std::string& apiKey);
    virtual void createMintegralBanner(int id, const std::string& placementId,
                                       const std::string& unitId, float x, float y, float width,
                                       float height, float visibleWidth, float visibleHeight,
                                       float frameWidth, float frameHeight);
    virtual void showMintegralBanner(int id);
    virtual void hideMintegralBanner(int id);
    virtual void createMintegralInterstitial(const std::string& placementId,
                                             const std::string& unitId, bool flag);
    virtual bool isMintegralInterstitialReady();
    virtual void showMintegralInterstitial(bool flag);
    virtual void createMintegralVideo(const std::string& placementId, const std::string& unitId);
    virtual bool isMintegralVideoReady();
    virtual void showMintegralVideo();

    // Nend; the interstitial video takes the key and spot of its first unit, then of its second.
    virtual void initNend();
    virtual void createNendInterstitial(const std::string& apiKey, const std::string& spotId);
    virtual void showNendInterstitial(bool flag);
    virtual void createNendInterstitialVideo(const std::string& apiKey, const std::string& spotId,
                                             const std::string& secondApiKey,
                                             const std::string& secondSpotId, bool flag);
    virtual bool isNendInterstitialVideoReady(const std::string& spotId);
    virtual void showNendInterstitialVideo(const std::string& spotId, bool flag);
    virtual void createNendFullBoard(const std::string& apiKey, const std::string& spotId,
                                     bool flag);
    virtual bool isNendFullBoardReady(const std::string& spotId);
    virtual void showNendFullBoard(const std::string& spotId, bool flag);

    // Yomob.
    virtual void initYomob(const std::string& appId);
    virtual void createYomobBanner(int id, const std::string& unitId, float x, float y, float width,
                                   float height, float visibleWidth, float visibleHeight,
                                   float frameWidth, float frameHeight);
    virtual void showYomobBanner(int id);
    virtual void hideYomobBanner(int id);
    virtual void createYomobInterstitial(const std::string& first, const std::string& second,
                                         bool flag);
    virtual bool isYomobInterstitialReady();
    virtual void showYomobInterstitial(bool flag);
    virtual void createYomobVideo(const std::string& text);
    virtual bool isYomobVideoReady();
    virtual void showYomobVideo();
    virtual void showYomobTestView();

    // Analytics.
    virtual void logEvent(const std::string& eventName);
    virtual void logAchieveLevelEvent(const std::string& level);

    // One JSON object of every stored setting, made by the Java side.
    virtual std::string getSavedDataJsonString();
    // A local reference to the Java instance, or null (class, method or instance missing).
    virtual jobject getJavaInstance();

private:
    CommonFunction() = default;

    template <class R, class... Args>
    R callJava(const char* method, const char* signature, R failure, const Args&... args);
    template <class... Args>
    void callJavaVoid(const char* method, const char* signature, const Args&... args);

    // Registers natives [first, first + count) of the table and tells the Java side through
    // `javaSetter` ("(Z)V") whether that worked.
    void registerNativeSlice(int first, int count, const char* javaSetter);

    friend struct CommonFunctionNatives;

    CommonCallback commonCallback_ = nullptr;
    AdsCallback interstitialCallbacks_[5] = {};
    AdsCallback videoCallbacks_[5] = {};
    NetworkCallback networkCallback_ = nullptr;
    AdsNativeCallback adsNativeCallback_ = nullptr;
};
