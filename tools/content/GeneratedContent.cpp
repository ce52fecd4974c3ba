#include "GeneratedContent.h"

rapidjson::Value& GeneratedContent::addTable(const char* name) {
    data_.AddMember(rapidjson::Value(name, alloc()), rapidjson::Value(rapidjson::kArrayType), alloc());
    return data_[name];
}

rapidjson::Document GeneratedContent::localeDocument(ContentLanguage lang) const {
    rapidjson::Document doc;
    doc.SetObject();
    for (const auto& entry : texts_)
        doc.AddMember(rapidjson::Value(entry.first.c_str(), doc.GetAllocator()), entry.second.toValue(lang, doc.GetAllocator()),
                      doc.GetAllocator());
    return doc;
}

RowBuilder& RowBuilder::add(const std::vector<int>& list) {
    rapidjson::Value array(rapidjson::kArrayType);
    for (int v : list) array.PushBack(v, alloc_);
    row_.PushBack(array, alloc_);
    return *this;
}

RowBuilder& RowBuilder::add(const std::vector<std::vector<int>>& lists) {
    rapidjson::Value array(rapidjson::kArrayType);
    for (const auto& list : lists) {
        rapidjson::Value inner(rapidjson::kArrayType);
        for (int v : list) inner.PushBack(v, alloc_);
        array.PushBack(inner, alloc_);
    }
    row_.PushBack(array, alloc_);
    return *this;
}
