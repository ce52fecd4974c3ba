/*
 * Starts the Java VM for test programs and steers the Java side from C++. The controls and queries
 * go through one helper that finds a static method by name and signature, calls it and gives a
 * zero value when that fails. The call log is copied into C++ strings, with the local references
 * released on the way. Work that reaches the main-thread queue runs only when drained, which the
 * polling loop at the end does. The VM has to be started before the controls can have an effect.
 */
#include "support/JvmTestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/base/MainThreadQueue.h"
#include "engine/java/JniArguments.h"
#include "engine/java/JniHelper.h"
#include "support/TestPaths.h"

namespace testsupport {

namespace {

// JNI wants the class name with slashes instead of dots.
const char* const kClass = "com/halvorngames/gameengine/CommonFunction";

// Calls a static control of the Java class; kinds of the arguments as JniArguments takes them.
template <class... Args>
jvalue callStatic(char kind, const char* method, const char* signature, const Args&... args) {
    // Zeroed first, so a method that isn't found reads as false, 0 or null, whichever member the
    // caller looks at.
    jvalue result{};
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, kClass, method, signature)) return result;
    engine::JniArguments jargs(info.env, args...);
    // The kind must agree with the return type in the signature, and the caller must read the
    // matching member: 'Z' with a signature ending in ")Z" fills z. Other kinds count as void and
    // leave the result zero.
    switch (kind) {
        case 'Z':
            result.z =
                info.env->CallStaticBooleanMethodA(info.classID, info.methodID, jargs.data());
            break;
        case 'I':
            result.i = info.env->CallStaticIntMethodA(info.classID, info.methodID, jargs.data());
            break;
        case 'L':
            // This is a local reference that passes to the caller, who has to delete it.
            result.l = info.env->CallStaticObjectMethodA(info.classID, info.methodID, jargs.data());
            break;
        default:
            info.env->CallStaticVoidMethodA(info.classID, info.methodID, jargs.data());
            break;
    }
    // A pending Java exception would upset the next JNI calls, so it is cleared here, and the
    // result is not used, since it has no meaning after a throw.
    if (engine::JniHelper::clearException(info.env, method)) result = jvalue{};
    // Native code that calls in a loop doesn't return to Java, which would free local references,
    // so each call gives back its class reference itself.
    info.env->DeleteLocalRef(info.classID);
    return result;
}

// A null array gives an empty list. The array reference stays the caller's to delete; only the
// element references are released here.
std::vector<std::string> stringArray(JNIEnv* env, jobject array) {
    std::vector<std::string> out;
    if (!env || !array) return out;
    auto strings = static_cast<jobjectArray>(array);
    const jsize size = env->GetArrayLength(strings);
    for (jsize i = 0; i < size; ++i) {
        auto item = static_cast<jstring>(env->GetObjectArrayElement(strings, i));
        out.push_back(engine::JniHelper::jstringToString(env, item));
        // Released inside the loop, so a long array holds one element reference at a time.
        engine::JniHelper::deleteLocalRef(env, item);
    }
    return out;
}

}  // namespace

