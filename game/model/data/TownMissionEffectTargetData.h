#pragma once
#include <utility>
#include <vector>

#include "model/managers/GameConstant.h"

// What one town mission effect targets: product ids, recipe item ids or main categories
// (types 0-2, in the ids), or (main, sub) category pairs (type 3, in the pairs).
class TownMissionEffectTargetData {
public:
    TownMissionEffectTargetData(int type, std::vector<int> idList,
                                std::vector<std::pair<int, int>> pairList)
        : type_(type), idList_(std::move(idList)), pairList_(std::move(pairList)) {}

    GameConstant::TownMissionEffectTargetType getType() const {
        return static_cast<GameConstant::TownMissionEffectTargetType>(type_);
    }
    std::vector<int> getIdList() const { return idList_; }
    std::vector<std::pair<int, int>> getPairList() const { return pairList_; }

private:
    int type_;
    std::vector<int> idList_;
    std::vector<std::pair<int, int>> pairList_;
};
