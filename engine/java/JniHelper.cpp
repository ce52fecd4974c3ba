#include "engine/java/JniHelper.h"

#include <atomic>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/java/Utf16Converter.h"

// ThreadSanitizer does not see the Java VM's own synchronisation (safepoints, the heap's
// allocation and copying, its internal locks) and reports races inside it. Every program that
// starts the VM through us (the host, the tests) picks these suppressions up by itself; only
// reports through the VM are silenced.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libjvm.so\n"
           "called_from_lib:libjvm.so\n"
           "deadlock:libjvm.so\n"
           "mutex:libjvm.so\n"
           "signal:libjvm.so\n"
           // The JDK's own native libraries: the module image reader shares its read buffers
           // between JVM threads under the JVM's locking, which TSan cannot see.
           "race:libjimage.so\n"
           "called_from_lib:libjimage.so\n"
           "race:libjava.so\n"
           "race:libzip.so\n";
}

namespace engine {

namespace {

const char* const kTag = "JniHelper";

std::atomic<JavaVM*> gVm{nullptr};
std::mutex gStartMutex;

// Detaches a thread that getEnv attached, when the thread ends; a thread that exits while
// still attached would keep the VM's record of it alive.
struct ThreadDetacher {
    JavaVM* vm = nullptr;
    ~ThreadDetacher() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local ThreadDetacher tDetacher;

// Clears the pending exception and returns its toString().
std::string takeException(JNIEnv* env) {
    jthrowable error = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string description = "(no description)";
    jclass objectClass = env->FindClass("java/lang/Object");
    if (objectClass && !env->ExceptionCheck()) {
        jmethodID toString = env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
        if (toString && !env->ExceptionCheck()) {
            auto text = static_cast<jstring>(env->CallObjectMethod(error, toString));
            if (!env->ExceptionCheck()) description = JniHelper::jstringToString(env, text);
            JniHelper::deleteLocalRef(env, text);
        }
    }
    // A failure while describing the failure is not worth a second report.
    if (env->ExceptionCheck()) env->ExceptionClear();
    JniHelper::deleteLocalRef(env, objectClass);
    JniHelper::deleteLocalRef(env, error);
    return description;
}

// A missing class or method is asked for again at every call of the bridge; one log line for
// each is enough.
bool clearLookupException(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return false;
    const std::string description = takeException(env);
    logOnce(std::string("jni-lookup:") + what + ":" + description, kTag, "lookup of %s failed: %s",
            what, description.c_str());
    return true;
}

}  // namespace

bool JniHelper::startJvm(const std::string& classPath, const std::vector<std::string>& options) {
    std::lock_guard<std::mutex> lock(gStartMutex);
    if (gVm.load()) return true;

    std::vector<std::string> texts;
    texts.push_back("-Djava.class.path=" + classPath);
    texts.insert(texts.end(), options.begin(), options.end());
    std::vector<JavaVMOption> jvmOptions(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        jvmOptions[i].optionString = const_cast<char*>(texts[i].c_str());
        jvmOptions[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(jvmOptions.size());
    args.options = jvmOptions.data();
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    const jint status = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
    if (status != JNI_OK || !vm) {
        log(kTag, "could not create the Java VM (status %d)", static_cast<int>(status));
        return false;
    }
    gVm.store(vm);
    return true;
}

void JniHelper::setJavaVM(JavaVM* vm) { gVm.store(vm); }

JavaVM* JniHelper::getJavaVM() { return gVm.load(); }

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = gVm.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    const jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) return env;
    if (status != JNI_EDETACHED) {
        log(kTag, "GetEnv failed (status %d)", static_cast<int>(status));
        return nullptr;
    }
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        log(kTag, "could not attach the thread to the Java VM");
        return nullptr;
    }
    tDetacher.vm = vm;
    return env;
}

jclass JniHelper::findClass(JNIEnv* env, const char* className) {
    if (!env || !className) return nullptr;
    jclass cls = env->FindClass(className);
    if (clearLookupException(env, className) || !cls) return nullptr;
    return cls;
}

namespace {

bool lookUpMethod(JniMethodInfo& info, bool isStatic, const char* className, const char* methodName,
                  const char* signature) {
    JNIEnv* env = JniHelper::getEnv();
    jclass cls = JniHelper::findClass(env, className);
    if (!cls) return false;
    jmethodID method = isStatic ? env->GetStaticMethodID(cls, methodName, signature)
                                : env->GetMethodID(cls, methodName, signature);
    if (clearLookupException(env, methodName) || !method) {
        env->DeleteLocalRef(cls);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = method;
    return true;
}

}  // namespace

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className,
                                    const char* methodName, const char* signature) {
    return lookUpMethod(info, true, className, methodName, signature);
}

bool JniHelper::getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature) {
    return lookUpMethod(info, false, className, methodName, signature);
}

std::string JniHelper::jstringToString(JNIEnv* env, jstring str) {
    if (!env || !str) return "";
    const jsize length = env->GetStringLength(str);
    const jchar* chars = env->GetStringChars(str, nullptr);
    if (!chars) {
        clearException(env, "GetStringChars");
        return "";
    }
    static_assert(sizeof(jchar) == sizeof(char16_t), "jchar is one UTF-16 unit");
    std::string text = Utf16Converter::toUtf8(reinterpret_cast<const char16_t*>(chars),
                                              static_cast<size_t>(length));
    env->ReleaseStringChars(str, chars);
    return text;
}

jstring JniHelper::stringToJstring(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    const std::u16string units = Utf16Converter::fromUtf8(text);
    jstring str = env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                 static_cast<jsize>(units.size()));
    if (clearException(env, "NewString")) return nullptr;
    return str;
}

bool JniHelper::clearException(JNIEnv* env, const char* where) {
    if (!env || !env->ExceptionCheck()) return false;
    const std::string description = takeException(env);
    log(kTag, "Java exception at %s: %s", where ? where : "?", description.c_str());
    return true;
}

bool JniHelper::registerNatives(const char* className, const JNINativeMethod* methods, int count) {
    JNIEnv* env = getEnv();
    jclass cls = findClass(env, className);
    if (!cls) return false;
    const jint status = env->RegisterNatives(cls, methods, count);
    const bool failed = clearException(env, "RegisterNatives") || status < 0;
    env->DeleteLocalRef(cls);
    return !failed;
}

void JniHelper::deleteLocalRef(JNIEnv* env, jobject ref) {
    if (env && ref) env->DeleteLocalRef(ref);
}

}  // namespace engine
