#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Rect.h"

namespace engine {

// A value read from an XML property list: a dictionary, an array, a string, a number or a
// boolean. Reading goes through pugixml; anything unexpected reads as an empty value.
class PropertyList {
public:
    enum class Type { None, Dict, Array, String, Integer, Real, Boolean };

    // Parses property-list XML text; an empty value (Type::None) when it is not one.
    static PropertyList parse(const std::string& xml);

    Type type() const { return type_; }
    bool isDict() const { return type_ == Type::Dict; }
    // Member `key` of a dictionary (an empty value when absent or not a dictionary).
    const PropertyList& operator[](const std::string& key) const;
    bool has(const std::string& key) const { return dict_.count(key) != 0; }
    // Keys of a dictionary in document order.
    const std::vector<std::string>& keys() const { return keys_; }
    const std::vector<PropertyList>& items() const { return array_; }

    // The value as text (numbers and booleans as written); "" otherwise.
    const std::string& asString() const { return text_; }
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0.f) const;
    // true / false elements, or a number other than 0.
    bool asBool() const;
    // Texts of the form "{x,y}" and "{{x,y},{w,h}}" used by sprite sheets.
    Vec2 asPoint() const;
    Size asSize() const;
    Rect asRect() const;

private:
    friend struct PropertyListReader;
    Type type_ = Type::None;
    std::string text_;
    std::vector<std::string> keys_;
    std::map<std::string, PropertyList> dict_;
    std::vector<PropertyList> array_;
};

}  // namespace engine
