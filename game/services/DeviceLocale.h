#pragma once
#include <string>

// The device's language and country as the platform reports them: on the desktop, the POSIX
// locale of the process (LC_ALL, else LC_MESSAGES, else LANG, such as "ja_JP.UTF-8").
class DeviceLocale {
public:
    // The two-letter lower-case language code ("ja", "zh", "en"); "en" when none is set.
    static std::string language();

    // The two-letter upper-case country code ("JP", "TW"); empty when none is set.
    static std::string country();

    // Whether the device language is Japanese (the platform's language number 10).
    static bool isJapanese() { return language() == "ja"; }

    // Pretends the device has this language and country until cleared (tests).
    static void setOverride(const std::string& language, const std::string& country);
    static void clearOverride();
};
