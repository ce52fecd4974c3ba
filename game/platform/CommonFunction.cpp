/*
 * Bridges the game to one Java object: nearly every method forwards its arguments to a Java method
 * named by a string and a JNI signature. Calls go through callJava, which returns a fallback value
 * on failure, or callJavaVoid, which drops the call silently. In the other direction, Java calls
 * the registered natives, which queue the event for the main thread. A callback setter has to run
 * before its events can arrive, because it stores the callback, registers the matching natives and
 * then informs Java. A few methods have no Java counterpart here and do nothing or return a fixed
 * answer.
 */
#include "platform/CommonFunction.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/java/JniArguments.h"
#include "engine/java/JniCaller.h"
#include "engine/java/JniHelper.h"

using engine::JniHelper;

namespace {

// JNI class path with slashes instead of dots. It serves both method lookup and native
// registration, so it must match the Java class exactly, and a shrinker that renames the class or
// its methods would break each lookup by name.
const char* const kJavaClass = "com/halvorngames/gameengine/CommonFunction";
// A static method without arguments that returns an object of the class itself.
const char* const kGetInstanceSignature = "()Lcom/halvorngames/gameengine/CommonFunction;";
// Shared by the getters that take nothing and return a Java String.
const char* const kString = "()Ljava/lang/String;";

}  // namespace

// The natives the Java side calls, on its own threads. Each copies its arguments and hands the
// call to the main thread, where the callback stored at that moment runs: the callbacks are
// plain fields written on the main thread, so nothing else may read them.
struct CommonFunctionNatives {
    // The path of one event: copy the two Java strings, queue a task, then look up commonCallback_
    // when the task runs. The Java caller does not wait for the callback and gets no result from
    // it.
    static void JNICALL onCommonCallback(JNIEnv* env, jobject, jstring key, jstring value) {
        // The result is not used; the call makes sure the singleton exists before the task that
        // needs it is queued.
        CommonFunction::getInstance();
        // A jstring argument is a local reference, valid only on this thread and until this native
        // returns. The queued task runs later, so it must carry a std::string copy and never the
        // jstring or env.
        std::string keyText = JniHelper::jstringToString(env, key);
        std::string valueText = JniHelper::jstringToString(env, value);
        engine::MainThreadQueue::getInstance().post(
            [keyText = std::move(keyText), valueText = std::move(valueText)] {
                // The callback is copied into a local, so one that installs a replacement while it
                // runs does not change the object being called. If none is set, the event is
                // dropped.
                if (auto callback = CommonFunction::getInstance()->commonCallback_)
                    callback(keyText, valueText);
            });
    }

    // Carries the outcome of a network check to the main thread: a connected flag and a text,
    // handed on unchanged. It takes the same route as onCommonCallback but uses networkCallback_.
    static void JNICALL onNetworkConnection(JNIEnv* env, jobject, jboolean connected,
                                            jstring text) {
        CommonFunction::getInstance();
        // The jboolean is turned into a plain bool here, so no JNI type enters the queued task.
        const bool flag = connected == JNI_TRUE;
        std::string copy = JniHelper::jstringToString(env, text);
        engine::MainThreadQueue::getInstance().post([flag, copy = std::move(copy)] {
            if (auto callback = CommonFunction::getInstance()->networkCallback_)
                callback(flag, copy);
        });
    }

    // One body for ten natives. Java passes no argument that tells the events apart, so the ad
    // kind and the event number are fixed at compile time and each table entry points to its own
    // instance. The numbers are 0 ready, 1 started, 2 reward, 3 closed and 4 failed, the order in
    // which the setters fill the callback arrays. Changing one side alone would deliver events to
    // the wrong callback.
    template <bool video, int event>
    static void JNICALL onAdsEvent(JNIEnv*, jobject) {
        CommonFunction::getInstance();
        // The lambda captures nothing: video and event are template arguments, so they are
        // constants inside it.
        engine::MainThreadQueue::getInstance().post([] {
            CommonFunction* bridge = CommonFunction::getInstance();
            auto callback =
                video ? bridge->videoCallbacks_[event] : bridge->interstitialCallbacks_[event];
            // Any of the five callbacks may be left empty; its event is then ignored.
            if (callback) callback();
        });
    }
};

namespace {

// Fills one JNINativeMethod. The const_casts let the entries compile whether jni.h declares the
// name and signature as char* or const char*. Entries that name a template instance wrap it in
// parentheses, because the preprocessor would otherwise take the comma in <false, 0> as a
// separator between macro arguments.
#define NATIVE_ENTRY(name, signature, function) \
    { const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function) }

