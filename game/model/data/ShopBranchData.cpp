/*
 * Stores a branch shop's settings and takes over its sell conditions, which getSellDataList lends
 * out as plain pointers in a new vector.
 */
#include "model/data/ShopBranchData.h"

#include <utility>

ShopBranchData::ShopBranchData(int index, std::string name, std::string description,
                               int unlockPrice, std::vector<ShopBranchSellData*> sellDataList,
                               int rewardBookIndex, int rewardItemIndex, float sellBonus)
    : index_(index),
      rewardBookIndex_(rewardBookIndex),
      rewardItemIndex_(rewardItemIndex),
      unlockPrice_(unlockPrice),
      sellBonus_(sellBonus),
      description_(std::move(description)),
      name_(std::move(name)) {
    // From here the unique_ptrs delete the conditions, so the caller must not delete them or pass
    // them to a second branch.
    for (ShopBranchSellData* sellData : sellDataList) {
        sellDataList_.emplace_back(sellData);
    }
}

std::vector<ShopBranchSellData*> ShopBranchData::getSellDataList() const {
    std::vector<ShopBranchSellData*> list;
    for (const auto& sellData : sellDataList_) {
        list.push_back(sellData.get());
    }
    return list;
}
