#pragma once
#include <string>
#include <vector>

#include <rapidjson/document.h>

// Checks the four text tables (present, the same keys and index-path shapes in every language,
// the same printf conversions in every language, the keys and table sizes the game looks up)
// and the sound table (every name the game plays).
class TextTableValidator {
public:
    void check(const std::string& assetsDir, const rapidjson::Document& data);
    const std::vector<std::string>& problems() const { return problems_; }

    // The printf conversions of a text, in order ("%d", "%s", ...; "%%" left out).
    static std::string conversions(const std::string& text);
    // The first "%" of a text that starts no known conversion (a lone one at the end, "% o",
    // "%y"), with what follows it; empty when every "%" is "%%" or a known conversion.
    static std::string strayPercent(const std::string& text);

private:
    void compare(const std::string& path, const rapidjson::Value& en, const rapidjson::Value& other, const std::string& lang);
    void checkRequired(const rapidjson::Document& en, const rapidjson::Document& data);
    void checkSound(const std::string& assetsDir);
    // Every recipe hint carries each ingredient's clue (its item hint) in a brace run, one run
    // per ingredient; the recipe page colours the runs by whether the ingredient was owned.
    void checkClues(const rapidjson::Document& texts, const rapidjson::Document& data, const std::string& lang);
    // Every product's name is its own and ends in its sub-category's noun, so a name, its
    // picture and its category agree (ingredients made in the kitchen keep the ingredient's name).
    void checkProductNames(const rapidjson::Document& texts, const rapidjson::Document& data, const std::string& lang);
    void fail(const std::string& problem) { problems_.push_back(problem); }

    std::vector<std::string> problems_;
};
