/*
 * Answers a native Java call with text from a stored provider. setDumpProvider stores the provider
 * before it registers the native, so the first Java call already finds it.
 */
#include "engine/java/JavaStoreBridge.h"

#include <mutex>

#include "engine/java/JniHelper.h"

namespace engine {

namespace {

const char* const kStoreClass = "com/halvorngames/engine/KeyValueStore";

std::mutex gProviderMutex;
std::function<std::string()> gProvider;

jstring JNICALL nativeDumpJson(JNIEnv* env, jclass) {
    std::function<std::string()> provider;
    {
        // The lock covers only the copy, so a provider may itself call setDumpProvider without
        // deadlocking.
        std::lock_guard<std::mutex> lock(gProviderMutex);
        provider = gProvider;
    }
    return JniHelper::stringToJstring(env, provider ? provider() : std::string());
}

}  // namespace

bool JavaStoreBridge::setDumpProvider(std::function<std::string()> provider) {
    {
        std::lock_guard<std::mutex> lock(gProviderMutex);
        gProvider = std::move(provider);
    }
    static const JNINativeMethod methods[] = {
        {const_cast<char*>("dumpJson"), const_cast<char*>("()Ljava/lang/String;"),
         reinterpret_cast<void*>(&nativeDumpJson)},
    };
    return JniHelper::registerNatives(kStoreClass, methods, 1);
}

}  // namespace engine
