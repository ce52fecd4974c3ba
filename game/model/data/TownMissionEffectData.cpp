/*
 * Keeps the price and speed factors of one effect with a growing list of targets, and decides
 * whether the effect touches a given product. Targets are added after construction through two
 * overloads, each of which fills one of a target's two lists and leaves the other empty.
 * isEffective walks the targets in the order they were added and stops at the first match, so a
 * record without targets matches no product.
 */
#include "model/data/TownMissionEffectData.h"

#include <algorithm>

#include "model/data/ProductData.h"
#include "model/objects/Product.h"

TownMissionEffectData::TownMissionEffectData(int missionIndex, std::string description,
                                             float speed, float price)
    : missionIndex_(missionIndex),
      price_(price),
      speed_(speed),
      description_(std::move(description)) {}

void TownMissionEffectData::setTownMissionEffectTargetData(int type, std::vector<int> idList) {
    effectTargetDataList_.push_back(
        std::make_unique<TownMissionEffectTargetData>(type, std::move(idList),
                                                      std::vector<std::pair<int, int>>()));
}

void TownMissionEffectData::setTownMissionEffectTargetData(
    int type, std::vector<std::pair<int, int>> pairList) {
    effectTargetDataList_.push_back(std::make_unique<TownMissionEffectTargetData>(
        type, std::vector<int>(), std::move(pairList)));
}

// Builds a new vector of raw pointers on each call. The pointers last only as long as this record,
// but adding further targets does not move the objects they point to.
std::vector<TownMissionEffectTargetData*> TownMissionEffectData::getEffectTargetDataList() const {
    std::vector<TownMissionEffectTargetData*> list;
    for (const auto& target : effectTargetDataList_) {
        list.push_back(target.get());
    }
    return list;
}

bool TownMissionEffectData::isPositiveEffect() const {
    // The comparison with 1 is exact. Price 0.8 with speed 1.5 gives false because the price alone
    // decides; price 1 with speed 1.5 gives true, and both at 1 give false.
    if (price_ != 1.0f) {
        return price_ > 1.0f;
    }
    return speed_ > 1.0f;
}

bool TownMissionEffectData::isEffective(Product* product) const {
    if (product == nullptr || product->getProductData() == nullptr) {
        return false;
    }
    const ProductData* data = product->getProductData();
    for (const auto& target : effectTargetDataList_) {
        // The getter returns a copy, so begin() and end() below must come from this one local
        // vector.
        std::vector<int> ids = target->getIdList();
        switch (target->getType()) {
        case GameConstant::TOWN_MISSION_EFFECT_TARGET_TYPE_PRODUCT:
            if (std::find(ids.begin(), ids.end(), data->getIndex()) != ids.end()) {
                return true;
            }
            break;
        case GameConstant::TOWN_MISSION_EFFECT_TARGET_TYPE_ITEM:
            for (int id : ids) {
                if (data->hasRecipeItem(id)) {
                    return true;
                }
            }
            break;
        case GameConstant::TOWN_MISSION_EFFECT_TARGET_TYPE_CATEGORY:
            for (int main : ids) {
                if (data->hasCategory(main)) {
                    return true;
                }
            }
            break;
        case GameConstant::TOWN_MISSION_EFFECT_TARGET_TYPE_CATEGORY_PAIR:
            for (const auto& pair : target->getPairList()) {
                if (data->hasCategory(pair.first, pair.second)) {
                    return true;
                }
            }
            break;
        default:
            break;
        }
    }
    return false;
}
