#pragma once
#include <string>

#include "model/managers/GameConstant.h"

// One row of SHOP_DESIGN_DATA: a decoration of the shop, the farm or the town, with its texts
// in the language current when it was built.
class ShopDesignData {
public:
    ShopDesignData(int index, std::string name, std::string description, int type, int itemType,
                   int price, bool isDefault, bool isRemovable, std::string imageName);

    // The design id, 1-35.
    int getIndex() const { return index_; }
    std::string getName() const { return name_; }
    std::string getDescription() const { return description_; }
    // The group (tab of the design page).
    GameConstant::ShopDesignType getType() const {
        return static_cast<GameConstant::ShopDesignType>(type_);
    }
    // The place the design occupies.
    GameConstant::ShopDesignItemType getItemType() const {
        return static_cast<GameConstant::ShopDesignItemType>(itemType_);
    }
    // Coin price; 0: not sold.
    int getPrice() const { return price_; }
    // Placed from the start of a game once owned.
    bool isDefault() const { return isDefault_; }
    // May be taken off its place.
    bool IsRemovable() const { return isRemovable_; }
    // A sprite frame name, or for places 9 and 10 the suffix of the background sheets.
    std::string getImageName() const { return imageName_; }
    // The group's name in the current language.
    std::string getTypeName() const;

private:
    int index_;
    int price_;
    std::string description_;
    std::string imageName_;
    std::string name_;
    bool isDefault_;
    bool isRemovable_;
    int itemType_;
    int type_;
};