// Registration hands the runtime one contiguous slice of this table per callback setter.
const JNINativeMethod kNativeTable[12] = {
    NATIVE_ENTRY("onCommonCallback", "(Ljava/lang/String;Ljava/lang/String;)V",
                 &CommonFunctionNatives::onCommonCallback),
    NATIVE_ENTRY("onAdsInterstitialReady", "()V", (&CommonFunctionNatives::onAdsEvent<false, 0>)),
    NATIVE_ENTRY("onAdsInterstitialStarted", "()V", (&CommonFunctionNatives::onAdsEvent<false, 1>)),
    NATIVE_ENTRY("onAdsInterstitialReward", "()V", (&CommonFunctionNatives::onAdsEvent<false, 2>)),
    NATIVE_ENTRY("onAdsInterstitialClosed", "()V", (&CommonFunctionNatives::onAdsEvent<false, 3>)),
    NATIVE_ENTRY("onAdsInterstitialFailed", "()V", (&CommonFunctionNatives::onAdsEvent<false, 4>)),
    NATIVE_ENTRY("onAdsVideoReady", "()V", (&CommonFunctionNatives::onAdsEvent<true, 0>)),
    NATIVE_ENTRY("onAdsVideoStarted", "()V", (&CommonFunctionNatives::onAdsEvent<true, 1>)),
    NATIVE_ENTRY("onAdsVideoReward", "()V", (&CommonFunctionNatives::onAdsEvent<true, 2>)),
    NATIVE_ENTRY("onAdsVideoClosed", "()V", (&CommonFunctionNatives::onAdsEvent<true, 3>)),
    NATIVE_ENTRY("onAdsVideoFailed", "()V", (&CommonFunctionNatives::onAdsEvent<true, 4>)),
    NATIVE_ENTRY("onNetworkConnection", "(ZLjava/lang/String;)V",
                 &CommonFunctionNatives::onNetworkConnection),
};

#undef NATIVE_ENTRY

}  // namespace

// The object is created on the first call, and C++ guarantees that only one thread does so even
// when Java threads and the main thread arrive together. It is never deleted, so a native called
// during process exit still finds it.
CommonFunction* CommonFunction::getInstance() {
    static CommonFunction* instance = new CommonFunction();
    return instance;
}

// Fetches the Java singleton through its static getInstance. The result is a local reference that
// the caller has to delete, or null when the method is not found, throws or returns null.
jobject CommonFunction::getJavaInstance() {
    engine::JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kJavaClass, "getInstance", kGetInstanceSignature))
        return nullptr;
    jobject instance = info.env->CallStaticObjectMethod(info.classID, info.methodID);
    // A pending Java exception must be cleared before further JNI calls such as a method lookup.
    // The returned value means nothing in that case, so it becomes null.
    if (JniHelper::clearException(info.env, "getInstance")) instance = nullptr;
    // The class reference from the lookup is released on both outcomes; the object reference lives
    // on for the caller.
    info.env->DeleteLocalRef(info.classID);
    return instance;
}

// Calls a Java method that returns a value. R is deduced from the failure argument, so that
// argument picks the return type as well as the fallback: false with "()Z" gives bool, 0LL with
// "()J" gives a 64-bit number, and a text getter has to pass std::string() because "" would deduce
// a pointer. The signature must agree with R and with the number, order and types of args; the
// compiler cannot check this.
template <class R, class... Args>
R CommonFunction::callJava(const char* method, const char* signature, R failure,
                           const Args&... args) {
    // The Java object is looked up anew for each call, so no global reference has to be kept or
    // released.
    jobject instance = getJavaInstance();
    if (!instance) return failure;
    engine::JniMethodInfo info;
    if (!JniHelper::getMethodInfo(info, kJavaClass, method, signature)) {
        // The lookup failed, so info is not relied on and the environment is asked for again to
        // release the instance.
        JniHelper::deleteLocalRef(JniHelper::getEnv(), instance);
        return failure;
    }
    // Starts as the fallback, so arguments that could not be prepared leave it in place and the
    // Java method is not called.
    R result = failure;
    {
        // The inner block ends the life of the prepared arguments before the class and instance
        // references are released.
        engine::JniArguments jargs(info.env, args...);
        if (jargs.ok())
            result = engine::JniCaller<R>::call(info.env, instance, info.methodID, jargs.data(),
                                                method, failure);
    }
    // Local references are freed automatically only when a native method returns to Java. A thread
    // that stays in native code would pile them up until the reference table is full, so each call
    // deletes its own two.
    info.env->DeleteLocalRef(info.classID);
    info.env->DeleteLocalRef(instance);
    return result;
}

// The same steps as callJava for methods without a result. A missing object, an unknown method or
// arguments that fail to convert make the call a no-op, and the caller is not told.
template <class... Args>
void CommonFunction::callJavaVoid(const char* method, const char* signature, const Args&... args) {
    jobject instance = getJavaInstance();
    if (!instance) return;
    engine::JniMethodInfo info;
    if (!JniHelper::getMethodInfo(info, kJavaClass, method, signature)) {
        JniHelper::deleteLocalRef(JniHelper::getEnv(), instance);
        return;
    }
    {
        engine::JniArguments jargs(info.env, args...);
        if (jargs.ok())
            engine::JniCaller<void>::call(info.env, instance, info.methodID, jargs.data(), method);
    }
    info.env->DeleteLocalRef(info.classID);
    info.env->DeleteLocalRef(instance);
}

// Binds count natives starting at table position first, then calls the Java setter with the
// outcome. The order matters: when Java receives true, the natives can already be called. The
// setter is also called with false, so Java learns of a failed registration. The range must stay
// within the 12 table entries.
void CommonFunction::registerNativeSlice(int first, int count, const char* javaSetter) {
    const bool registered = JniHelper::registerNatives(kJavaClass, kNativeTable + first, count);
    callJavaVoid(javaSetter, "(Z)V", registered);
}

// ---- App session, permissions, expansion files ----

