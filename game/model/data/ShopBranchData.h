#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/data/ShopBranchSellData.h"

// One row of SHOP_BRANCH_DATA: a branch shop beside the main shop, with its texts in the
// language current when it was built.
class ShopBranchData {
public:
    // Takes ownership of the sell conditions.
    ShopBranchData(int index, std::string name, std::string description, int unlockPrice,
                   std::vector<ShopBranchSellData*> sellDataList, int rewardBookIndex,
                   int rewardItemIndex, float sellBonus);
    ShopBranchData(const ShopBranchData&) = delete;
    ShopBranchData& operator=(const ShopBranchData&) = delete;

    // The branch id, 1-5.
    int getIndex() const { return index_; }
    std::string getName() const { return name_; }
    std::string getDescription() const { return description_; }
    // Coins to open the branch.
    int getUnlockPrice() const { return unlockPrice_; }
    // The sell conditions in row order (owned by this record).
    std::vector<ShopBranchSellData*> getSellDataList() const;
    // The price factor of products that meet a sell condition.
    float getSellBonus() const { return sellBonus_; }
    // A book id (-1 none); kept from the file, nothing uses it.
    int getRewardBookIndex() const { return rewardBookIndex_; }
    // The item unlocked when the branch is bought; -1 none.
    int getRewardItemIndex() const { return rewardItemIndex_; }

private:
    int index_;
    int rewardBookIndex_;
    int rewardItemIndex_;
    int unlockPrice_;
    float sellBonus_;
    std::vector<std::unique_ptr<ShopBranchSellData>> sellDataList_;
    std::string description_;
    std::string name_;
};
