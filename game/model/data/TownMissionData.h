#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/data/TownMissionEffectData.h"

// A timed town mission: its title (from TOWN_MISSION_INFORM, in the language current when it
// was built) and its effects in table order.
class TownMissionData {
public:
    TownMissionData(int index, std::string title) : index_(index), title_(std::move(title)) {}
    TownMissionData(const TownMissionData&) = delete;
    TownMissionData& operator=(const TownMissionData&) = delete;

    // The town mission id, 1-56.
    int getIndex() const { return index_; }
    std::string getTitle() const { return title_; }

    // Appends an effect and takes ownership of it.
    void addTownMissionEffectData(TownMissionEffectData* effect) {
        if (effect != nullptr) {
            effects_.emplace_back(effect);
        }
    }
    // The effects in the order they were added.
    std::vector<TownMissionEffectData*> getTownMissionEffectDataList() const {
        std::vector<TownMissionEffectData*> list;
        for (const auto& effect : effects_) {
            list.push_back(effect.get());
        }
        return list;
    }

private:
    int index_;
    std::string title_;
    std::vector<std::unique_ptr<TownMissionEffectData>> effects_;
};
