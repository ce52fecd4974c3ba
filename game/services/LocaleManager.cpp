/*
 * Picks a language from the stored choice or the device, loads that language's JSON table and
 * answers lookups from it. Text lookups go through member() and fall back to the caller's default
 * or the key, so a missing or broken table does not stop the game. setLanguage() stores the new
 * code and then replaces the table, which ends the life of every value pointer member() gave out
 * before.
 */
#include "services/LocaleManager.h"

#include <rapidjson/error/en.h>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "platform/CommonFunction.h"
#include "services/DataManager.h"
#include "services/DeviceLocale.h"

namespace {
const char kKeyLanguage[] = "KEY_LANGUAGE";
const char kFallbackFile[] = "locale/localized_ja.json";

// Returns the pointer by reference so that getInstance() can fill it and resetInstance() can
// replace it.
LocaleManager*& instanceSlot() {
    static LocaleManager* instance = nullptr;
    return instance;
}

bool isSupported(int code) {
    return code == LocaleManager::ENGLISH || code == LocaleManager::CHINESE_TRADITIONAL ||
           code == LocaleManager::CHINESE_SIMPLIFIED || code == LocaleManager::JAPANESE;
}

// Line and column of a byte offset, so a broken text file can be mended where it broke.
void lineAndColumn(const std::string& text, size_t offset, size_t& line, size_t& column) {
    line = 1;
    column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}
}  // namespace

LocaleManager* LocaleManager::getInstance() {
    LocaleManager*& slot = instanceSlot();
    if (!slot) slot = new LocaleManager();
    return slot;
}

void LocaleManager::resetInstance() {
    LocaleManager*& slot = instanceSlot();
    // Pointers from an earlier getInstance() dangle after this; callers must fetch the manager
    // again.
    delete slot;
    slot = new LocaleManager();
}

LocaleManager::LocaleManager() {
    const int device = languageForDevice(DeviceLocale::language(), DeviceLocale::country());
    // -1 stands for "nothing stored", so it must never become a language code. A stored code
    // outside the four loads the English texts through the default case of fileForLanguage().
    const int stored = DataManager::getInstance()->loadData(kKeyLanguage, -1, true);
    if (stored == -1) {
        specified_ = false;
        language_ = device;
    } else {
        specified_ = true;
        language_ = stored;
    }
    loadTexts(language_);
}

int LocaleManager::languageForDevice(const std::string& language, const std::string& country) {
    if (language == "ja") return JAPANESE;
    if (language == "zh") {
        for (const char* simplified : {"CN", "SG", "MY"})
            if (country.find(simplified) != std::string::npos) return CHINESE_SIMPLIFIED;
        // Any other country, an empty one included, reads Traditional: "zh" with "TW" or "HK"
        // gives 1.
        return CHINESE_TRADITIONAL;
    }
    return ENGLISH;
}

std::string LocaleManager::fileForLanguage(int code) {
    switch (code) {
        case CHINESE_TRADITIONAL: return "locale/localized_zh.json";
        case CHINESE_SIMPLIFIED: return "locale/localized_sh.json";
        case JAPANESE: return "locale/localized_ja.json";
        default: return "locale/localized_en.json";
    }
}

void LocaleManager::loadTexts(int code) {
    // Dropped first, so that a failure below leaves no table and lookups show keys, not texts of
    // the previous language.
    texts_.reset();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    std::string path = fileForLanguage(code);
    if (!files.isFileExist(path)) {
        if (path != kFallbackFile) engine::log("LocaleManager", "no text file %s; using %s", path.c_str(), kFallbackFile);
        // Only the texts switch to Japanese here; language_ keeps the code that was asked for.
        path = kFallbackFile;
        if (!files.isFileExist(path)) {
            engine::log("LocaleManager", "no text file %s either; every text shows its key", path.c_str());
            return;
        }
    }
    const std::string text = files.getStringFromFile(path);
    auto doc = std::make_unique<rapidjson::Document>();
    doc->Parse(text.c_str(), text.size());
    if (doc->HasParseError()) {
        size_t line, column;
        lineAndColumn(text, doc->GetErrorOffset(), line, column);
        engine::log("LocaleManager", "%s is not valid JSON at line %zu, column %zu: %s; every text shows its key",
                    path.c_str(), line, column, rapidjson::GetParseError_En(doc->GetParseError()));
        return;
    }
    if (!doc->IsObject()) {
        engine::log("LocaleManager", "%s does not hold a JSON object; every text shows its key", path.c_str());
        return;
    }
    // Kept only once it is known to be an object, which member() relies on: FindMember may not be
    // called on another JSON type.
    texts_ = std::move(doc);
}

