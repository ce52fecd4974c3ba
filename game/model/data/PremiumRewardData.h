#pragma once
#include <vector>

// One reward of a premium-shop exchange item: its kind (0 coins, 1 stamp cards, 2 random
// ingredients, 3 a decoration) and the values after the kind in the reward array.
class PremiumRewardData {
public:
    PremiumRewardData(int type, std::vector<int> values)
        : type_(type), values_(std::move(values)) {}

    // The reward kind.
    int getType() const { return type_; }
    // The values (value 1 at position 0); a copy.
    std::vector<int> getValueList() const { return values_; }
    // Value k (1-based as the reward array counts it after the kind), 0 when absent.
    int getValue(int k) const {
        return k >= 1 && k <= static_cast<int>(values_.size()) ? values_[k - 1] : 0;
    }

private:
    int type_;
    std::vector<int> values_;
};
