#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/data/TownMissionEffectTargetData.h"

class Product;

// One row of TOWN_MISSION_EFFECT_DATA: how a running town mission changes the price and the
// selling speed of the products it targets.
class TownMissionEffectData {
public:
    TownMissionEffectData(int missionIndex, std::string description, float speed, float price);
    TownMissionEffectData(const TownMissionEffectData&) = delete;
    TownMissionEffectData& operator=(const TownMissionEffectData&) = delete;

    // The town mission the effect belongs to, 1-56.
    int getMissionIndex() const { return missionIndex_; }
    std::string getDescription() const { return description_; }
    // The price and selling-speed factors; 1 means unchanged.
    float getPrice() const { return price_; }
    float getSpeed() const { return speed_; }

    // Adds a target of product ids, recipe item ids or main categories (types 0-2).
    void setTownMissionEffectTargetData(int type, std::vector<int> idList);
    // Adds a target of (main, sub) category pairs (type 3).
    void setTownMissionEffectTargetData(int type, std::vector<std::pair<int, int>> pairList);
    // The targets in the order they were added (owned by this record).
    std::vector<TownMissionEffectTargetData*> getEffectTargetDataList() const;

    // Whether the effect helps the player: by the price factor when it is not exactly 1,
    // else by the speed factor.
    bool isPositiveEffect() const;
    // Whether some target matches the product.
    bool isEffective(Product* product) const;

private:
    int missionIndex_;
    float price_;
    float speed_;
    std::string description_;
    std::vector<std::unique_ptr<TownMissionEffectTargetData>> effectTargetDataList_;
};
