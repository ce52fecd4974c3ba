#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/base/MainThreadQueue.h"
#include "engine/java/JniHelper.h"
#include "platform/CommonFunction.h"
#include "support/JvmTestEnvironment.h"

// Runs in a VM of its own: natives once bound stay bound for the life of the VM, so only a
// fresh one shows which entries each setter bound.
namespace {

const char* const kNatives[] = {
    "onCommonCallback",         "onAdsInterstitialReady", "onAdsInterstitialStarted",
    "onAdsInterstitialReward",  "onAdsInterstitialClosed", "onAdsInterstitialFailed",
    "onAdsVideoReady",          "onAdsVideoStarted",      "onAdsVideoReward",
    "onAdsVideoClosed",         "onAdsVideoFailed",       "onNetworkConnection",
};

bool isBound(const char* name) {
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, "com/halvorngames/gameengine/CommonFunction",
                                                "isNativeBound", "(Ljava/lang/String;)Z"))
        return false;
    jstring text = engine::JniHelper::stringToJstring(info.env, name);
    const bool bound = info.env->CallStaticBooleanMethod(info.classID, info.methodID, text) == JNI_TRUE;
    engine::JniHelper::clearException(info.env, "isNativeBound");
    info.env->DeleteLocalRef(text);
    info.env->DeleteLocalRef(info.classID);
    return bound;
}

std::set<std::string> boundNatives() {
    std::set<std::string> bound;
    for (const char* name : kNatives)
        if (isBound(name)) bound.insert(name);
    // The probes of bound natives posted empty steps; nothing may be left for later tests.
    engine::MainThreadQueue::getInstance().drain();
    return bound;
}

}  // namespace

TEST(NativeSlices, EachSetterBindsOnlyItsOwnEntries) {
    CommonFunction* bridge = CommonFunction::getInstance();
    ASSERT_TRUE(boundNatives().empty()) << "nothing is bound before a setter runs";

    // Out of table order, so a slice that starts or ends one entry off shows up.
    std::set<std::string> expected = {"onNetworkConnection"};
    bridge->setNetworkCallback(nullptr);
    EXPECT_EQ(boundNatives(), expected);

    bridge->setAdsVideoCallback(nullptr, nullptr, nullptr, nullptr, nullptr);
    expected.insert({"onAdsVideoReady", "onAdsVideoStarted", "onAdsVideoReward", "onAdsVideoClosed",
                     "onAdsVideoFailed"});
    EXPECT_EQ(boundNatives(), expected);

    bridge->setCommonCallback(nullptr);
    expected.insert("onCommonCallback");
    EXPECT_EQ(boundNatives(), expected);

    bridge->setAdsInterstitialCallback(nullptr, nullptr, nullptr, nullptr, nullptr);
    expected.insert({"onAdsInterstitialReady", "onAdsInterstitialStarted", "onAdsInterstitialReward",
                     "onAdsInterstitialClosed", "onAdsInterstitialFailed"});
    EXPECT_EQ(boundNatives(), expected);
    EXPECT_EQ(expected.size(), 12u);

    // Each setter told the Java side once, with success.
    for (const char* setter :
         {"setNetworkCallback", "setVideoCallback", "setCommonCallback", "setInterstitialCallback"}) {
        std::vector<std::string> told;
        EXPECT_EQ(testsupport::JvmTestEnvironment::countCalls(setter), 1) << setter;
        ASSERT_TRUE(testsupport::JvmTestEnvironment::lastCall(setter, told)) << setter;
        EXPECT_EQ(told, std::vector<std::string>{"true"}) << setter;
    }
}
