/*
 * Turns the JSON of the content sources into a tree of localized texts and writes that tree out
 * one language at a time. fromSource builds the tree recursively; toValue walks it the same way,
 * taking one text from each leaf.
 */
#include "TextNode.h"

TextNode TextNode::leaf(const Texts& texts) {
    TextNode node;
    node.leaf_ = true;
    node.texts_ = texts;
    return node;
}

TextNode TextNode::same(const std::string& text) { return leaf(Texts{text, text, text, text}); }

TextNode TextNode::list(std::vector<TextNode> children) {
    TextNode node;
    node.children_ = std::move(children);
    return node;
}

Texts textsFrom(const rapidjson::Value& value) {
    Texts texts;
    if (!value.IsArray()) return texts;
    for (rapidjson::SizeType i = 0; i < value.Size() && i < LangCount; ++i)
        if (value[i].IsString()) texts[i] = value[i].GetString();
    return texts;
}

TextNode TextNode::fromSource(const rapidjson::Value& value) {
    if (value.IsString()) return same(value.GetString());
    // The first element decides: ["a", "b"] becomes one leaf whose last two languages stay empty,
    // while [["a", "b"]] becomes a list holding that leaf. An empty array ends up as an empty
    // list.
    if (value.IsArray() && !value.Empty() && value[0].IsString()) return leaf(textsFrom(value));
    TextNode node = list();
    if (value.IsArray())
        for (const auto& child : value.GetArray()) node.add(fromSource(child));
    return node;
}

rapidjson::Value TextNode::toValue(ContentLanguage lang, rapidjson::Document::AllocatorType& alloc) const {
    if (leaf_) return rapidjson::Value(texts_[lang].c_str(), alloc);
    rapidjson::Value array(rapidjson::kArrayType);
    for (const auto& child : children_) array.PushBack(child.toValue(lang, alloc), alloc);
    return array;
}
