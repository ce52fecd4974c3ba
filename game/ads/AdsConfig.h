#pragma once
#include <string>

#include <rapidjson/document.h>

// The "android" object of the ads configuration, with the lookups every reader uses: a
// network object by its configuration key ("anythink", "admob", ...), its account members,
// and the units of a kind ("banners", "interstitials", "videos", "nativevideos") by unit
// name. Anything absent (or of the wrong type) reads as absent; an absent "ratio" reads 0.
class AdsConfig {
public:
    AdsConfig();

    // Parses a deciphered configuration text and keeps a copy of its "android" object (an
    // empty object when there is none). False, keeping what was held, when the text is not
    // one JSON object.
    bool parse(const std::string& json);

    // Whether a parse has succeeded.
    bool isLoaded() const { return loaded_; }

    // A text member of the network object itself; false when absent.
    bool accountText(const char* network, const char* member, std::string& out) const;

    // A text member of the unit `name` of a kind of a network; false when any step is absent.
    bool unitText(const char* network, const char* kind, const std::string& name, const char* member,
                  std::string& out) const;

    // The unit's integer "ratio"; 0 when the unit or the member is absent or not an integer.
    int unitRatio(const char* network, const char* kind, const std::string& name) const;

    // Forgets the configuration (tests).
    void clear();

private:
    const rapidjson::Value* object(const rapidjson::Value* parent, const char* name) const;
    const rapidjson::Value* unit(const char* network, const char* kind, const std::string& name) const;

    rapidjson::Document android_;
    bool loaded_ = false;
};
