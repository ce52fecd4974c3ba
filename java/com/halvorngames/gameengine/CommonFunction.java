package com.halvorngames.gameengine;

import java.net.HttpURLConnection;
import java.net.URL;

/**
 * The app's companion of the native bridge: device and app information, the clock, release
 * flags, notifications, sharing, consent and the ad networks. On the desktop every answer is
 * what a phone would give, and the static controls at the end let the host and the tests
 * adjust them. Every instance method records its call and arguments in the call log.
 */
public class CommonFunction {
    private static final CommonFunction instance = new CommonFunction();
    private static volatile boolean nullInstance = Boolean.getBoolean("gameengine.nullInstance");
    private static volatile boolean commonCallbackRegistered = false;
    private static volatile boolean networkCallbackRegistered = false;

    public static CommonFunction getInstance() {
        return nullInstance ? null : instance;
    }

    // Natives the game registers when it sets the matching callbacks.
    static native void onCommonCallback(String key, String value);
    static native void onAdsInterstitialReady();
    static native void onAdsInterstitialStarted();
    static native void onAdsInterstitialReward();
    static native void onAdsInterstitialClosed();
    static native void onAdsInterstitialFailed();
    static native void onAdsVideoReady();
    static native void onAdsVideoStarted();
    static native void onAdsVideoReward();
    static native void onAdsVideoClosed();
    static native void onAdsVideoFailed();
    static native void onNetworkConnection(boolean connected, String url);

    private static void log(String name, Object... args) {
        CallLog.record(name, args);
    }

    // ---- Session, permissions, expansion files -------------------------------------------

    public void setAppSession(boolean session) { log("setAppSession", session); DesktopDevice.appSession = session; }
    public boolean getAppSession() { log("getAppSession"); return DesktopDevice.appSession; }
    public boolean checkPermissionReadExternal() { log("checkPermissionReadExternal"); return true; }
    public void grantPermissionReadExternal() { log("grantPermissionReadExternal"); }
    public boolean checkExpansionFiles() { log("checkExpansionFiles"); return true; }
    public void downloadExpansionFiles() { log("downloadExpansionFiles"); }
    public void showAdMobTestSuite(String appId) { log("showAdMobTestSuite", appId); }

    // ---- Device and app information -------------------------------------------------------

    public String getPackageName() { log("getPackageName"); return "com.halvorngames.zandoria"; }
    public String getPackageVersion() { log("getPackageVersion"); return DesktopDevice.packageVersion; }
    public String getOSVersion() { log("getOSVersion"); return System.getProperty("os.version", ""); }
    public String getModelName() { log("getModelName"); return "Desktop " + System.getProperty("os.arch", ""); }
    public int getMemorySize() { log("getMemorySize"); return (int) (Runtime.getRuntime().maxMemory() / (1024 * 1024)); }
    public String getADID() { log("getADID"); return DesktopDevice.advertisingId; }
    public String getCountryCode() { log("getCountryCode"); return DesktopDevice.country(); }
    public String getLanguageCode() { log("getLanguageCode"); return DesktopDevice.language(); }
    public long getCurrentTime() { log("getCurrentTime"); return DesktopDevice.currentTime(); }
    public boolean isAppInstalled(String packageName) { log("isAppInstalled", packageName); return DesktopDevice.isInstalled(packageName); }
    public boolean isTablet() { log("isTablet"); return DesktopDevice.tablet; }
    public void initLoadingIndicator() { log("initLoadingIndicator"); }
    public void showLoadingIndicator(String text) { log("showLoadingIndicator", text); DesktopDevice.loadingIndicatorVisible = true; }
    public void hideLoadingIndicator() { log("hideLoadingIndicator"); DesktopDevice.loadingIndicatorVisible = false; }
    public boolean isGoogleApiAvailable() { log("isGoogleApiAvailable"); return true; }
    public boolean isChinaRelease() { log("isChinaRelease"); return DesktopDevice.chinaRelease; }
    public boolean isTrialRelease() { log("isTrialRelease"); return DesktopDevice.trialRelease; }

