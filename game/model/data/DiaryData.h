#pragma once
#include <string>
#include <vector>

#include "model/managers/GameConstant.h"

// One row of DIARY_DATA: a diary entry and the game event that writes it.
class DiaryData {
public:
    DiaryData(int index, std::string name, std::string description, int conditionType,
              std::vector<int> conditionIndexList);

    // The entry id, 1-56.
    int getIndex() const { return index_; }
    // The entry's title and text.
    std::string getName() const { return name_; }
    std::string getDescription() const { return description_; }
    // The event that adds the entry.
    GameConstant::DiaryConditionType getDiaryConditionType() const {
        return static_cast<GameConstant::DiaryConditionType>(conditionType_);
    }
    // The values the event is matched against.
    std::vector<int> getConditionIndexList() const { return conditionIndexList_; }

private:
    int index_;
    std::vector<int> conditionIndexList_;
    std::string description_;
    std::string name_;
    int conditionType_;
};
