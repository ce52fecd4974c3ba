/*
 * Holds a private copy of the configuration's "android" object and answers lookups by walking it
 * one member at a time. Each step returns null for an absent or wrongly typed member, and null
 * passes through the remaining steps, so callers test only the final result.
 */
#include "ads/AdsConfig.h"

#include "engine/base/Log.h"

AdsConfig::AdsConfig() { android_.SetObject(); }

bool AdsConfig::parse(const std::string& json) {
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsObject()) return false;
    rapidjson::Document copy;
    const auto it = doc.FindMember("android");
    if (it != doc.MemberEnd() && it->value.IsObject()) {
        // A deep copy into the new document's own allocator, because the values in doc die with it
        // at the end of this method.
        copy.CopyFrom(it->value, copy.GetAllocator());
    } else {
        if (it != doc.MemberEnd()) engine::log("AdsConfig", "\"android\" is not an object; no ad unit is configured");
        copy.SetObject();
    }
    // The held configuration is replaced only here, after parsing has succeeded; the old one is
    // freed with the local copy.
    android_.Swap(copy);
    loaded_ = true;
    return true;
}

void AdsConfig::clear() {
    android_.SetObject();
    loaded_ = false;
}

const rapidjson::Value* AdsConfig::object(const rapidjson::Value* parent, const char* name) const {
    if (!parent) return nullptr;
    const auto it = parent->FindMember(name);
    if (it == parent->MemberEnd()) return nullptr;
    if (!it->value.IsObject()) {
        engine::logOnce(std::string("AdsConfig/") + name, "AdsConfig", "member \"%s\" is not an object; taken as absent", name);
        return nullptr;
    }
    // Points into android_, so it must not be kept across a parse or clear.
    return &it->value;
}

const rapidjson::Value* AdsConfig::unit(const char* network, const char* kind, const std::string& name) const {
    // For example "admob", "interstitials", "default" walks three objects down from android_; a
    // missing "interstitials" makes the last step receive null and return null.
    return object(object(object(&android_, network), kind), name.c_str());
}

namespace {
bool textMember(const rapidjson::Value* holder, const char* member, std::string& out) {
    if (!holder) return false;
    const auto it = holder->FindMember(member);
    if (it == holder->MemberEnd()) return false;
    if (!it->value.IsString()) {
        engine::logOnce(std::string("AdsConfig/text/") + member, "AdsConfig", "member \"%s\" is not a text; taken as absent", member);
        return false;
    }
    // The out text is written only on success. An empty text counts as present and gives true.
    out.assign(it->value.GetString(), it->value.GetStringLength());
    return true;
}
}  // namespace

bool AdsConfig::accountText(const char* network, const char* member, std::string& out) const {
    return textMember(object(&android_, network), member, out);
}

bool AdsConfig::unitText(const char* network, const char* kind, const std::string& name, const char* member,
                         std::string& out) const {
    return textMember(unit(network, kind, name), member, out);
}

int AdsConfig::unitRatio(const char* network, const char* kind, const std::string& name) const {
    const rapidjson::Value* holder = unit(network, kind, name);
    if (!holder) return 0;
    const auto it = holder->FindMember("ratio");
    if (it == holder->MemberEnd()) return 0;
    // A 2.5 or a 3000000000 fails this test and reads as 0; a negative integer is returned as it
    // is.
    if (!it->value.IsInt()) {
        engine::logOnce("AdsConfig/ratio", "AdsConfig", "a \"ratio\" is not a 32-bit integer; taken as 0");
        return 0;
    }
    return it->value.GetInt();
}
