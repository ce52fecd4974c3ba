#pragma once
#include <string>

class ShopDesignData;

// The player's state over one decoration: owned, shown at its place, new mark.
class ShopDesign {
public:
    // Not bought, marked new, not selected.
    explicit ShopDesign(ShopDesignData* data);

    // The master record.
    ShopDesignData* getShopDesignData() const { return data_; }

    // Whether the player owns the decoration.
    bool hasBought() const { return hasBought_; }
    void setHasBought(bool bought) { hasBought_ = bought; }

    // The new mark of the design page.
    bool isNew() const { return isNew_; }
    void setIsNew(bool isNew) { isNew_ = isNew; }

    // Whether the decoration is shown at its place.
    bool isSelected() const { return isSelected_; }
    void setIsSelected(bool selected) { isSelected_ = selected; }

    // The save record "id,bought,selected,new".
    std::string toString() const;

    // Restores from a save record of this design (a three-field record clears the new
    // mark); false (nothing changed) when damaged or naming another design.
    bool parse(const std::string& record);

private:
    ShopDesignData* data_;
    bool hasBought_ = false;
    bool isNew_ = true;
    bool isSelected_ = false;
};