const rapidjson::Value* LocaleManager::member(const std::string& key) const {
    if (!texts_) return nullptr;
    // StringRef borrows the key's characters without copying them, which is enough for a lookup
    // that ends within this call.
    auto it = texts_->FindMember(rapidjson::StringRef(key.c_str(), key.size()));
    return it == texts_->MemberEnd() ? nullptr : &it->value;
}

std::string LocaleManager::getString(const std::string& key, const std::string& defaultValue) const {
    const std::string& fallback = defaultValue.empty() ? key : defaultValue;
    const rapidjson::Value* value = member(key);
    // An empty string in the table counts as a text and is returned as it is; the fallback covers
    // only a missing key or another type.
    if (!value || !value->IsString()) return fallback;
    return std::string(value->GetString(), value->GetStringLength());
}

std::string LocaleManager::getString(const std::string& key, const std::vector<int>& path,
                                     const std::string& defaultValue) const {
    const std::string& fallback = defaultValue.empty() ? key : defaultValue;
    const rapidjson::Value* value = member(key);
    if (!value) return fallback;
    if (value->IsString()) return std::string(value->GetString(), value->GetStringLength());
    if (!value->IsArray() || path.empty()) return fallback;
    // Goes one level down per index: {1, 0} in [["a"], ["b", "c"]] gives "b". Negative indexes are
    // refused before the cast to the unsigned SizeType. A path that ends on an array, or goes on
    // past a text, gives the fallback.
    for (int index : path) {
        if (!value->IsArray() || index < 0 || rapidjson::SizeType(index) >= value->Size()) return fallback;
        value = &(*value)[rapidjson::SizeType(index)];
    }
    if (!value->IsString()) return fallback;
    return std::string(value->GetString(), value->GetStringLength());
}

int LocaleManager::getStringArraySize(const std::string& key) const {
    const rapidjson::Value* value = member(key);
    return value && value->IsArray() ? int(value->Size()) : 0;
}

bool LocaleManager::setLanguage(int code) {
    // While specified_ is false the current language is accepted too, so a player can turn the
    // device's language into a stored choice. specified_ itself stays as the constructor set it.
    if (!isSupported(code) || (specified_ && code == language_)) return false;
    language_ = code;
    DataManager::getInstance()->saveData(kKeyLanguage, code, true);
    loadTexts(code);
    return true;
}

std::string LocaleManager::getLanguageString() const {
    // TEXT_LANGUAGES has its own order, so codes can't serve as indexes: Japanese is code 10 but
    // element 1.
    int index = 0;
    switch (language_) {
        case JAPANESE: index = 1; break;
        case CHINESE_TRADITIONAL: index = 2; break;
        case CHINESE_SIMPLIFIED: index = 3; break;
        default: index = 0; break;
    }
    return getString("TEXT_LANGUAGES", {index}, "");
}

int LocaleManager::getRegion() const {
    // Depends on the country code, not on language_, and is asked for again on each call.
    const std::string country = CommonFunction::getInstance()->getCountryCode();
    if (country == "JP") return 1;
    if (country == "CN") return 2;
    return 0;
}

std::string LocaleManager::getRegionString() const { return getString("TEXT_REGIONS", {getRegion()}, ""); }

engine::Sprite* LocaleManager::getSprite(const std::string& key, bool fromFrame) const {
    const rapidjson::Value* value = member(key);
    // There is no fallback here, unlike in getString(): a key is not an image name, so a missing
    // entry gives null.
    if (!value || !value->IsString()) return nullptr;
    const std::string name(value->GetString(), value->GetStringLength());
    return fromFrame ? engine::Sprite::createWithSpriteFrameName(name) : engine::Sprite::create(name);
}

engine::SpriteFrame* LocaleManager::getSpriteFrame(const std::string& key, bool fromFrame) const {
    // Builds a whole sprite just to reach its frame; null from getSprite() is passed on.
    engine::Sprite* sprite = getSprite(key, fromFrame);
    return sprite ? sprite->getSpriteFrame() : nullptr;
}

std::string LocalizedString(const std::string& key, const std::string& defaultValue) {
    return LocaleManager::getInstance()->getString(key, defaultValue);
}