    // ---- Registration of the natives ------------------------------------------------------

    public void setCommonCallback(boolean registered) { log("setCommonCallback", registered); commonCallbackRegistered = registered; }
    public void setInterstitialCallback(boolean registered) { log("setInterstitialCallback", registered); DesktopAds.interstitialCallbacks = registered; }
    public void setVideoCallback(boolean registered) { log("setVideoCallback", registered); DesktopAds.videoCallbacks = registered; }
    public void setNetworkCallback(boolean registered) { log("setNetworkCallback", registered); networkCallbackRegistered = registered; }

    // ---- Network check --------------------------------------------------------------------

    public void initNetworkTools() { log("initNetworkTools"); }

    public void checkNetworkConnection(final String url) {
        log("checkNetworkConnection", url);
        JavaThreads.later(DesktopDevice.answerDelayMillis, () -> {
            Boolean forced = DesktopDevice.networkReachable;
            boolean connected = forced != null ? forced : probe(url);
            if (networkCallbackRegistered) {
                onNetworkConnection(connected, url);
            }
        });
    }

    private static boolean probe(String url) {
        try {
            HttpURLConnection connection = (HttpURLConnection) new URL(url).openConnection();
            connection.setConnectTimeout(3000);
            connection.setReadTimeout(3000);
            connection.setRequestMethod("HEAD");
            int code = connection.getResponseCode();
            connection.disconnect();
            return code > 0;
        } catch (Exception e) {
            return false;
        }
    }

    // ---- Notifications --------------------------------------------------------------------

    public boolean checkNotificationPermission() { log("checkNotificationPermission"); return DesktopDevice.notificationPermission; }

    public boolean registerNotification() {
        log("registerNotification");
        DesktopDevice.notificationsRegistered = DesktopDevice.notificationPermission;
        return DesktopDevice.notificationsRegistered;
    }

    public void unregisterNotification() { log("unregisterNotification"); DesktopDevice.notificationsRegistered = false; }

    public void scheduleNotification(String text, String id, int first, int second, boolean repeat, int interval) {
        log("scheduleNotification", text, id, first, second, repeat, interval);
        DesktopNotifications.schedule(text, id, first, second, repeat, interval);
    }

    public boolean isNotificationScheduled(String id) { log("isNotificationScheduled", id); return DesktopNotifications.isScheduled(id); }
    public String getScheduledNotifications() { log("getScheduledNotifications"); return DesktopNotifications.toJson(); }
    public void cancelNotification(String id) { log("cancelNotification", id); DesktopNotifications.cancel(id); }
    public void cancelAllNotifications() { log("cancelAllNotifications"); DesktopNotifications.cancelAll(); }

    // ---- Deep links, sharing, consent, alerts ---------------------------------------------

    public void setDeepLinkSource(String source) { log("setDeepLinkSource", source); DesktopDevice.deepLinkSource = source; }
    public void setDeepLinkCampaign(String campaign) { log("setDeepLinkCampaign", campaign); DesktopDevice.deepLinkCampaign = campaign; }
    public void initGameShare() { log("initGameShare"); }

    public void setGameShareInfo(String text, String url, String hashtag, String imagePath) {
        log("setGameShareInfo", text, url, hashtag, imagePath);
    }

    public void showGameShare() { log("showGameShare"); answerLater("GameShare", DesktopDevice.shareResult); }

    public void showGameShareMail(String recipient, String subject, String body) {
        log("showGameShareMail", recipient, subject, body);
        answerLater("GameShareMail", "1");
    }

    public void initUserConsent() { log("initUserConsent"); }
    public void setUserConsent(boolean consent) { log("setUserConsent", consent); DesktopDevice.userConsent = consent; }

    public void showUserConsentDialog(String title, String message, String yes, String no) {
        log("showUserConsentDialog", title, message, yes, no);
        answerLater("UserConsent", DesktopDevice.consentAnswer);
    }

