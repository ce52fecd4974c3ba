#pragma once
#include <map>
#include <mutex>
#include <string>

// The build's settings: keys, credentials, host names and links, read once from the settings
// file given to the build (see BuildSettings.h). Values are secrets or deployment details:
// never log them, never show them.
//
// Known names: localSaveKey, adsKey, pluginKey, attributionDevKey, makerHost, makerScheme,
// voranUser, voranPassword, chinaPromotionStoreTag, shareLink, storeWebAddress,
// supportMailRecipient, probeAddress, imobileHosts (the i-mobile ad hosts a web-view ad may
// open, joined by ","), promotionBaseAddress (the sibling apps' promotion pages).
class Settings {
public:
    // The process-wide settings, parsed from the build's settings on first use; never freed.
    // Use: Settings::getInstance()->get("localSaveKey").
    static Settings* getInstance();

    // The text value of `name`; empty when the build's settings have no such text value
    // (a single log line names the missing setting, never a value).
    std::string get(const std::string& name) const;

    // True when `name` has a value (from the build or an override).
    bool has(const std::string& name) const;

    // Replaces the value of `name` for the rest of the process (tests: a loopback host, the
    // "http" scheme, another key).
    void set(const std::string& name, const std::string& value);

    // Drops every override and goes back to the build's values (tests between cases).
    void reset();

    // Parses `json` as a settings object in place of the build's (tests and tools with a
    // settings file of their own). Returns false and keeps the current values when it is not
    // a JSON object.
    bool loadFromJson(const std::string& json);

private:
    Settings();
    static bool parseInto(const std::string& json, std::map<std::string, std::string>& out);

    mutable std::mutex mutex_;
    std::map<std::string, std::string> build_;
    std::map<std::string, std::string> overrides_;
};
