/*
 * Turns C++ values into jvalue slots in call order and keeps the Java strings it creates until
 * destruction. The array must therefore not be used after this object is gone.
 */
#include "engine/java/JniArguments.h"

#include "engine/java/JniHelper.h"

namespace engine {

JniArguments::~JniArguments() {
    for (jobject ref : locals_) JniHelper::deleteLocalRef(env_, ref);
}

void JniArguments::add(bool value) {
    jvalue v;
    v.z = value ? JNI_TRUE : JNI_FALSE;
    values_.push_back(v);
}

void JniArguments::add(int value) {
    jvalue v;
    v.i = static_cast<jint>(value);
    values_.push_back(v);
}

void JniArguments::add(float value) {
    jvalue v;
    v.f = static_cast<jfloat>(value);
    values_.push_back(v);
}

void JniArguments::add(double value) {
    jvalue v;
    v.d = static_cast<jdouble>(value);
    values_.push_back(v);
}

void JniArguments::add(long value) {
    jvalue v;
    v.j = static_cast<jlong>(value);
    values_.push_back(v);
}

void JniArguments::add(long long value) {
    jvalue v;
    v.j = static_cast<jlong>(value);
    values_.push_back(v);
}

void JniArguments::add(const std::string& value) {
    jstring str = JniHelper::stringToJstring(env_, value);
    // A failed string still takes its slot as null, so later arguments keep their positions;
    // callers learn of it through ok().
    if (!str) ok_ = false;
    locals_.push_back(str);
    jvalue v;
    v.l = str;
    values_.push_back(v);
}

// Null counts as empty text, since std::string cannot be built from null.
void JniArguments::add(const char* value) { add(std::string(value ? value : "")); }

}  // namespace engine