    public void showAlert(String tag, String title, String message, String negative, String positive, String link) {
        log("showAlert", tag, title, message, negative, positive, link);
        answerLater(tag, DesktopDevice.alertAnswer);
    }

    /** A dialog answers after a moment, on a thread of its own, as the device's UI does. */
    private static void answerLater(final String key, final String value) {
        JavaThreads.later(DesktopDevice.answerDelayMillis, () -> {
            if (commonCallbackRegistered) {
                onCommonCallback(key, value);
            }
        });
    }

    // ---- AnyThink -------------------------------------------------------------------------

    public void initAnyThink(String appId, String appKey) { log("initAnyThink", appId, appKey); }

    public void createAnyThinkBanner(int id, String placement, float x, float y, float w, float h,
                                     float visibleW, float visibleH, float frameW, float frameH, boolean flag) {
        log("createAnyThinkBanner", id, placement, x, y, w, h, visibleW, visibleH, frameW, frameH, flag);
        DesktopAds.createBanner("anythink", id);
    }

    public void showAnyThinkBanner(int id) { log("showAnyThinkBanner", id); DesktopAds.setBannerVisible("anythink", id, true); }
    public void hideAnyThinkBanner(int id) { log("hideAnyThinkBanner", id); DesktopAds.setBannerVisible("anythink", id, false); }
    public void createAnyThinkInterstitial(String placement, boolean flag) { log("createAnyThinkInterstitial", placement, flag); DesktopAds.create("anythink", DesktopAds.INTERSTITIAL, placement); }
    public boolean isAnyThinkInterstitialReady(String placement) { log("isAnyThinkInterstitialReady", placement); return DesktopAds.isReady("anythink", DesktopAds.INTERSTITIAL, placement); }
    public void showAnyThinkInterstitial(String placement, boolean flag) { log("showAnyThinkInterstitial", placement, flag); DesktopAds.show("anythink", DesktopAds.INTERSTITIAL, placement); }
    public void createAnyThinkVideo(String placement) { log("createAnyThinkVideo", placement); DesktopAds.create("anythink", DesktopAds.VIDEO, placement); }
    public boolean isAnyThinkVideoReady() { log("isAnyThinkVideoReady"); return DesktopAds.isReady("anythink", DesktopAds.VIDEO, null); }
    public void showAnyThinkVideo() { log("showAnyThinkVideo"); DesktopAds.show("anythink", DesktopAds.VIDEO, null); }

    // ---- Adfurikun ------------------------------------------------------------------------

    public void initAdfurikun() { log("initAdfurikun"); }
    public void createAdfurikunInterstitial(String appId, boolean flag) { log("createAdfurikunInterstitial", appId, flag); DesktopAds.create("adfurikun", DesktopAds.INTERSTITIAL, appId); }
    public boolean isAdfurikunInterstitialReady(String appId) { log("isAdfurikunInterstitialReady", appId); return DesktopAds.isReady("adfurikun", DesktopAds.INTERSTITIAL, appId); }
    public void showAdfurikunInterstitial(String appId, boolean flag) { log("showAdfurikunInterstitial", appId, flag); DesktopAds.show("adfurikun", DesktopAds.INTERSTITIAL, appId); }
    public void createAdfurikunVideo(String appId) { log("createAdfurikunVideo", appId); DesktopAds.create("adfurikun", DesktopAds.VIDEO, appId); }
    public boolean isAdfurikunVideoReady() { log("isAdfurikunVideoReady"); return DesktopAds.isReady("adfurikun", DesktopAds.VIDEO, null); }
    public void showAdfurikunVideo() { log("showAdfurikunVideo"); DesktopAds.show("adfurikun", DesktopAds.VIDEO, null); }

    public void createAdfurikunNativeVideo(String appId, float x, float y, float w, float h,
                                           float visibleW, float visibleH, float frameW, float frameH) {
        log("createAdfurikunNativeVideo", appId, x, y, w, h, visibleW, visibleH, frameW, frameH);
        DesktopAds.createBanner("adfurikun-native", 0);
    }

