#pragma once
#include <string>
#include <utility>
#include <vector>

#include "model/managers/GameConstant.h"

// One row of TOWN_VOICE_DATA (or the voice that brings a town request): a text the town
// speaks, its kind and when it may be spoken.
class TownVoiceData {
public:
    // A voice without condition: condition type -1, level 0, no mission.
    TownVoiceData(int index, std::string text, int townVoiceType)
        : TownVoiceData(index, std::move(text), townVoiceType, -1,
                        GameConstant::TOWN_VOICE_CONDITION_TYPE_ALWAYS, 0, {}) {}
    TownVoiceData(int index, std::string text, int townVoiceType, int missionIndex,
                  int conditionType, int conditionLevel, std::vector<int> conditionIndexList)
        : index_(index),
          conditionLevel_(conditionLevel),
          missionIndex_(missionIndex),
          conditionIndexList_(std::move(conditionIndexList)),
          description_(std::move(text)),
          conditionType_(conditionType),
          townVoiceType_(townVoiceType) {}

    // The voice id (1-376), or the request id for a request's voice.
    int getIndex() const { return index_; }
    // The spoken text.
    std::string getDescription() const { return description_; }
    // 1 starts a town mission, 3 brings a town request, other values plain remarks.
    GameConstant::TownVoiceType getTownVoiceType() const {
        return static_cast<GameConstant::TownVoiceType>(townVoiceType_);
    }
    // The town mission a type-1 voice starts; -1 none.
    int getMissionIndex() const { return missionIndex_; }
    // When the voice may be spoken.
    GameConstant::TownVoiceConditionType getConditionType() const {
        return static_cast<GameConstant::TownVoiceConditionType>(conditionType_);
    }
    // The shop level condition type 0 asks for.
    int getConditionLevel() const { return conditionLevel_; }
    // The values of the condition.
    std::vector<int> getConditionIndexList() const { return conditionIndexList_; }

private:
    int index_;
    int conditionLevel_;
    int missionIndex_;
    std::vector<int> conditionIndexList_;
    std::string description_;
    int conditionType_;
    int townVoiceType_;
};
