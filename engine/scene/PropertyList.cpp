/*
 * Turns property-list XML into a tree of values and converts their stored text on demand. Parsing
 * finds the first element and hands it to a recursive reader, which fills in the type plus either
 * text, array items or dictionary entries. Scalars keep their raw text, so the numeric and
 * geometry accessors parse it again on each call and fall back to a default when it does not fit.
 */
#include "engine/scene/PropertyList.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>

namespace engine {

struct PropertyListReader {
    static PropertyList read(const pugi::xml_node& node, int depth) {
        PropertyList v;
        // The root is depth 0, so levels 0 to 64 are read; a deeper element still takes its place
        // in its container, but as a Type::None value.
        if (depth > 64) return v;  // a hostile file could nest without end
        const char* name = node.name();
        if (std::strcmp(name, "dict") == 0) {
            v.type_ = PropertyList::Type::Dict;
            std::string key;
            for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
                if (child.type() != pugi::node_element) continue;
                if (std::strcmp(child.name(), "key") == 0) {
                    key = child.child_value();
                    continue;
                }
                // Must run before the assignment below, which inserts the key and would make
                // count() true. A repeated key thus keeps its first position in keys_ while its
                // last value wins.
                if (!v.dict_.count(key)) v.keys_.push_back(key);
                v.dict_[key] = read(child, depth + 1);
            }
        } else if (std::strcmp(name, "array") == 0) {
            v.type_ = PropertyList::Type::Array;
            for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
                if (child.type() == pugi::node_element) v.array_.push_back(read(child, depth + 1));
        } else if (std::strcmp(name, "string") == 0) {
            v.type_ = PropertyList::Type::String;
            v.text_ = node.child_value();
        } else if (std::strcmp(name, "integer") == 0) {
            v.type_ = PropertyList::Type::Integer;
            v.text_ = node.child_value();
        } else if (std::strcmp(name, "real") == 0) {
            v.type_ = PropertyList::Type::Real;
            v.text_ = node.child_value();
        } else if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
            v.type_ = PropertyList::Type::Boolean;
            v.text_ = name;
        }
        return v;
    }
};

namespace {
// One shared static value, so a failed look-up can return a reference that outlives the call and
// chained look-ups such as v["a"]["b"] simply end in an empty value.
const PropertyList& emptyValue() {
    static const PropertyList empty;
    return empty;
}

// Pulls the numbers out of texts like "{{1,2},{3,4}}".
std::vector<float> numbersIn(const std::string& s) {
    std::vector<float> out;
    const char* p = s.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float f = std::strtof(p, &end);
            // A lone sign or dot starts no number and strtof leaves end at p; without this step
            // the loop would never advance.
            if (end == p) {
                ++p;
                continue;
            }
            out.push_back(f);
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}
}  // namespace

PropertyList PropertyList::parse(const std::string& xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return PropertyList();
    pugi::xml_node root = doc.child("plist");
    // Without a plist root, the document's own first element is taken as the value.
    pugi::xml_node first = root ? root.first_child() : doc.first_child();
    while (first && first.type() != pugi::node_element) first = first.next_sibling();
    if (!first) return PropertyList();
    return PropertyListReader::read(first, 0);
}

const PropertyList& PropertyList::operator[](const std::string& key) const {
    auto it = dict_.find(key);
    return it == dict_.end() ? emptyValue() : it->second;
}

int PropertyList::asInt(int fallback) const {
    if (text_.empty()) return fallback;
    char* end = nullptr;
    // Reads the leading digits only: "12.7" gives 12, while "true" has none and gives the
    // fallback.
    long v = std::strtol(text_.c_str(), &end, 10);
    return end == text_.c_str() ? fallback : static_cast<int>(v);
}

float PropertyList::asFloat(float fallback) const {
    if (text_.empty()) return fallback;
    char* end = nullptr;
    float v = std::strtof(text_.c_str(), &end);
    return end == text_.c_str() ? fallback : v;
}

bool PropertyList::asBool() const {
    if (type_ == Type::Boolean) return text_ == "true";
    return asInt(0) != 0;
}

Vec2 PropertyList::asPoint() const {
    auto n = numbersIn(text_);
    return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2();
}

Size PropertyList::asSize() const {
    auto n = numbersIn(text_);
    return n.size() >= 2 ? Size(n[0], n[1]) : Size();
}

Rect PropertyList::asRect() const {
    // "{{1,2},{3,4}}" yields 1, 2, 3, 4, hence origin (1,2) and size 3 x 4; braces are not
    // checked, only the count of numbers.
    auto n = numbersIn(text_);
    return n.size() >= 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect();
}

}  // namespace engine