    public void showAdfurikunNativeVideo() { log("showAdfurikunNativeVideo"); DesktopAds.setBannerVisible("adfurikun-native", 0, true); }
    public void hideAdfurikunNativeVideo() { log("hideAdfurikunNativeVideo"); DesktopAds.setBannerVisible("adfurikun-native", 0, false); }

    // ---- AdGeneration ---------------------------------------------------------------------

    public void initAdGeneration() { log("initAdGeneration"); }

    public void createAdGenerationBanner(int id, String unitId, float x, float y, float w, float h,
                                         float visibleW, float visibleH, float frameW, float frameH, boolean flag) {
        log("createAdGenerationBanner", id, unitId, x, y, w, h, visibleW, visibleH, frameW, frameH, flag);
        DesktopAds.createBanner("adgeneration", id);
    }

    public void showAdGenerationBanner(int id) { log("showAdGenerationBanner", id); DesktopAds.setBannerVisible("adgeneration", id, true); }
    public void hideAdGenerationBanner(int id) { log("hideAdGenerationBanner", id); DesktopAds.setBannerVisible("adgeneration", id, false); }

    // ---- AdMob ----------------------------------------------------------------------------

    public void initAdmob() { log("initAdmob"); }

    public void createAdmobBanner(int id, String unitId, float x, float y, float w, float h,
                                  float visibleW, float visibleH, float frameW, float frameH) {
        log("createAdmobBanner", id, unitId, x, y, w, h, visibleW, visibleH, frameW, frameH);
        DesktopAds.createBanner("admob", id);
    }

    public void showAdmobBanner(int id) { log("showAdmobBanner", id); DesktopAds.setBannerVisible("admob", id, true); }
    public void hideAdmobBanner(int id) { log("hideAdmobBanner", id); DesktopAds.setBannerVisible("admob", id, false); }
    public void createAdmobInterstitial(String unitId, boolean flag) { log("createAdmobInterstitial", unitId, flag); DesktopAds.create("admob", DesktopAds.INTERSTITIAL, unitId); }
    public boolean isAdmobInterstitialReady(String unitId) { log("isAdmobInterstitialReady", unitId); return DesktopAds.isReady("admob", DesktopAds.INTERSTITIAL, unitId); }
    public void showAdmobInterstitial(String unitId, boolean flag) { log("showAdmobInterstitial", unitId, flag); DesktopAds.show("admob", DesktopAds.INTERSTITIAL, unitId); }
    public void createAdmobVideo(String unitId) { log("createAdmobVideo", unitId); DesktopAds.create("admob", DesktopAds.VIDEO, unitId); }
    public boolean isAdmobVideoReady() { log("isAdmobVideoReady"); return DesktopAds.isReady("admob", DesktopAds.VIDEO, null); }
    public void showAdmobVideo() { log("showAdmobVideo"); DesktopAds.show("admob", DesktopAds.VIDEO, null); }

    // ---- AppLovin -------------------------------------------------------------------------

    public void initAppLovin() { log("initAppLovin"); }

    public void createAppLovinBanner(int id, float x, float y, float w, float h,
                                     float visibleW, float visibleH, float frameW, float frameH) {
        log("createAppLovinBanner", id, x, y, w, h, visibleW, visibleH, frameW, frameH);
        DesktopAds.createBanner("applovin", id);
    }

    public void showAppLovinBanner(int id) { log("showAppLovinBanner", id); DesktopAds.setBannerVisible("applovin", id, true); }
    public void hideAppLovinBanner(int id) { log("hideAppLovinBanner", id); DesktopAds.setBannerVisible("applovin", id, false); }
    public void createAppLovinInterstitial(boolean flag) { log("createAppLovinInterstitial", flag); DesktopAds.create("applovin", DesktopAds.INTERSTITIAL, ""); }
    public boolean isAppLovinInterstitialReady() { log("isAppLovinInterstitialReady"); return DesktopAds.isReady("applovin", DesktopAds.INTERSTITIAL, null); }
    public void showAppLovinInterstitial(boolean flag) { log("showAppLovinInterstitial", flag); DesktopAds.show("applovin", DesktopAds.INTERSTITIAL, null); }
    public void createAppLovinVideo() { log("createAppLovinVideo"); DesktopAds.create("applovin", DesktopAds.VIDEO, ""); }
    public boolean isAppLovinVideoReady() { log("isAppLovinVideoReady"); return DesktopAds.isReady("applovin", DesktopAds.VIDEO, null); }
    public void showAppLovinVideo() { log("showAppLovinVideo"); DesktopAds.show("applovin", DesktopAds.VIDEO, null); }

