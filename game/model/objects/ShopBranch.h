#pragma once
#include <string>

class ShopBranchData;

// The player's state over one branch shop: bought (open) and the new mark of the list.
class ShopBranch {
public:
    // Not bought, marked new.
    explicit ShopBranch(ShopBranchData* data);

    // The master record.
    ShopBranchData* getShopBranchData() const { return data_; }

    // Whether the branch is open.
    bool hasBought() const { return hasBought_; }
    void setHasBought(bool bought) { hasBought_ = bought; }

    // The new mark of the branch list.
    bool isNew() const { return isNew_; }
    void setIsNew(bool isNew) { isNew_ = isNew; }

    // The save record "id,bought,new".
    std::string toString() const;

    // Restores from a save record of this branch; false (nothing changed) when damaged or
    // naming another branch.
    bool parse(const std::string& record);

private:
    ShopBranchData* data_;
    bool hasBought_ = false;
    bool isNew_ = true;
};
