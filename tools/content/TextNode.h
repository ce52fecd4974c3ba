#pragma once
#include <array>
#include <string>
#include <vector>

#include <rapidjson/document.h>

// The languages of the text tables, in the order the content sources give their texts.
enum ContentLanguage { LangEn = 0, LangJa = 1, LangZh = 2, LangSh = 3, LangCount = 4 };

// One text in the four languages.
using Texts = std::array<std::string, LangCount>;

// A localized text table entry: a text in all four languages, or a list of further entries.
// Building the four tables from one tree gives them the same keys and index paths.
class TextNode {
public:
    // A text.
    static TextNode leaf(const Texts& texts);
    // The same text in every language (file names, digits).
    static TextNode same(const std::string& text);
    // A list of entries.
    static TextNode list(std::vector<TextNode> children = {});
    // Reads an entry of the content sources: four strings, or an array of entries.
    static TextNode fromSource(const rapidjson::Value& value);

    // Appends a child to a list.
    void add(TextNode child) { children_.push_back(std::move(child)); }
    bool isLeaf() const { return leaf_; }
    const Texts& texts() const { return texts_; }
    const std::vector<TextNode>& children() const { return children_; }

    // The entry as one language's JSON value.
    rapidjson::Value toValue(ContentLanguage lang, rapidjson::Document::AllocatorType& alloc) const;

private:
    bool leaf_ = false;
    Texts texts_;
    std::vector<TextNode> children_;
};

// Reads four strings of the content sources; missing ones stay empty.
Texts textsFrom(const rapidjson::Value& value);