    // ---- Fluct ----------------------------------------------------------------------------

    public void initFluct() { log("initFluct"); }
    public void createFluctInterstitial(String groupId, String unitId, boolean flag) { log("createFluctInterstitial", groupId, unitId, flag); DesktopAds.create("fluct", DesktopAds.INTERSTITIAL, unitId); }
    public boolean isFluctInterstitialReady(String unitId) { log("isFluctInterstitialReady", unitId); return DesktopAds.isReady("fluct", DesktopAds.INTERSTITIAL, unitId); }
    public void showFluctInterstitial(String unitId, boolean flag) { log("showFluctInterstitial", unitId, flag); DesktopAds.show("fluct", DesktopAds.INTERSTITIAL, unitId); }
    public void createFluctVideo(String groupId, String unitId) { log("createFluctVideo", groupId, unitId); DesktopAds.create("fluct", DesktopAds.VIDEO, unitId); }
    public boolean isFluctVideoReady() { log("isFluctVideoReady"); return DesktopAds.isReady("fluct", DesktopAds.VIDEO, null); }
    public void showFluctVideo() { log("showFluctVideo"); DesktopAds.show("fluct", DesktopAds.VIDEO, null); }

    // ---- i-mobile -------------------------------------------------------------------------

    public void initImobile(String publisherId, String mediaId) { log("initImobile", publisherId, mediaId); }
    public void createImobile(String spotId, boolean flag) { log("createImobile", spotId, flag); DesktopAds.create("imobile", DesktopAds.INTERSTITIAL, spotId); }
    public boolean isImobileReady(String spotId) { log("isImobileReady", spotId); return DesktopAds.isReady("imobile", DesktopAds.INTERSTITIAL, spotId); }
    public void showImobile(String spotId, boolean flag) { log("showImobile", spotId, flag); DesktopAds.show("imobile", DesktopAds.INTERSTITIAL, spotId); }

    // ---- IronSource -----------------------------------------------------------------------

    public void initIronSource(String appKey) { log("initIronSource", appKey); }

    public void createIronSourceBanner(int id, String placement, float x, float y, float w, float h,
                                       float visibleW, float visibleH, float frameW, float frameH) {
        log("createIronSourceBanner", id, placement, x, y, w, h, visibleW, visibleH, frameW, frameH);
        DesktopAds.createBanner("ironsource", id);
    }

    public void showIronSourceBanner(int id) { log("showIronSourceBanner", id); DesktopAds.setBannerVisible("ironsource", id, true); }
    public void hideIronSourceBanner(int id) { log("hideIronSourceBanner", id); DesktopAds.setBannerVisible("ironsource", id, false); }
    public void createIronSourceInterstitial() { log("createIronSourceInterstitial"); DesktopAds.create("ironsource", DesktopAds.INTERSTITIAL, ""); }
    public boolean isIronSourceInterstitialReady() { log("isIronSourceInterstitialReady"); return DesktopAds.isReady("ironsource", DesktopAds.INTERSTITIAL, null); }
    public void showIronSourceInterstitial(String unitName, boolean flag) { log("showIronSourceInterstitial", unitName, flag); DesktopAds.show("ironsource", DesktopAds.INTERSTITIAL, null); }
    public void createIronSourceVideo() { log("createIronSourceVideo"); DesktopAds.create("ironsource", DesktopAds.VIDEO, ""); }
    public boolean isIronSourceVideoReady() { log("isIronSourceVideoReady"); return DesktopAds.isReady("ironsource", DesktopAds.VIDEO, null); }
    public void showIronSourceVideo(String unitName) { log("showIronSourceVideo", unitName); DesktopAds.show("ironsource", DesktopAds.VIDEO, null); }

