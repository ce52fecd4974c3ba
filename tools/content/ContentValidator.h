#pragma once
#include <string>
#include <vector>

#include <rapidjson/document.h>

// Checks the shipped content: the master data (row counts, column kinds, references, the fixed
// ids the game relies on, the economy) and, through TextTableValidator, the text and sound tables. Every
// problem found is listed; the check passes when there is none.
class ContentValidator {
public:
    // Checks the files below assetsDir; true when they pass.
    bool check(const std::string& assetsDir);
    const std::vector<std::string>& problems() const { return problems_; }

private:
    bool loadJson(const std::string& path, rapidjson::Document& doc);
    void fail(const std::string& problem) { problems_.push_back(problem); }
    const rapidjson::Value& table(const char* name) const;

    void checkLayouts();
    void checkReferences();
    void checkProducts();
    void checkItems();
    void checkFixedIds();
    void checkTown();
    void checkEconomy();

    rapidjson::Document data_;
    std::vector<std::string> problems_;
};
