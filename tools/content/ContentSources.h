#pragma once
#include <map>
#include <string>

#include <rapidjson/document.h>

#include "TextNode.h"

// The editable sources under content/: one JSON file per domain, parsed once.
class ContentSources {
public:
    // Reads every *.json file of the folder; false (with the reason in error()) when one
    // cannot be read or parsed.
    bool load(const std::string& folder);
    const std::string& error() const { return error_; }

    // A member of a source file ("items", "items"); a null value when missing.
    const rapidjson::Value& get(const std::string& file, const std::string& member) const;

    // A composition pattern of templates.json in the four languages.
    Texts pattern(const std::string& name) const;

private:
    std::map<std::string, rapidjson::Document> files_;
    std::string error_;
    rapidjson::Value null_;
};

// A member of an object, or a null value when the object lacks it.
const rapidjson::Value& memberOf(const rapidjson::Value& object, const std::string& name);
// An int member, or the fallback.
int intOf(const rapidjson::Value& object, const std::string& name, int fallback);

// Replaces every "{name}" of the pattern by its value; unknown names stay as they are.
std::string fillPattern(const std::string& pattern, const std::map<std::string, std::string>& values);

// fillPattern for the four languages, each with its own values.
Texts fillTexts(const Texts& pattern, const std::array<std::map<std::string, std::string>, LangCount>& values);