void CommonFunction::setAppSession(bool session) { callJavaVoid("setAppSession", "(Z)V", session); }
// False stands both for Java's own answer and for a failed bridge call; the other bool getters
// with a false fallback share this.
bool CommonFunction::getAppSession() { return callJava("getAppSession", "()Z", false); }
// Does nothing here; no Java method is called.
void CommonFunction::openAppSettings() {}
// Returns the current state without asking the user. A failed call reads as not granted, the
// opposite of checkNotificationPermission.
bool CommonFunction::checkPermissionReadExternal() {
    return callJava("checkPermissionReadExternal", "()Z", false);
}
// Returns nothing, so the caller has to read the outcome separately, for example with
// checkPermissionReadExternal.
void CommonFunction::grantPermissionReadExternal() {
    callJavaVoid("grantPermissionReadExternal", "()V");
}
// A failed call gives false, the same value as a negative check.
bool CommonFunction::checkExpansionFiles() { return callJava("checkExpansionFiles", "()Z", false); }
void CommonFunction::downloadExpansionFiles() { callJavaVoid("downloadExpansionFiles", "()V"); }
void CommonFunction::showAdMobTestSuite(const std::string& appId) {
    callJavaVoid("showAdMobTestSuite", "(Ljava/lang/String;)V", appId);
}

// ---- Device and app information ----

std::string CommonFunction::getPackageName() {
    return callJava("getPackageName", kString, std::string());
}
std::string CommonFunction::getPackageVersion() {
    return callJava("getPackageVersion", kString, std::string());
}
std::string CommonFunction::getOSVersion() {
    return callJava("getOSVersion", kString, std::string());
}
std::string CommonFunction::getModelName() {
    return callJava("getModelName", kString, std::string());
}
// 0 means the call failed or Java reported 0. The value is a 32-bit Java int, passed on without
// conversion.
int CommonFunction::getMemorySize() { return callJava("getMemorySize", "()I", 0); }
// An alias: both names return the same Java value, and an empty text when the call fails.
std::string CommonFunction::getIDFA() { return getADID(); }
std::string CommonFunction::getADID() { return callJava("getADID", kString, std::string()); }
std::string CommonFunction::getCountryCode() {
    return callJava("getCountryCode", kString, std::string());
}
// The fallback is written 0LL so that R is 64 bits wide like Java's long; a plain 0 would select
// int and disagree with "()J". A result of 0 can mean that the call failed.
long long CommonFunction::getCurrentTime() { return callJava("getCurrentTime", "()J", 0LL); }
// One argument and a result: the text goes in as a Java String and a Java boolean comes back. A
// failed call looks the same as an app that is not installed.
bool CommonFunction::isAppInstalled(const std::string& packageName) {
    return callJava("isAppInstalled", "(Ljava/lang/String;)Z", false, packageName);
}
bool CommonFunction::isTablet() { return callJava("isTablet", "()Z", false); }
void CommonFunction::initLoadingIndicator() { callJavaVoid("initLoadingIndicator", "()V"); }
// The text is converted for this one call, so a changed text needs another call.
void CommonFunction::showLoadingIndicator(const std::string& text) {
    callJavaVoid("showLoadingIndicator", "(Ljava/lang/String;)V", text);
}
void CommonFunction::hideLoadingIndicator() { callJavaVoid("hideLoadingIndicator", "()V"); }
// A failed call counts as not available, so callers take the path without the service.
bool CommonFunction::isGoogleApiAvailable() {
    return callJava("isGoogleApiAvailable", "()Z", false);
}
// A failed call gives false here and in isTrialRelease, so the app then behaves as neither kind of
// release.
bool CommonFunction::isChinaRelease() { return callJava("isChinaRelease", "()Z", false); }
bool CommonFunction::isTrialRelease() { return callJava("isTrialRelease", "()Z", false); }

// ---- Registration of the natives ----

void CommonFunction::setCommonCallback(CommonCallback callback) {
    // The callback is stored before Java is told, so an event raised during the setter call
    // already finds it. Setting an empty callback does not unregister the native; later events
    // then arrive and are dropped.
    commonCallback_ = callback;
    registerNativeSlice(0, 1, "setCommonCallback");
}

// Installs all five interstitial callbacks at once; an empty argument clears the earlier callback
// for that event. The Java setter has a shorter name than this method.
void CommonFunction::setAdsInterstitialCallback(AdsCallback ready, AdsCallback started,
                                                AdsCallback reward, AdsCallback closed,
                                                AdsCallback failed) {
    // The array order is the event number used by onAdsEvent. For example, reward sits at index 2,
    // and its native is table entry 1 + 2 = 3, onAdsInterstitialReward.
    AdsCallback callbacks[5] = {ready, started, reward, closed, failed};
    for (int i = 0; i < 5; ++i) interstitialCallbacks_[i] = callbacks[i];
    registerNativeSlice(1, 5, "setInterstitialCallback");
}

// The video counterpart, with its own array and table slice, so both kinds of ad can be set
// independently and in either order.
void CommonFunction::setAdsVideoCallback(AdsCallback ready, AdsCallback started, AdsCallback reward,
                                         AdsCallback closed, AdsCallback failed) {
    AdsCallback callbacks[5] = {ready, started, reward, closed, failed};
    for (int i = 0; i < 5; ++i) videoCallbacks_[i] = callbacks[i];
    // The slice starts after the common entry and the five interstitial ones: 1 + 5 = 6. Reward is
    // then entry 6 + 2 = 8, onAdsVideoReward. Inserting a table entry before this point shifts the
    // start values in the setters that follow it.
    registerNativeSlice(6, 5, "setVideoCallback");
}

// ---- Haptics ----

