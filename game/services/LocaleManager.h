#pragma once
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

// The game's current language and the text table of that language: every displayed text,
// localized image name and link is looked up here by key. Main thread only.
//
// Language codes: 0 English ("en"), 1 Traditional Chinese ("zh"), 2 Simplified Chinese ("sh"),
// 10 Japanese ("ja"). The texts are "locale/localized_<suffix>.json", one JSON object whose
// members are strings or arrays nested to any depth.
class LocaleManager {
public:
    enum Language { ENGLISH = 0, CHINESE_TRADITIONAL = 1, CHINESE_SIMPLIFIED = 2, JAPANESE = 10 };

    // The manager; on first use it takes the stored choice (KEY_LANGUAGE) or the device's
    // language and loads its texts. Never freed.
    static LocaleManager* getInstance();

    // The text under `key`; `defaultValue` when there is none, or `key` itself when
    // `defaultValue` is empty.
    std::string getString(const std::string& key, const std::string& defaultValue) const;

    // The text at `path` (one index per level, outside in) in the array under `key`, with the
    // same fallback. A plain text under `key` is returned whatever the path.
    std::string getString(const std::string& key, const std::vector<int>& path, const std::string& defaultValue) const;

    // The number of elements of the array under `key`; 0 when there is no such array.
    int getStringArraySize(const std::string& key) const;

    // The current language code.
    int getLanguage() const { return language_; }

    // Changes the language to one of the four codes and stores the choice. False (nothing
    // changes) for another code, or for the current language when it was a stored choice.
    bool setLanguage(int code);

    // Whether the language came from a stored choice when the manager was built.
    bool isSpecified() const { return specified_; }

    // The current language's name (TEXT_LANGUAGES).
    std::string getLanguageString() const;

    // 1 for a device in Japan, 2 in China, else 0 (the Java side's country code).
    int getRegion() const;
    // The region's name (TEXT_REGIONS).
    std::string getRegionString() const;

    // A new sprite of the localized image named under `key`: from the sprite-frame cache when
    // `fromFrame`, else from the image file; null when the key has no text.
    engine::Sprite* getSprite(const std::string& key, bool fromFrame) const;
    // The sprite frame of that sprite, or null.
    engine::SpriteFrame* getSpriteFrame(const std::string& key, bool fromFrame) const;

    // The language code for a device language and country ("zh" in "CN" gives 2).
    static int languageForDevice(const std::string& language, const std::string& country);

    // The text file of a language code ("locale/localized_ja.json" for 10).
    static std::string fileForLanguage(int code);

    // Rebuilds the manager from the store and the device, as at first use (tests).
    static void resetInstance();

private:
    LocaleManager();
    void loadTexts(int code);
    const rapidjson::Value* member(const std::string& key) const;

    bool specified_ = false;
    int language_ = ENGLISH;
    std::unique_ptr<rapidjson::Document> texts_;
};

// LocaleManager::getInstance()->getString(key, defaultValue).
std::string LocalizedString(const std::string& key, const std::string& defaultValue);