int JvmTestEnvironment::runTestMain(int argc, char** argv,
                                    const std::vector<std::string>& extraOptions) {
    // Comes first so that GoogleTest takes its own flags out of the arguments.
    testing::InitGoogleTest(&argc, argv);
    // Without a VM no test runs, and the program ends with 1 as a failed run would.
    if (!start(extraOptions)) {
        std::fprintf(stderr, "could not start the Java VM\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}

bool JvmTestEnvironment::start(const std::vector<std::string>& extraOptions) {
    return startWithClassPath(binDir() + "/game-java.jar", extraOptions);
}

bool JvmTestEnvironment::startWithClassPath(const std::string& classPath,
                                            const std::vector<std::string>& extraOptions) {
    std::vector<std::string> options = {"-Xss2m", "-Xmx256m"};
    // The caller's options come after the defaults; with HotSpot the later of two equal settings
    // wins, so an extra "-Xmx512m" replaces the 256 MB heap.
    options.insert(options.end(), extraOptions.begin(), extraOptions.end());
    return engine::JniHelper::startJvm(classPath, options);
}

void JvmTestEnvironment::resetJavaControls() { callStatic('V', "resetControls", "()V"); }

void JvmTestEnvironment::setJavaClock(long long epochSeconds) {
    // The signature must match the Java method exactly: J is a long, which fits the 64-bit
    // argument, and V means no result.
    callStatic('V', "setFixedTime", "(J)V", epochSeconds);
}

void JvmTestEnvironment::setJavaClockOffset(long long offsetSeconds) {
    callStatic('V', "setTimeOffset", "(J)V", offsetSeconds);
}

void JvmTestEnvironment::setCountry(const std::string& code) {
    callStatic('V', "setCountry", "(Ljava/lang/String;)V", code);
}

void JvmTestEnvironment::setLanguage(const std::string& code) {
    callStatic('V', "setLanguage", "(Ljava/lang/String;)V", code);
}

void JvmTestEnvironment::setChinaRelease(bool china) {
    callStatic('V', "setChinaReleaseFlag", "(Z)V", china);
}

void JvmTestEnvironment::setTrialRelease(bool trial) {
    callStatic('V', "setTrialReleaseFlag", "(Z)V", trial);
}

void JvmTestEnvironment::setTablet(bool tablet) { callStatic('V', "setTabletFlag", "(Z)V", tablet); }

void JvmTestEnvironment::setAppInstalled(const std::string& packageName, bool installed) {
    // Arguments follow the order in the signature, here a string and then a boolean (Z).
    callStatic('V', "setAppInstalled", "(Ljava/lang/String;Z)V", packageName, installed);
}

void JvmTestEnvironment::setNotificationPermission(bool granted) {
    callStatic('V', "setNotificationPermission", "(Z)V", granted);
}

void JvmTestEnvironment::setNullInstance(bool on) {
    callStatic('V', "setNullInstance", "(Z)V", on);
}

void JvmTestEnvironment::setShareResult(const std::string& value) {
    callStatic('V', "setShareResult", "(Ljava/lang/String;)V", value);
}

void JvmTestEnvironment::setConsentAnswer(const std::string& value) {
    callStatic('V', "setConsentAnswer", "(Ljava/lang/String;)V", value);
}

void JvmTestEnvironment::setAlertAnswer(const std::string& value) {
    callStatic('V', "setAlertAnswer", "(Ljava/lang/String;)V", value);
}

void JvmTestEnvironment::setNetworkReachable(bool reachable) {
    callStatic('V', "setNetworkReachable", "(Z)V", reachable);
}

void JvmTestEnvironment::setAdReady(const std::string& network, bool ready) {
    callStatic('V', "setAdReady", "(Ljava/lang/String;Z)V", network, ready);
}

void JvmTestEnvironment::setAdFailure(const std::string& network, bool fails) {
    callStatic('V', "setAdFailure", "(Ljava/lang/String;Z)V", network, fails);
}

void JvmTestEnvironment::setAdLoadDelayMillis(long long millis) {
    callStatic('V', "setAdLoadDelayMillis", "(J)V", millis);
}

bool JvmTestEnvironment::isBannerVisible(const std::string& network, int id) {
    // A failed call also reads as not visible, since the zeroed result is not JNI_TRUE.
    return callStatic('Z', "isBannerVisible", "(Ljava/lang/String;I)Z", network, id).z == JNI_TRUE;
}

void JvmTestEnvironment::fireCommonCallback(const std::string& key, const std::string& value) {
    callStatic('V', "fireCommonCallback", "(Ljava/lang/String;Ljava/lang/String;)V", key, value);
}

void JvmTestEnvironment::fireAdEvent(const std::string& kind, const std::string& event) {
    callStatic('V', "fireAdEvent", "(Ljava/lang/String;Ljava/lang/String;)V", kind, event);
}

bool JvmTestEnvironment::awaitJavaIdle(long long timeoutMillis) {
    // False means either that the time ran out or that the call itself failed.
    return callStatic('Z', "awaitIdle", "(J)Z", timeoutMillis).z == JNI_TRUE;
}

std::vector<JvmTestEnvironment::JavaCall> JvmTestEnvironment::callLog() {
    std::vector<JavaCall> calls;
    JNIEnv* env = engine::JniHelper::getEnv();
    // Read once, so calls recorded during the copying are left out. Each entry takes two further
    // calls into Java: a log of 3 entries needs 1 + 6.
    const int count = callStatic('I', "getCallCount", "()I").i;
    for (int i = 0; i < count; ++i) {
        JavaCall call;
        auto name =
            static_cast<jstring>(callStatic('L', "getCallName", "(I)Ljava/lang/String;", i).l);
        call.name = engine::JniHelper::jstringToString(env, name);
        // The text has been copied by now, so the reference can go before the next entry.
        engine::JniHelper::deleteLocalRef(env, name);
        jobject args = callStatic('L', "getCallArguments", "(I)[Ljava/lang/String;", i).l;
        call.args = stringArray(env, args);
        engine::JniHelper::deleteLocalRef(env, args);
        calls.push_back(std::move(call));
    }
    return calls;
}

// Gives false and leaves the arguments as they were when Java answers null; a call recorded with
// no arguments gives true and an empty list.
bool JvmTestEnvironment::lastCall(const std::string& name, std::vector<std::string>& args) {
    JNIEnv* env = engine::JniHelper::getEnv();
    jobject array =
        callStatic('L', "getLastCallArguments", "(Ljava/lang/String;)[Ljava/lang/String;", name).l;
    if (!array) return false;
    args = stringArray(env, array);
    engine::JniHelper::deleteLocalRef(env, array);
    return true;
}

int JvmTestEnvironment::countCalls(const std::string& name) {
    // A failed lookup or a Java exception also gives 0, the same as a name never called.
    return callStatic('I', "countCalls", "(Ljava/lang/String;)I", name).i;
}

void JvmTestEnvironment::clearCallLog() { callStatic('V', "clearCallLog", "()V"); }

bool JvmTestEnvironment::drainUntil(const std::function<bool()>& done, long long timeoutMillis) {
    // The steady clock keeps the wait unaffected by changes to the system time.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMillis);
    for (;;) {
        engine::MainThreadQueue::getInstance().drain();
        // Checked after draining and before the deadline, so even a timeout of 0 gets one drain
        // and one check. The condition can therefore rely on callbacks queued up to that point.
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // A short pause leaves the processor to the Java threads between checks. The wait may
        // overrun slightly: with a timeout of 5 ms, checks fall at about 0, 2, 4 and 6 ms, and the
        // last one ends it.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace testsupport
