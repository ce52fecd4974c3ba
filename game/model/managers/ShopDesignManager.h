#pragma once
#include <memory>
#include <vector>

#include "model/managers/GameConstant.h"

class ShopDesign;
class MasterDataFile;
class ShopDesignData;

// The 35 decorations of the shop floor, the farm and the town: owned, shown at their
// place and marked new, the office's has-new flag, and which designs may stand together
// at a place. Saved as "KEY_SHOP_DESIGN_DATA" and "KEY_SHOP_DESIGN_HAS_NEW".
class ShopDesignManager {
public:
    static const int SHOP_DESIGN_COUNT = 35;

    // Reads "SHOP_DESIGN_DATA" from the shipped master data, then the stored records.
    ShopDesignManager();
    // The same from an already opened master-data file.
    explicit ShopDesignManager(MasterDataFile& file);
    ~ShopDesignManager();
    ShopDesignManager(const ShopDesignManager&) = delete;
    ShopDesignManager& operator=(const ShopDesignManager&) = delete;

    // The design of 1-based id, or null.
    ShopDesign* getShopDesign(int id) const;

    // The ids of the selected designs at that place, in id order.
    std::vector<int> getSelectedIndexList(GameConstant::ShopDesignItemType place) const;
    // The ids of the selected designs of that group, in id order.
    std::vector<int> getSelectedIndexList(GameConstant::ShopDesignType group) const;

    // The designs of the group shown on the design page: priced, default or bought.
    std::vector<ShopDesign*> getShopDesignAvailableList(GameConstant::ShopDesignType group) const;

    // Whether every design with a price of at least 1 is bought.
    bool hasBoughtAllShopDesign() const;
    // Whether all designs are bought.
    bool isOwnedAllShopDesign() const;

    // Whether the office shows the new badge of the design button.
    bool hasNewShopDesign() const { return hasNewDesign_; }

    // The record's removable flag, and the design's selected flag (false for an unknown id).
    bool isRemovable(int id) const;
    bool isSelected(int id) const;

    // Marks the design owned (the caller takes the coins).
    void buy(int id);

    // Shows or takes off a design: a place shows at most one removable and at most one
    // fixed design; a fixed design is only replaced, never taken off.
    void setSelect(int id, bool select);

    // With true raises the has-new flag; with false (the group's tab was opened) clears
    // the new marks of the group's offered designs and keeps the flag only while another
    // group's offered design is still marked.
    void setHasNewShopDesign(GameConstant::ShopDesignType group, bool flag);

    // Writes both keys when something changed.
    void saveData();
    // Reads both keys; a new game owns designs 1 and 2 and shows the owned default designs.
    void loadData();
    // Builds the records and objects from "SHOP_DESIGN_DATA"; nothing when the file failed.
    void loadDataFromJson(MasterDataFile& file);

    // Whether something changed since the last save.
    bool isDirty() const { return designsDirty_; }

private:

    bool designsDirty_ = false;
    bool hasNewDesign_ = false;
    std::vector<std::unique_ptr<ShopDesignData>> records_;
    std::vector<std::unique_ptr<ShopDesign>> designs_;
    std::vector<ShopDesign*> groups_[GameConstant::SHOP_DESIGN_TYPE_COUNT];
};