    // ---- Mintegral ------------------------------------------------------------------------

    public void initMintegral(String appId, String apiKey) { log("initMintegral", appId, apiKey); }

    public void createMintegralBanner(int id, String placement, String unitId, float x, float y, float w, float h,
                                      float visibleW, float visibleH, float frameW, float frameH) {
        log("createMintegralBanner", id, placement, unitId, x, y, w, h, visibleW, visibleH, frameW, frameH);
        DesktopAds.createBanner("mintegral", id);
    }

    public void showMintegralBanner(int id) { log("showMintegralBanner", id); DesktopAds.setBannerVisible("mintegral", id, true); }
    public void hideMintegralBanner(int id) { log("hideMintegralBanner", id); DesktopAds.setBannerVisible("mintegral", id, false); }
    public void createMintegralInterstitial(String placement, String unitId, boolean flag) { log("createMintegralInterstitial", placement, unitId, flag); DesktopAds.create("mintegral", DesktopAds.INTERSTITIAL, unitId); }
    public boolean isMintegralInterstitialReady() { log("isMintegralInterstitialReady"); return DesktopAds.isReady("mintegral", DesktopAds.INTERSTITIAL, null); }
    public void showMintegralInterstitial(boolean flag) { log("showMintegralInterstitial", flag); DesktopAds.show("mintegral", DesktopAds.INTERSTITIAL, null); }
    public void createMintegralVideo(String placement, String unitId) { log("createMintegralVideo", placement, unitId); DesktopAds.create("mintegral", DesktopAds.VIDEO, unitId); }
    public boolean isMintegralVideoReady() { log("isMintegralVideoReady"); return DesktopAds.isReady("mintegral", DesktopAds.VIDEO, null); }
    public void showMintegralVideo() { log("showMintegralVideo"); DesktopAds.show("mintegral", DesktopAds.VIDEO, null); }

    // ---- Nend -----------------------------------------------------------------------------

    public void initNend() { log("initNend"); }
    public void createNendInterstitial(String apiKey, String spotId) { log("createNendInterstitial", apiKey, spotId); DesktopAds.create("nend", DesktopAds.INTERSTITIAL, "plain"); }
    public void showNendInterstitial(boolean flag) { log("showNendInterstitial", flag); DesktopAds.show("nend", DesktopAds.INTERSTITIAL, "plain"); }

    public void createNendInterstitialVideo(String apiKey1, String spotId1, String apiKey2, String spotId2, boolean flag) {
        log("createNendInterstitialVideo", apiKey1, spotId1, apiKey2, spotId2, flag);
        DesktopAds.create("nend", DesktopAds.INTERSTITIAL, spotId1);
        DesktopAds.create("nend", DesktopAds.INTERSTITIAL, spotId2);
    }

    public boolean isNendInterstitialVideoReady(String spotId) { log("isNendInterstitialVideoReady", spotId); return DesktopAds.isReady("nend", DesktopAds.INTERSTITIAL, spotId); }
    public void showNendInterstitialVideo(String spotId, boolean flag) { log("showNendInterstitialVideo", spotId, flag); DesktopAds.show("nend", DesktopAds.INTERSTITIAL, spotId); }
    public void createNendFullBoard(String apiKey, String spotId, boolean flag) { log("createNendFullBoard", apiKey, spotId, flag); DesktopAds.create("nend", DesktopAds.INTERSTITIAL, "fullboard:" + spotId); }
    public boolean isNendFullBoardReady(String spotId) { log("isNendFullBoardReady", spotId); return DesktopAds.isReady("nend", DesktopAds.INTERSTITIAL, "fullboard:" + spotId); }
    public void showNendFullBoard(String spotId, boolean flag) { log("showNendFullBoard", spotId, flag); DesktopAds.show("nend", DesktopAds.INTERSTITIAL, "fullboard:" + spotId); }

