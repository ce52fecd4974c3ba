/*
 * Maps a C++ result type to the matching JNI call, chosen at compile time by specialisation. Each
 * call runs the Java method, then clears any exception before the result is used, because JNI
 * allows very few calls while one is pending. An unsupported result type does not compile, as the
 * primary template has no body.
 */
#pragma once
#include <jni.h>

#include <string>

#include "engine/java/JniHelper.h"

namespace engine {

// Calls an instance method whose result is R (void, bool, int, long long or std::string) with
// an argument array, and turns a thrown Java exception into `failure` (the exception is cleared
// and logged under `name`).
template <class R>
struct JniCaller;

// There is no result to replace here, so a thrown exception is only logged and the caller is not
// told.
template <>
struct JniCaller<void> {
    static void call(JNIEnv* env, jobject object, jmethodID method, const jvalue* args,
                     const char* name) {
        env->CallVoidMethodA(object, method, args);
        JniHelper::clearException(env, name);
    }
};

template <>
struct JniCaller<bool> {
    static bool call(JNIEnv* env, jobject object, jmethodID method, const jvalue* args,
                     const char* name, bool failure) {
        const jboolean result = env->CallBooleanMethodA(object, method, args);
        // After a throw the returned value means nothing, so it is dropped for the caller's
        // failure value.
        if (JniHelper::clearException(env, name)) return failure;
        return result == JNI_TRUE;
    }
};

template <>
struct JniCaller<int> {
    static int call(JNIEnv* env, jobject object, jmethodID method, const jvalue* args,
                    const char* name, int failure) {
        const jint result = env->CallIntMethodA(object, method, args);
        if (JniHelper::clearException(env, name)) return failure;
        return static_cast<int>(result);
    }
};

template <>
struct JniCaller<long long> {
    static long long call(JNIEnv* env, jobject object, jmethodID method, const jvalue* args,
                          const char* name, long long failure) {
        const jlong result = env->CallLongMethodA(object, method, args);
        if (JniHelper::clearException(env, name)) return failure;
        return static_cast<long long>(result);
    }
};

template <>
struct JniCaller<std::string> {
    static std::string call(JNIEnv* env, jobject object, jmethodID method, const jvalue* args,
                            const char* name, const std::string& failure) {
        auto result = static_cast<jstring>(env->CallObjectMethodA(object, method, args));
        if (JniHelper::clearException(env, name)) return failure;
        // A Java null comes back as "", not as `failure`, which is kept for exceptions.
        std::string text = JniHelper::jstringToString(env, result);
        // The text is already copied; on a thread that stays in native code, undeleted references
        // would pile up.
        JniHelper::deleteLocalRef(env, result);
        return text;
    }
};

}  // namespace engine
