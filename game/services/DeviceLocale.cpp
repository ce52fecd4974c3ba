/*
 * Answers language and country queries from a process-wide override while one is active, else by
 * parsing the first non-empty locale variable, read afresh on each call. Each getter holds the
 * override's mutex just for the check and the copy, and lets it go before touching the
 * environment.
 */
#include "services/DeviceLocale.h"

#include <cctype>
#include <cstdlib>
#include <mutex>

namespace {
struct Override {
    std::mutex mutex;
    bool active = false;
    std::string language;
    std::string country;
};
// Never deleted, so a call made during static destruction still finds a live mutex.
Override& overrideState() {
    static Override* o = new Override();
    return *o;
}

std::string localeName() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value) return value;
    }
    return std::string();
}
}  // namespace

std::string DeviceLocale::language() {
    {
        std::lock_guard<std::mutex> lock(overrideState().mutex);
        if (overrideState().active) return overrideState().language;
    }
    const std::string name = localeName();
    std::string code;
    for (char c : name) {
        // Stops at the first non-letter: "ja_JP.UTF-8" gives "ja", while "C.UTF-8" gives "c",
        // which the length test below turns into "en".
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += char(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C" and "POSIX" name no language.
    if (code.size() != 2) return "en";
    return code;
}

std::string DeviceLocale::country() {
    {
        std::lock_guard<std::mutex> lock(overrideState().mutex);
        if (overrideState().active) return overrideState().country;
    }
    const std::string name = localeName();
    const size_t sep = name.find_first_of("_-");
    if (sep == std::string::npos) return std::string();
    std::string code;
    // Takes the letters right after the separator: "zh_TW.UTF-8" gives "TW", and "C.UTF-8" gives
    // nothing, as a digit follows its hyphen.
    for (size_t i = sep + 1; i < name.size() && std::isalpha(static_cast<unsigned char>(name[i])); ++i)
        code += char(std::toupper(static_cast<unsigned char>(name[i])));
    return code;
}

void DeviceLocale::setOverride(const std::string& language, const std::string& country) {
    std::lock_guard<std::mutex> lock(overrideState().mutex);
    overrideState().active = true;
    overrideState().language = language;
    overrideState().country = country;
}

void DeviceLocale::clearOverride() {
    std::lock_guard<std::mutex> lock(overrideState().mutex);
    overrideState().active = false;
}