    // ---- Yomob ----------------------------------------------------------------------------

    public void initYomob(String appId) { log("initYomob", appId); }

    public void createYomobBanner(int id, String unitId, float x, float y, float w, float h,
                                  float visibleW, float visibleH, float frameW, float frameH) {
        log("createYomobBanner", id, unitId, x, y, w, h, visibleW, visibleH, frameW, frameH);
        DesktopAds.createBanner("yomob", id);
    }

    public void showYomobBanner(int id) { log("showYomobBanner", id); DesktopAds.setBannerVisible("yomob", id, true); }
    public void hideYomobBanner(int id) { log("hideYomobBanner", id); DesktopAds.setBannerVisible("yomob", id, false); }
    public void createYomobInterstitial(String first, String second, boolean flag) { log("createYomobInterstitial", first, second, flag); DesktopAds.create("yomob", DesktopAds.INTERSTITIAL, ""); }
    public boolean isYomobInterstitialReady() { log("isYomobInterstitialReady"); return DesktopAds.isReady("yomob", DesktopAds.INTERSTITIAL, null); }
    public void showYomobInterstitial(boolean flag) { log("showYomobInterstitial", flag); DesktopAds.show("yomob", DesktopAds.INTERSTITIAL, null); }
    public void createYomobVideo(String text) { log("createYomobVideo", text); DesktopAds.create("yomob", DesktopAds.VIDEO, ""); }
    public boolean isYomobVideoReady() { log("isYomobVideoReady"); return DesktopAds.isReady("yomob", DesktopAds.VIDEO, null); }
    public void showYomobVideo() { log("showYomobVideo"); DesktopAds.show("yomob", DesktopAds.VIDEO, null); }
    public void showYomobTestView() { log("showYomobTestView"); }

    // ---- Analytics and the stored settings ------------------------------------------------

    public void logEvent(String name) { log("logEvent", name); }
    public void logAchieveLevelEvent(String level) { log("logAchieveLevelEvent", level); }

    /** The engine's store, as one JSON object; "" when the engine has not wired its store. */
    public String getSavedDataJsonString() {
        log("getSavedDataJsonString");
        try {
            String json = com.halvorngames.engine.KeyValueStore.dumpJson();
            return json == null ? "" : json;
        } catch (UnsatisfiedLinkError e) {
            return "";
        }
    }

    // ---- Event dispatch from the Java threads ---------------------------------------------

    static void dispatchInterstitialEvent(String event) {
        switch (event) {
            case "Ready": onAdsInterstitialReady(); break;
            case "Started": onAdsInterstitialStarted(); break;
            case "Reward": onAdsInterstitialReward(); break;
            case "Closed": onAdsInterstitialClosed(); break;
            case "Failed": onAdsInterstitialFailed(); break;
            default: break;
        }
    }

    static void dispatchVideoEvent(String event) {
        switch (event) {
            case "Ready": onAdsVideoReady(); break;
            case "Started": onAdsVideoStarted(); break;
            case "Reward": onAdsVideoReward(); break;
            case "Closed": onAdsVideoClosed(); break;
            case "Failed": onAdsVideoFailed(); break;
            default: break;
        }
    }

    // ---- Controls for the desktop host and the tests --------------------------------------

