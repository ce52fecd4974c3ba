#pragma once
#include <jni.h>

#include <string>
#include <vector>

namespace engine {

// The arguments of one Java call as a jvalue array, in the order given: bool as boolean, int
// as int, float as float, 64-bit integers as long, texts as new Java strings. The strings are
// local references owned by this object and deleted with it.
class JniArguments {
public:
    template <class... Args>
    explicit JniArguments(JNIEnv* env, const Args&... args) : env_(env) {
        values_.reserve(sizeof...(Args));
        (add(args), ...);
    }
    ~JniArguments();
    JniArguments(const JniArguments&) = delete;
    JniArguments& operator=(const JniArguments&) = delete;

    // The array to hand to a Call...MethodA function (null when there are no arguments).
    const jvalue* data() const { return values_.empty() ? nullptr : values_.data(); }

    // False when a text could not be made into a Java string (the VM is out of memory).
    bool ok() const { return ok_; }

private:
    void add(bool value);
    void add(int value);
    void add(float value);
    void add(double value);
    void add(long value);
    void add(long long value);
    void add(const std::string& value);
    void add(const char* value);

    JNIEnv* env_;
    std::vector<jvalue> values_;
    std::vector<jobject> locals_;
    bool ok_ = true;
};

}  // namespace engine
