#pragma once
#include <string>

#include "model/managers/GameConstant.h"

// One row of ITEM_DATA: an ingredient with its farm, prices, harvest weights and texts.
class ItemData {
public:
    // itemType is already the GameConstant::ItemType (the file's column minus 1).
    ItemData(int index, std::string name, std::string description, std::string hint,
             int itemType, int level, int price, float probability1, float probability2,
             float probability3, int priceDiscount, int requiredStampCard, bool locked);

    // The item id, 1-137 (also the number of its picture "mat_s_%03d.png").
    int getIndex() const { return index_; }
    std::string getName() const { return name_; }
    std::string getDescription() const { return description_; }
    std::string getHint() const { return hint_; }
    // The ingredient kind, which is also its farm.
    GameConstant::ItemType getItemType() const {
        return static_cast<GameConstant::ItemType>(itemType_);
    }
    // The farm level (1-3) from which it grows; -1: it never grows on a farm.
    int getLevel() const { return level_; }
    // Coin price in the ingredient shop, and during a sale.
    int getPrice() const { return price_; }
    int getPriceDiscount() const { return priceDiscount_; }
    // Harvest weight at farm level 1-3; 0 for any other level.
    float getProbability(int level) const;
    // Full stamp cards the item costs in the exchange; 0: not exchangeable.
    int getRequiredStampCard() const { return requiredStampCard_; }
    // The initial lock: a locked item is not harvested until it is unlocked.
    bool isLocked() const { return locked_; }

private:
    bool locked_;
    int index_;
    int level_;
    int price_;
    int priceDiscount_;
    int requiredStampCard_;
    float probability_[3];
    std::string description_;
    std::string hint_;
    std::string name_;
    int itemType_;
};
