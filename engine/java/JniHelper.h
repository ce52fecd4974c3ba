#pragma once
#include <jni.h>

#include <string>
#include <vector>

namespace engine {

// What a method lookup yields: the calling thread's environment, a local reference to the
// class (the caller deletes it) and the method.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

// The process's one Java VM and the plumbing every Java call needs. Every function is safe to
// call when no VM exists: lookups then fail and conversions give empty results.
class JniHelper {
public:
    // Creates the process's Java VM with `classPath` as its class path and any further JVM
    // options ("-Dkey=value", ...). Only the first successful call creates one; later calls
    // answer whether a VM exists. The calling thread stays attached.
    static bool startJvm(const std::string& classPath,
                         const std::vector<std::string>& options = {});

    // Adopts a VM created elsewhere (a host that embeds us); null forgets it.
    static void setJavaVM(JavaVM* vm);

    // The VM, or null when none was started.
    static JavaVM* getJavaVM();

    // The calling thread's environment, attaching the thread (as a daemon, detached again when
    // the thread ends) when it is not attached yet. Null without a VM.
    static JNIEnv* getEnv();

    // A local reference to the class named with slashes ("com/example/Name"), or null (the
    // pending exception is cleared and logged).
    static jclass findClass(JNIEnv* env, const char* className);

    // Looks up a static method; on success `info` holds env, class and method.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className,
                                    const char* methodName, const char* signature);

    // Looks up an instance method; on success `info` holds env, class and method.
    static bool getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature);

    // The UTF-8 text of a Java string (through UTF-16, so every character survives); a null
    // string gives "".
    static std::string jstringToString(JNIEnv* env, jstring str);

    // A new local Java string holding the UTF-8 text `text` (invalid bytes become U+FFFD).
    // Null only when the VM is out of memory.
    static jstring stringToJstring(JNIEnv* env, const std::string& text);

    // Clears a pending Java exception, logging it with `where`; true when there was one.
    static bool clearException(JNIEnv* env, const char* where);

    // Registers `count` native methods on the class; true when the class was found and the
    // runtime accepted them.
    static bool registerNatives(const char* className, const JNINativeMethod* methods, int count);

    // Deletes a local reference when both are non-null.
    static void deleteLocalRef(JNIEnv* env, jobject ref);
};

}  // namespace engine
