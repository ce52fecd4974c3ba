#pragma once
#include <utility>
#include <vector>

// The shape several master-data columns share: an inner list whose element 0 is a type (a
// condition type, a reward kind) and whose other elements are its values. The records built
// from such lists derive from this one.
class TypedValueData {
public:
    TypedValueData(int type, std::vector<int> valueList)
        : type_(type), valueList_(std::move(valueList)) {}

    // Element 0 of the inner list.
    int getType() const { return type_; }
    // The elements after the type (value 0 is inner element 1).
    std::vector<int> getValueList() const { return valueList_; }
    // Value k, or `fallback` when the list is shorter.
    int getValue(int k, int fallback = 0) const {
        return k >= 0 && k < static_cast<int>(valueList_.size()) ? valueList_[k] : fallback;
    }
    int getValueCount() const { return static_cast<int>(valueList_.size()); }

private:
    int type_;
    std::vector<int> valueList_;
};
