#pragma once

class PremiumItemData;

// The player's state over one premium-shop exchange item: how often it was exchanged.
class PremiumItem {
public:
    // Never exchanged.
    explicit PremiumItem(PremiumItemData* data) : data_(data) {}

    // The master record.
    PremiumItemData* getPremiumItemData() const { return data_; }

    // The number of exchanges made.
    int getBoughtCount() const { return boughtCount_; }
    void setBoughtCount(int count) { boughtCount_ = count; }

private:
    PremiumItemData* data_;
    int boughtCount_ = 0;
};