void CommonFunction::initHapticFeedback() {}
// The haptic methods of this section have empty bodies. Callers can use them without a platform
// check, and the int arguments are ignored.
void CommonFunction::createHapticFeedbackImpact(int) {}
void CommonFunction::generateHapticFeedbackImpact() {}
void CommonFunction::destroyHapticFeedbackImpact() {}
void CommonFunction::createHapticFeedbackNotification() {}
void CommonFunction::generateHapticFeedbackNotification(int) {}
void CommonFunction::destroyHapticFeedbackNotification() {}
void CommonFunction::createHapticFeedbackSelection() {}
void CommonFunction::generateHapticFeedbackSelection() {}
void CommonFunction::destroyHapticFeedbackSelection() {}

// ---- Network check ----

void CommonFunction::initNetworkTools() { callJavaVoid("initNetworkTools", "()V"); }
// Gives no result to the caller. A connected flag reaches C++ through onNetworkConnection, so
// setNetworkCallback has to run first for an answer to be received.
void CommonFunction::checkNetworkConnection(const std::string& url) {
    callJavaVoid("checkNetworkConnection", "(Ljava/lang/String;)V", url);
}
void CommonFunction::setNetworkCallback(NetworkCallback callback) {
    networkCallback_ = callback;
    // Position 11 is the last table entry, after one common, five interstitial and five video
    // natives.
    registerNativeSlice(11, 1, "setNetworkCallback");
}

// ---- Notifications ----

bool CommonFunction::checkNotificationPermission() {
    // The fallback is true, so a failed bridge call reads as permission granted and does not hold
    // up code that waits for it.
    return callJava("checkNotificationPermission", "()Z", true);
}
// Does nothing: no request is shown and no callback follows.
void CommonFunction::grantNotificationPermission() {}
bool CommonFunction::registerNotification() {
    // As with the permission check, a failed bridge call is reported as success.
    return callJava("registerNotification", "()Z", true);
}
void CommonFunction::unregisterNotification() { callJavaVoid("unregisterNotification", "()V"); }
// The Java parameters follow the order of this signature: two strings, two ints, a boolean and an
// int. All three ints have the same JNI type, so swapping them would go unnoticed by the lookup.
// No result tells whether scheduling worked; isNotificationScheduled can be asked with the same
// id.
void CommonFunction::scheduleNotification(const std::string& text, const std::string& id, int first,
                                          int second, bool repeat, int interval) {
    callJavaVoid("scheduleNotification", "(Ljava/lang/String;Ljava/lang/String;IIZI)V", text, id,
                 first, second, repeat, interval);
}
bool CommonFunction::isNotificationScheduled(const std::string& id) {
    return callJava("isNotificationScheduled", "(Ljava/lang/String;)Z", false, id);
}
// Passes Java's text on unparsed. An empty text can also mean that the call failed.
std::string CommonFunction::getScheduledNotifications() {
    return callJava("getScheduledNotifications", kString, std::string());
}
void CommonFunction::cancelNotification(const std::string& id) {
    // Takes an id, the same kind of key that scheduleNotification receives as its second argument.
    callJavaVoid("cancelNotification", "(Ljava/lang/String;)V", id);
}
void CommonFunction::cancelAllNotifications() { callJavaVoid("cancelAllNotifications", "()V"); }

// ---- App tracking ----

bool CommonFunction::checkAppTrackingPermission() { return true; }
// Answers at once with true, matching checkAppTrackingPermission. The callback runs on the calling
// thread before this method returns, so a caller must be ready for it by then; an empty callback
// is skipped.
void CommonFunction::grantAppTrackingPermission(const std::function<void(bool)>& callback) {
    if (callback) callback(true);
}

// ---- Deep links, sharing, consent, alerts ----

