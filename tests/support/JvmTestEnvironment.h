#pragma once
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// The real Java VM for tests, with our Java companion class on its class path, and the
// desktop controls of that class (clock, country, release flags, ads, call log) as C++ calls.
// Every control does nothing (or answers empty) when the VM or the class is absent.
class JvmTestEnvironment {
public:
    // One recorded Java call: method name and its arguments as Java's String.valueOf texts.
    struct JavaCall {
        std::string name;
        std::vector<std::string> args;
    };

    // The whole main() of a test program that needs the VM: parses the GoogleTest flags, starts
    // the VM with the jar (and `extraOptions`) and runs every test; 1 when the VM won't start.
    static int runTestMain(int argc, char** argv,
                           const std::vector<std::string>& extraOptions = {});

    // Starts the VM with binDir()/game-java.jar as class path (the call of a test main).
    static bool start(const std::vector<std::string>& extraOptions = {});

    // Starts the VM with another class path (a test of the bridge without our class).
    static bool startWithClassPath(const std::string& classPath,
                                   const std::vector<std::string>& extraOptions = {});

    // Sets every control back to its default and empties the call log and notifications.
    static void resetJavaControls();

    // The Java clock: fixed at `epochSeconds`, or running with an offset in seconds.
    static void setJavaClock(long long epochSeconds);
    static void setJavaClockOffset(long long offsetSeconds);

    static void setCountry(const std::string& code);
    static void setLanguage(const std::string& code);
    static void setChinaRelease(bool china);
    static void setTrialRelease(bool trial);
    static void setTablet(bool tablet);
    static void setAppInstalled(const std::string& packageName, bool installed);
    static void setNotificationPermission(bool granted);
    static void setNullInstance(bool on);

    // Dialog answers sent back through onCommonCallback ("1" yes/success).
    static void setShareResult(const std::string& value);
    static void setConsentAnswer(const std::string& value);
    static void setAlertAnswer(const std::string& value);
    // Forces the answer of the network check instead of a real probe.
    static void setNetworkReachable(bool reachable);

    // Ad networks by lower-case name ("anythink", "admob", ...): readiness, failing shows and
    // the delay after which a created unit reports ready.
    static void setAdReady(const std::string& network, bool ready);
    static void setAdFailure(const std::string& network, bool fails);
    static void setAdLoadDelayMillis(long long millis);
    static bool isBannerVisible(const std::string& network, int id);

    // Fires natives from a Java thread, as the device would.
    static void fireCommonCallback(const std::string& key, const std::string& value);
    static void fireAdEvent(const std::string& kind, const std::string& event);

    // Waits until the Java side has delivered every pending answer.
    static bool awaitJavaIdle(long long timeoutMillis = 5000);

    // The call log of the Java class.
    static std::vector<JavaCall> callLog();
    static bool lastCall(const std::string& name, std::vector<std::string>& args);
    static int countCalls(const std::string& name);
    static void clearCallLog();

    // Drains the main-thread queue until `done` holds or `timeoutMillis` pass; true when it held.
    static bool drainUntil(const std::function<bool()>& done, long long timeoutMillis = 5000);
};

}  // namespace testsupport