    public static void setFixedTime(long epochSeconds) { DesktopDevice.fixedTime = epochSeconds; }
    public static void setTimeOffset(long seconds) { DesktopDevice.fixedTime = null; DesktopDevice.timeOffsetSeconds = seconds; }
    public static void setCountry(String code) { DesktopDevice.countryCode = code; }
    public static void setLanguage(String code) { DesktopDevice.languageCode = code; }
    public static void setChinaReleaseFlag(boolean china) { DesktopDevice.chinaRelease = china; }
    public static void setTrialReleaseFlag(boolean trial) { DesktopDevice.trialRelease = trial; }
    public static void setTabletFlag(boolean tablet) { DesktopDevice.tablet = tablet; }
    public static void setAppInstalled(String packageName, boolean installed) { DesktopDevice.setInstalled(packageName, installed); }
    public static void setNotificationPermission(boolean granted) { DesktopDevice.notificationPermission = granted; }
    public static void setShareResult(String value) { DesktopDevice.shareResult = value; }
    public static void setConsentAnswer(String value) { DesktopDevice.consentAnswer = value; }
    public static void setAlertAnswer(String value) { DesktopDevice.alertAnswer = value; }
    public static void setNetworkReachable(boolean reachable) { DesktopDevice.networkReachable = reachable; }
    public static void setAnswerDelayMillis(long millis) { DesktopDevice.answerDelayMillis = millis; }
    public static void setAdReady(String network, boolean ready) { DesktopAds.setReady(network, ready); }
    public static void setAdFailure(String network, boolean fails) { DesktopAds.setFailure(network, fails); }
    public static void setAdLoadDelayMillis(long millis) { DesktopAds.loadDelayMillis = millis; }
    public static boolean isBannerVisible(String network, int id) { return DesktopAds.isBannerVisible(network, id); }
    public static void setNullInstance(boolean on) { nullInstance = on; }
    /** The desktop window was minimised: like an activity stop, it ends the app session. */
    public static void onHostBackground() { DesktopDevice.appSession = false; }
    public static boolean isLoadingIndicatorVisible() { return DesktopDevice.loadingIndicatorVisible; }
    public static boolean isUserConsentSet() { return DesktopDevice.userConsent; }
    public static int getNotificationCount() { return DesktopNotifications.count(); }
    public static String getDeepLinkSource() { return DesktopDevice.deepLinkSource; }
    public static String getDeepLinkCampaign() { return DesktopDevice.deepLinkCampaign; }

    /** Fires the common native from a Java thread, as a dialog's answer would. */
    public static void fireCommonCallback(String key, String value) {
        JavaThreads.later(0, () -> {
            if (commonCallbackRegistered) {
                onCommonCallback(key, value);
            }
        });
    }

    /** Fires an ad native ("interstitial" or "video", "Ready" ... "Failed") from a Java thread. */
    public static void fireAdEvent(String kind, String event) {
        JavaThreads.later(0, () -> DesktopAds.fire(kind, event));
    }

    /**
     * Whether the native of that name is bound now: it is called from this thread with empty
     * arguments, and one the game has not registered throws UnsatisfiedLinkError.
     */
    public static boolean isNativeBound(String name) {
        try {
            if (name.equals("onCommonCallback")) {
                onCommonCallback("", "");
            } else if (name.equals("onNetworkConnection")) {
                onNetworkConnection(false, "");
            } else if (name.startsWith("onAdsInterstitial")) {
                dispatchInterstitialEvent(name.substring("onAdsInterstitial".length()));
            } else if (name.startsWith("onAdsVideo")) {
                dispatchVideoEvent(name.substring("onAdsVideo".length()));
            } else {
                return false;
            }
            return true;
        } catch (UnsatisfiedLinkError unbound) {
            return false;
        }
    }

    /** Waits until every pending Java-side answer has been delivered. */
    public static boolean awaitIdle(long timeoutMillis) { return JavaThreads.awaitIdle(timeoutMillis); }

    public static int getCallCount() { return CallLog.size(); }
    public static String getCallName(int index) { return CallLog.name(index); }
    public static String[] getCallArguments(int index) { return CallLog.args(index); }
    public static String[] getLastCallArguments(String name) { return CallLog.last(name); }
    public static int countCalls(String name) { return CallLog.count(name); }
    public static void clearCallLog() { CallLog.clear(); }

    /** Every control back to the device's defaults, the call log and notifications emptied. */
    public static void resetControls() {
        DesktopDevice.reset();
        DesktopAds.reset();
        DesktopNotifications.cancelAll();
        CallLog.clear();
        nullInstance = Boolean.getBoolean("gameengine.nullInstance");
    }
}