void CommonFunction::setDeepLinkSource(const std::string& source) {
    // Source and campaign go to Java in separate calls, so setting one does not pass on the other.
    callJavaVoid("setDeepLinkSource", "(Ljava/lang/String;)V", source);
}
void CommonFunction::setDeepLinkCampaign(const std::string& campaign) {
    callJavaVoid("setDeepLinkCampaign", "(Ljava/lang/String;)V", campaign);
}
void CommonFunction::initGameShare() { callJavaVoid("initGameShare", "()V"); }
// Hands over the content on its own; showGameShare takes no arguments, so the information has to
// be set before sharing is shown. The four parameters are all strings, and only their order tells
// text, url, hashtag and image path apart.
void CommonFunction::setGameShareInfo(const std::string& text, const std::string& url,
                                      const std::string& hashtag, const std::string& imagePath) {
    callJavaVoid("setGameShareInfo",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                 text, url, hashtag, imagePath);
}
void CommonFunction::showGameShare() { callJavaVoid("showGameShare", "()V"); }
// Takes its whole content as arguments and so does not depend on setGameShareInfo.
void CommonFunction::showGameShareMail(const std::string& recipient, const std::string& subject,
                                       const std::string& body) {
    callJavaVoid("showGameShareMail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                 recipient, subject, body);
}
// The share methods for single networks, from here to showGameShareWeibo, do nothing.
void CommonFunction::showGameShareTwitter() {}
void CommonFunction::showGameShareFacebook() {}
void CommonFunction::showGameShareLine() {}
void CommonFunction::showGameShareInstagram() {}
void CommonFunction::showGameShareWeibo() {}
void CommonFunction::initUserConsent() { callJavaVoid("initUserConsent", "()V"); }
// Passes an already known decision to Java without showing a dialog.
void CommonFunction::setUserConsent(bool consent) {
    callJavaVoid("setUserConsent", "(Z)V", consent);
}
// Returns no answer: the call hands over the four texts, with the label for yes before the one for
// no.
void CommonFunction::showUserConsentDialog(const std::string& title, const std::string& message,
                                           const std::string& yes, const std::string& no) {
    callJavaVoid("showUserConsentDialog",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                 title, message, yes, no);
}
// The negative label comes before the positive one, and the Java parameters must keep that order
// because all six arguments are strings.
void CommonFunction::showAlert(const std::string& tag, const std::string& title,
                               const std::string& message, const std::string& negative,
                               const std::string& positive, const std::string& link) {
    // The adjacent literals join into one signature with six String parameters. The break inside
    // "Ljava/" "lang/String;" has no effect, but a space added within the quotes would make the
    // lookup fail.
    callJavaVoid("showAlert",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/"
                 "lang/String;"
                 "Ljava/lang/String;)V",
                 tag, title, message, negative, positive, link);
}

// ---- Ad networks and analytics ----

void CommonFunction::initAnyThink(const std::string& appId, const std::string& appKey) {
    // The ad methods below share one pattern: an init call, a create call, for many formats a
    // ready query, and a show call. Each only forwards to Java, so C++ keeps no record of what was
    // created and does not check the order.
    callJavaVoid("initAnyThink", "(Ljava/lang/String;Ljava/lang/String;)V", appId, appKey);
}
// The signature reads I, String, eight F and Z: the id, the placement, four pairs of floats and
// the flag. A parameter added here needs its letter at the same position in the signature, and the
// Java method must change with it. The floats are sent as given, without scaling.
void CommonFunction::createAnyThinkBanner(int id, const std::string& placementId, float x, float y,
                                          float width, float height, float visibleWidth,
                                          float visibleHeight, float frameWidth, float frameHeight,
                                          bool flag) {
    callJavaVoid("createAnyThinkBanner", "(ILjava/lang/String;FFFFFFFFZ)V", id, placementId, x, y,
                 width, height, visibleWidth, visibleHeight, frameWidth, frameHeight, flag);
}
// Showing and hiding send only the id, which is how Java can tell several banners apart; use the
// id passed at creation.
void CommonFunction::showAnyThinkBanner(int id) { callJavaVoid("showAnyThinkBanner", "(I)V", id); }
void CommonFunction::hideAnyThinkBanner(int id) { callJavaVoid("hideAnyThinkBanner", "(I)V", id); }
void CommonFunction::createAnyThinkInterstitial(const std::string& placementId, bool flag) {
    callJavaVoid("createAnyThinkInterstitial", "(Ljava/lang/String;Z)V", placementId, flag);
}
// A failed call gives false, so a caller that asks before showing simply shows nothing.
bool CommonFunction::isAnyThinkInterstitialReady(const std::string& placementId) {
    return callJava("isAnyThinkInterstitialReady", "(Ljava/lang/String;)Z", false, placementId);
}
void CommonFunction::showAnyThinkInterstitial(const std::string& placementId, bool flag) {
    callJavaVoid("showAnyThinkInterstitial", "(Ljava/lang/String;Z)V", placementId, flag);
}
void CommonFunction::createAnyThinkVideo(const std::string& placementId) {
    callJavaVoid("createAnyThinkVideo", "(Ljava/lang/String;)V", placementId);
}
// Takes no placement, unlike the interstitial query, so at this level there is one video and no
// way to choose among several.
bool CommonFunction::isAnyThinkVideoReady() {
    return callJava("isAnyThinkVideoReady", "()Z", false);
}
void CommonFunction::showAnyThinkVideo() { callJavaVoid("showAnyThinkVideo", "()V"); }
void CommonFunction::initAdfurikun() { callJavaVoid("initAdfurikun", "()V"); }
// The app id goes along with each interstitial call of this network, as its init call takes no
// arguments.
void CommonFunction::createAdfurikunInterstitial(const std::string& appId, bool flag) {
    callJavaVoid("createAdfurikunInterstitial", "(Ljava/lang/String;Z)V", appId, flag);
}
bool CommonFunction::isAdfurikunInterstitialReady(const std::string& appId) {
    return callJava("isAdfurikunInterstitialReady", "(Ljava/lang/String;)Z", false, appId);
}
void CommonFunction::showAdfurikunInterstitial(const std::string& appId, bool flag) {
    callJavaVoid("showAdfurikunInterstitial", "(Ljava/lang/String;Z)V", appId, flag);
}
void CommonFunction::createAdfurikunVideo(const std::string& appId) {
    callJavaVoid("createAdfurikunVideo", "(Ljava/lang/String;)V", appId);
}
bool CommonFunction::isAdfurikunVideoReady() {
    return callJava("isAdfurikunVideoReady", "()Z", false);
}
void CommonFunction::showAdfurikunVideo() { callJavaVoid("showAdfurikunVideo", "()V"); }
// Has the same eight floats as the banners but neither a leading id nor a trailing flag, so the
// signature begins with the String and ends after the last F.
void CommonFunction::createAdfurikunNativeVideo(const std::string& appId, float x, float y,
                                                float width, float height, float visibleWidth,
                                                float visibleHeight, float frameWidth,
                                                float frameHeight) {
    callJavaVoid("createAdfurikunNativeVideo", "(Ljava/lang/String;FFFFFFFF)V", appId, x, y, width,
                 height, visibleWidth, visibleHeight, frameWidth, frameHeight);
}
// No id is sent for the native video, so showing and hiding address a single one.
void CommonFunction::showAdfurikunNativeVideo() { callJavaVoid("showAdfurikunNativeVideo", "()V"); }
void CommonFunction::hideAdfurikunNativeVideo() { callJavaVoid("hideAdfurikunNativeVideo", "()V"); }
void CommonFunction::initAdGeneration() { callJavaVoid("initAdGeneration", "()V"); }
// The same argument list as the AnyThink banner, including the final flag; most other banner calls
// here end with frameHeight and have no Z.
void CommonFunction::createAdGenerationBanner(int id, const std::string& unitId, float x, float y,
                                              float width, float height, float visibleWidth,
                                              float visibleHeight, float frameWidth,
                                              float frameHeight, bool flag) {
    callJavaVoid("createAdGenerationBanner", "(ILjava/lang/String;FFFFFFFFZ)V", id, unitId, x, y,
                 width, height, visibleWidth, visibleHeight, frameWidth, frameHeight, flag);
}
void CommonFunction::showAdGenerationBanner(int id) {
    callJavaVoid("showAdGenerationBanner", "(I)V", id);
}
void CommonFunction::hideAdGenerationBanner(int id) {
    callJavaVoid("hideAdGenerationBanner", "(I)V", id);
}
void CommonFunction::initAdmob() { callJavaVoid("initAdmob", "()V"); }
// No flag follows the floats here. Copying a signature from a banner that has one would make the
// method lookup fail, and the call would be dropped without a result.
void CommonFunction::createAdmobBanner(int id, const std::string& unitId, float x, float y,
                                       float width, float height, float visibleWidth,
                                       float visibleHeight, float frameWidth, float frameHeight) {
    callJavaVoid("createAdmobBanner", "(ILjava/lang/String;FFFFFFFF)V", id, unitId, x, y, width,
                 height, visibleWidth, visibleHeight, frameWidth, frameHeight);
}
void CommonFunction::showAdmobBanner(int id) { callJavaVoid("showAdmobBanner", "(I)V", id); }
void CommonFunction::hideAdmobBanner(int id) { callJavaVoid("hideAdmobBanner", "(I)V", id); }
void CommonFunction::createAdmobInterstitial(const std::string& unitId, bool flag) {
    callJavaVoid("createAdmobInterstitial", "(Ljava/lang/String;Z)V", unitId, flag);
}
// Asks about one unit id, so the same id should be used for creating, asking and showing.
bool CommonFunction::isAdmobInterstitialReady(const std::string& unitId) {
    return callJava("isAdmobInterstitialReady", "(Ljava/lang/String;)Z", false, unitId);
}
void CommonFunction::showAdmobInterstitial(const std::string& unitId, bool flag) {
    callJavaVoid("showAdmobInterstitial", "(Ljava/lang/String;Z)V", unitId, flag);
}
void CommonFunction::createAdmobVideo(const std::string& unitId) {
    callJavaVoid("createAdmobVideo", "(Ljava/lang/String;)V", unitId);
}
// The video query has no unit id although createAdmobVideo takes one; showAdmobVideo takes none
// either.
bool CommonFunction::isAdmobVideoReady() { return callJava("isAdmobVideoReady", "()Z", false); }
void CommonFunction::showAdmobVideo() { callJavaVoid("showAdmobVideo", "()V"); }
void CommonFunction::initAppLovin() { callJavaVoid("initAppLovin", "()V"); }
void CommonFunction::createAppLovinBanner(int id, float x, float y, float width, float height,
                                          float visibleWidth, float visibleHeight, float frameWidth,
                                          float frameHeight) {
    callJavaVoid("createAppLovinBanner", "(IFFFFFFFF)V", id, x, y, width, height, visibleWidth,
                 visibleHeight, frameWidth, frameHeight);
}
void CommonFunction::showAppLovinBanner(int id) { callJavaVoid("showAppLovinBanner", "(I)V", id); }
void CommonFunction::hideAppLovinBanner(int id) { callJavaVoid("hideAppLovinBanner", "(I)V", id); }
// No unit is named in any of this network's calls; the flag is the sole argument for creating and
// showing.
void CommonFunction::createAppLovinInterstitial(bool flag) {
    callJavaVoid("createAppLovinInterstitial", "(Z)V", flag);
}
bool CommonFunction::isAppLovinInterstitialReady() {
    return callJava("isAppLovinInterstitialReady", "()Z", false);
}
void CommonFunction::showAppLovinInterstitial(bool flag) {
    callJavaVoid("showAppLovinInterstitial", "(Z)V", flag);
}
void CommonFunction::createAppLovinVideo() { callJavaVoid("createAppLovinVideo", "()V"); }
bool CommonFunction::isAppLovinVideoReady() {
    return callJava("isAppLovinVideoReady", "()Z", false);
}
void CommonFunction::showAppLovinVideo() { callJavaVoid("showAppLovinVideo", "()V"); }
void CommonFunction::initFluct() { callJavaVoid("initFluct", "()V"); }
// Creation needs both the group and the unit, while the ready query and the show call identify the
// interstitial by the unit alone.
void CommonFunction::createFluctInterstitial(const std::string& groupId, const std::string& unitId,
                                             bool flag) {
    callJavaVoid("createFluctInterstitial", "(Ljava/lang/String;Ljava/lang/String;Z)V", groupId,
                 unitId, flag);
}
bool CommonFunction::isFluctInterstitialReady(const std::string& unitId) {
    return callJava("isFluctInterstitialReady", "(Ljava/lang/String;)Z", false, unitId);
}
void CommonFunction::showFluctInterstitial(const std::string& unitId, bool flag) {
    callJavaVoid("showFluctInterstitial", "(Ljava/lang/String;Z)V", unitId, flag);
}
// Group and unit are given once here; isFluctVideoReady and showFluctVideo take no arguments.
void CommonFunction::createFluctVideo(const std::string& groupId, const std::string& unitId) {
    callJavaVoid("createFluctVideo", "(Ljava/lang/String;Ljava/lang/String;)V", groupId, unitId);
}
bool CommonFunction::isFluctVideoReady() { return callJava("isFluctVideoReady", "()Z", false); }
void CommonFunction::showFluctVideo() { callJavaVoid("showFluctVideo", "()V"); }
// Publisher and media ids are passed once at initialization; the later calls of this network name
// only a spot.
void CommonFunction::initImobile(const std::string& publisherId, const std::string& mediaId) {
    callJavaVoid("initImobile", "(Ljava/lang/String;Ljava/lang/String;)V", publisherId, mediaId);
}
void CommonFunction::createImobile(const std::string& spotId, bool flag) {
    callJavaVoid("createImobile", "(Ljava/lang/String;Z)V", spotId, flag);
}
bool CommonFunction::isImobileReady(const std::string& spotId) {
    return callJava("isImobileReady", "(Ljava/lang/String;)Z", false, spotId);
}
void CommonFunction::showImobile(const std::string& spotId, bool flag) {
    callJavaVoid("showImobile", "(Ljava/lang/String;Z)V", spotId, flag);
}
// The key goes in here alone; the create calls for interstitial and video then need no arguments.
void CommonFunction::initIronSource(const std::string& appKey) {
    callJavaVoid("initIronSource", "(Ljava/lang/String;)V", appKey);
}
void CommonFunction::createIronSourceBanner(int id, const std::string& placementId, float x,
                                            float y, float width, float height, float visibleWidth,
                                            float visibleHeight, float frameWidth,
                                            float frameHeight) {
    callJavaVoid("createIronSourceBanner", "(ILjava/lang/String;FFFFFFFF)V", id, placementId, x, y,
                 width, height, visibleWidth, visibleHeight, frameWidth, frameHeight);
}
void CommonFunction::showIronSourceBanner(int id) {
    callJavaVoid("showIronSourceBanner", "(I)V", id);
}
void CommonFunction::hideIronSourceBanner(int id) {
    callJavaVoid("hideIronSourceBanner", "(I)V", id);
}
void CommonFunction::createIronSourceInterstitial() {
    callJavaVoid("createIronSourceInterstitial", "()V");
}
bool CommonFunction::isIronSourceInterstitialReady() {
    return callJava("isIronSourceInterstitialReady", "()Z", false);
}
// The unit is named when showing, not when creating, the reverse of the networks that bind it at
// creation.
void CommonFunction::showIronSourceInterstitial(const std::string& unitName, bool flag) {
    callJavaVoid("showIronSourceInterstitial", "(Ljava/lang/String;Z)V", unitName, flag);
}
void CommonFunction::createIronSourceVideo() { callJavaVoid("createIronSourceVideo", "()V"); }
bool CommonFunction::isIronSourceVideoReady() {
    return callJava("isIronSourceVideoReady", "()Z", false);
}
void CommonFunction::showIronSourceVideo(const std::string& unitName) {
    callJavaVoid("showIronSourceVideo", "(Ljava/lang/String;)V", unitName);
}
void CommonFunction::initMintegral(const std::string& appId, const std::string& apiKey) {
    callJavaVoid("initMintegral", "(Ljava/lang/String;Ljava/lang/String;)V", appId, apiKey);
}
// Two strings sit between the id and the floats, placement first and unit second. Swapping them
// would still match the signature, so neither the compiler nor the lookup would notice.
void CommonFunction::createMintegralBanner(int id, const std::string& placementId,
                                           const std::string& unitId, float x, float y, float width,
                                           float height, float visibleWidth, float visibleHeight,
                                           float frameWidth, float frameHeight) {
    callJavaVoid("createMintegralBanner", "(ILjava/lang/String;Ljava/lang/String;FFFFFFFF)V", id,
                 placementId, unitId, x, y, width, height, visibleWidth, visibleHeight, frameWidth,
                 frameHeight);
}
void CommonFunction::showMintegralBanner(int id) {
    callJavaVoid("showMintegralBanner", "(I)V", id);
}
void CommonFunction::hideMintegralBanner(int id) {
    callJavaVoid("hideMintegralBanner", "(I)V", id);
}
void CommonFunction::createMintegralInterstitial(const std::string& placementId,
                                                 const std::string& unitId, bool flag) {
    callJavaVoid("createMintegralInterstitial", "(Ljava/lang/String;Ljava/lang/String;Z)V",
                 placementId, unitId, flag);
}
// Placement and unit are given at creation only; asking and showing do not repeat them.
bool CommonFunction::isMintegralInterstitialReady() {
    return callJava("isMintegralInterstitialReady", "()Z", false);
}
void CommonFunction::showMintegralInterstitial(bool flag) {
    callJavaVoid("showMintegralInterstitial", "(Z)V", flag);
}
void CommonFunction::createMintegralVideo(const std::string& placementId,
                                          const std::string& unitId) {
    callJavaVoid("createMintegralVideo", "(Ljava/lang/String;Ljava/lang/String;)V", placementId,
                 unitId);
}
bool CommonFunction::isMintegralVideoReady() {
    return callJava("isMintegralVideoReady", "()Z", false);
}
void CommonFunction::showMintegralVideo() { callJavaVoid("showMintegralVideo", "()V"); }
void CommonFunction::initNend() { callJavaVoid("initNend", "()V"); }
void CommonFunction::createNendInterstitial(const std::string& apiKey, const std::string& spotId) {
    callJavaVoid("createNendInterstitial", "(Ljava/lang/String;Ljava/lang/String;)V", apiKey,
                 spotId);
}
// This plain interstitial has no ready query in the bridge, and the call returns nothing, so C++
// cannot learn from it whether an ad appeared.
void CommonFunction::showNendInterstitial(bool flag) {
    callJavaVoid("showNendInterstitial", "(Z)V", flag);
}
// Takes two pairs of key and spot id, all strings, so the order of the four is the only thing that
// separates the pairs. The ready query and the show call then take a single spot id.
void CommonFunction::createNendInterstitialVideo(const std::string& apiKey,
                                                 const std::string& spotId,
                                                 const std::string& secondApiKey,
                                                 const std::string& secondSpotId, bool flag) {
    callJavaVoid("createNendInterstitialVideo",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V",
                 apiKey, spotId, secondApiKey, secondSpotId, flag);
}
bool CommonFunction::isNendInterstitialVideoReady(const std::string& spotId) {
    return callJava("isNendInterstitialVideoReady", "(Ljava/lang/String;)Z", false, spotId);
}
void CommonFunction::showNendInterstitialVideo(const std::string& spotId, bool flag) {
    callJavaVoid("showNendInterstitialVideo", "(Ljava/lang/String;Z)V", spotId, flag);
}
// A separate format with its own create, ready and show methods; readiness of the interstitial
// video says nothing about this one.
void CommonFunction::createNendFullBoard(const std::string& apiKey, const std::string& spotId,
                                         bool flag) {
    callJavaVoid("createNendFullBoard", "(Ljava/lang/String;Ljava/lang/String;Z)V", apiKey, spotId,
                 flag);
}
bool CommonFunction::isNendFullBoardReady(const std::string& spotId) {
    return callJava("isNendFullBoardReady", "(Ljava/lang/String;)Z", false, spotId);
}
void CommonFunction::showNendFullBoard(const std::string& spotId, bool flag) {
    callJavaVoid("showNendFullBoard", "(Ljava/lang/String;Z)V", spotId, flag);
}
void CommonFunction::initYomob(const std::string& appId) {
    callJavaVoid("initYomob", "(Ljava/lang/String;)V", appId);
}
// The common banner form: an id, one text and eight floats, without a flag.
void CommonFunction::createYomobBanner(int id, const std::string& unitId, float x, float y,
                                       float width, float height, float visibleWidth,
                                       float visibleHeight, float frameWidth, float frameHeight) {
    callJavaVoid("createYomobBanner", "(ILjava/lang/String;FFFFFFFF)V", id, unitId, x, y, width,
                 height, visibleWidth, visibleHeight, frameWidth, frameHeight);
}
void CommonFunction::showYomobBanner(int id) { callJavaVoid("showYomobBanner", "(I)V", id); }
void CommonFunction::hideYomobBanner(int id) { callJavaVoid("hideYomobBanner", "(I)V", id); }
// Both texts are passed on in the given order without being interpreted. Readiness and showing use
// no text.
void CommonFunction::createYomobInterstitial(const std::string& first, const std::string& second,
                                             bool flag) {
    callJavaVoid("createYomobInterstitial", "(Ljava/lang/String;Ljava/lang/String;Z)V", first,
                 second, flag);
}
bool CommonFunction::isYomobInterstitialReady() {
    return callJava("isYomobInterstitialReady", "()Z", false);
}
void CommonFunction::showYomobInterstitial(bool flag) {
    callJavaVoid("showYomobInterstitial", "(Z)V", flag);
}
void CommonFunction::createYomobVideo(const std::string& text) {
    callJavaVoid("createYomobVideo", "(Ljava/lang/String;)V", text);
}
bool CommonFunction::isYomobVideoReady() { return callJava("isYomobVideoReady", "()Z", false); }
void CommonFunction::showYomobVideo() { callJavaVoid("showYomobVideo", "()V"); }
void CommonFunction::showYomobTestView() { callJavaVoid("showYomobTestView", "()V"); }
// Sends the event name alone; this method has no way to attach values to it.
void CommonFunction::logEvent(const std::string& eventName) {
    callJavaVoid("logEvent", "(Ljava/lang/String;)V", eventName);
}
// The level is sent as text, so a caller with a number has to convert it first.
void CommonFunction::logAchieveLevelEvent(const std::string& level) {
    callJavaVoid("logAchieveLevelEvent", "(Ljava/lang/String;)V", level);
}

// Empty on this platform: no native ad is requested.
void CommonFunction::createAdmobNative() {}
// Unlike the other callback setters, this one only stores the callback; it registers no native and
// makes no Java call.
void CommonFunction::setAdsAdmobNativeCallback(AdsNativeCallback callback) {
    adsNativeCallback_ = callback;
}

// ---- Stored settings ----

std::string CommonFunction::getSavedDataJsonString() {
    // Returns the JSON text as Java delivers it, without parsing. A failed call gives an empty
    // text, which is not valid JSON, so a caller should test for it before parsing.
    return callJava("getSavedDataJsonString", kString, std::string());
}
