#pragma once
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "TextNode.h"

// What the generator produces before it is written: the master-data object and the text
// table entries (the same tree for the four languages).
class GeneratedContent {
public:
    GeneratedContent() { data_.SetObject(); }

    rapidjson::Document& data() { return data_; }
    rapidjson::Document::AllocatorType& alloc() { return data_.GetAllocator(); }

    // Appends a master-data table; rows are added to the returned array.
    rapidjson::Value& addTable(const char* name);

    // Appends a text table entry.
    void addText(const std::string& key, TextNode node) { texts_.emplace_back(key, std::move(node)); }

    // Builds one language's text file object.
    rapidjson::Document localeDocument(ContentLanguage lang) const;

private:
    rapidjson::Document data_;
    std::vector<std::pair<std::string, TextNode>> texts_;
};

// Row helpers: JSON values built with the content's allocator.
class RowBuilder {
public:
    explicit RowBuilder(rapidjson::Document::AllocatorType& alloc) : alloc_(alloc), row_(rapidjson::kArrayType) {}
    RowBuilder& add(int v) { row_.PushBack(v, alloc_); return *this; }
    RowBuilder& addNumber(double v) { row_.PushBack(v, alloc_); return *this; }
    RowBuilder& add(const std::string& v) { row_.PushBack(rapidjson::Value(v.c_str(), alloc_), alloc_); return *this; }
    RowBuilder& add(const std::vector<int>& list);
    RowBuilder& add(const std::vector<std::vector<int>>& lists);
    RowBuilder& add(rapidjson::Value&& value) { row_.PushBack(value, alloc_); return *this; }
    rapidjson::Value take() { return std::move(row_); }

private:
    rapidjson::Document::AllocatorType& alloc_;
    rapidjson::Value row_;
};
