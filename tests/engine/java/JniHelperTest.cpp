#include <gtest/gtest.h>

#include <thread>

#include "engine/base/Log.h"
#include "engine/java/JavaStoreBridge.h"
#include "engine/java/JniArguments.h"
#include "engine/java/JniCaller.h"
#include "engine/java/JniHelper.h"

using engine::JniHelper;
using engine::JniMethodInfo;

namespace {

// Quiets the log for tests that provoke lookup failures on purpose.
struct QuietLog {
    bool previous = engine::setLogQuiet(true);
    ~QuietLog() { engine::setLogQuiet(previous); }
};

std::string javaLengthAndBack(JNIEnv* env, const std::string& text, int* utf16Length) {
    jstring str = JniHelper::stringToJstring(env, text);
    *utf16Length = env->GetStringLength(str);
    std::string back = JniHelper::jstringToString(env, str);
    env->DeleteLocalRef(str);
    return back;
}

}  // namespace

TEST(JniHelper, TextsSurviveJavaStringsIncludingFourByteCharacters) {
    JNIEnv* env = JniHelper::getEnv();
    ASSERT_NE(env, nullptr);
    int length = 0;
    EXPECT_EQ(javaLengthAndBack(env, "\xE3\x81\x8A\xE8\x8F\x93\xE5\xAD\x90", &length),
              "\xE3\x81\x8A\xE8\x8F\x93\xE5\xAD\x90");
    EXPECT_EQ(length, 3);
    // One emoji is one code point but two UTF-16 units in Java, not the six bytes of
    // modified UTF-8.
    EXPECT_EQ(javaLengthAndBack(env, "\xF0\x9F\x8D\xB0", &length), "\xF0\x9F\x8D\xB0");
    EXPECT_EQ(length, 2);
    EXPECT_EQ(javaLengthAndBack(env, std::string("nul\0inside", 10), &length),
              std::string("nul\0inside", 10));
    EXPECT_EQ(JniHelper::jstringToString(env, nullptr), "");
}

TEST(JniHelper, JavaSeesTheSameCharactersAsWeSent) {
    JNIEnv* env = JniHelper::getEnv();
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getMethodInfo(info, "java/lang/String", "codePointCount", "(II)I"));
    jstring str = JniHelper::stringToJstring(env, "a\xF0\x9F\x8D\xB0\xE3\x81\x8A");
    const int codePoints = engine::JniCaller<int>::call(
        env, str, info.methodID, engine::JniArguments(env, 0, 4).data(), "codePointCount", -1);
    EXPECT_EQ(codePoints, 3);
    env->DeleteLocalRef(str);
    env->DeleteLocalRef(info.classID);
}

TEST(JniHelper, MissingClassOrMethodFailsWithoutPendingException) {
    QuietLog quiet;
    JNIEnv* env = JniHelper::getEnv();
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "com/example/Missing", "x", "()V"));
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "java/lang/Integer", "noSuchMethod", "()V"));
    EXPECT_FALSE(
        JniHelper::getMethodInfo(info, "java/lang/String", "length", "()J"));  // wrong signature
    EXPECT_EQ(info.classID, nullptr);
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(JniHelper::getStaticMethodInfo(info, "java/lang/Integer", "parseInt",
                                               "(Ljava/lang/String;)I"));
    env->DeleteLocalRef(info.classID);
}

TEST(JniHelper, ThrownExceptionIsClearedAndReported) {
    QuietLog quiet;
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "java/lang/Integer", "parseInt",
                                               "(Ljava/lang/String;)I"));
    engine::JniArguments args(info.env, std::string("not a number"));
    info.env->CallStaticIntMethodA(info.classID, info.methodID, args.data());
    EXPECT_TRUE(JniHelper::clearException(info.env, "parseInt"));
    EXPECT_FALSE(info.env->ExceptionCheck());
    EXPECT_FALSE(JniHelper::clearException(info.env, "parseInt"));
    info.env->DeleteLocalRef(info.classID);
}

TEST(JniHelper, OtherThreadIsAttachedAndCanCallJava) {
    std::string fromThread;
    bool differentEnv = false;
    JNIEnv* mainEnv = JniHelper::getEnv();
    std::thread worker([&] {
        JNIEnv* env = JniHelper::getEnv();
        differentEnv = env && env != mainEnv;
        JniMethodInfo info;
        if (!JniHelper::getMethodInfo(info, "java/lang/String", "concat",
                                      "(Ljava/lang/String;)Ljava/lang/String;")) {
            return;
        }
        jstring four = JniHelper::stringToJstring(env, "4");
        fromThread = engine::JniCaller<std::string>::call(
            env, four, info.methodID, engine::JniArguments(env, std::string("2")).data(), "concat",
            "");
        env->DeleteLocalRef(four);
        env->DeleteLocalRef(info.classID);
    });
    worker.join();
    EXPECT_TRUE(differentEnv);
    EXPECT_EQ(fromThread, "42");
}

TEST(JniHelper, RegisteringOnMissingClassFails) {
    QuietLog quiet;
    static const JNINativeMethod method = {const_cast<char*>("x"), const_cast<char*>("()V"),
                                           nullptr};
    EXPECT_FALSE(JniHelper::registerNatives("com/example/Missing", &method, 1));
}

TEST(JavaStoreBridge, JavaReadsTheStoreThroughTheNative) {
    ASSERT_TRUE(engine::JavaStoreBridge::setDumpProvider(
        [] { return std::string("{\"KEY_A\":\"\xE3\x81\x8A\"}"); }));
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "com/halvorngames/engine/KeyValueStore",
                                               "dumpJson", "()Ljava/lang/String;"));
    auto dump = [&] {
        auto str =
            static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
        std::string text = JniHelper::jstringToString(info.env, str);
        JniHelper::deleteLocalRef(info.env, str);
        return text;
    };
    EXPECT_EQ(dump(), "{\"KEY_A\":\"\xE3\x81\x8A\"}");
    engine::JavaStoreBridge::setDumpProvider(nullptr);
    EXPECT_EQ(dump(), "");
    info.env->DeleteLocalRef(info.classID);
}
