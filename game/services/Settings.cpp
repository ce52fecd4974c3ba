#include "services/Settings.h"

#include <rapidjson/document.h>

#include "BuildSettings.h"
#include "engine/base/Log.h"

Settings* Settings::getInstance() {
    static Settings* instance = new Settings();
    return instance;
}

Settings::Settings() {
    if (!parseInto(buildsettings::settingsJson(), build_))
        engine::log("Settings", "the build's settings are not a JSON object; every setting is empty");
}

bool Settings::parseInto(const std::string& json, std::map<std::string, std::string>& out) {
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsObject()) return false;
    std::map<std::string, std::string> values;
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        if (it->value.IsString())
            values[it->name.GetString()] = std::string(it->value.GetString(), it->value.GetStringLength());
    }
    out.swap(values);
    return true;
}

std::string Settings::get(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto o = overrides_.find(name);
    if (o != overrides_.end()) return o->second;
    auto b = build_.find(name);
    if (b != build_.end()) return b->second;
    engine::logOnce("Settings.missing." + name, "Settings", "no setting named \"%s\"", name.c_str());
    return std::string();
}

bool Settings::has(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return overrides_.count(name) != 0 || build_.count(name) != 0;
}

void Settings::set(const std::string& name, const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    overrides_[name] = value;
}

void Settings::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    overrides_.clear();
}

bool Settings::loadFromJson(const std::string& json) {
    std::map<std::string, std::string> values;
    if (!parseInto(json, values)) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    build_.swap(values);
    overrides_.clear();
    return true;
}
