/*
 * Picks the text and the pictures of a point mission from its index alone. The three picture
 * getters switch over the same cases, so a new mission needs a case in each of them.
 */
#include "model/data/PointMissionData.h"

#include "services/LocaleManager.h"

std::string PointMissionData::getDescription() const {
    // The index is 0-based already and is used as the row without subtracting 1.
    return LocaleManager::getInstance()->getString("POINT_MISSION_INFORM",
                                                   {pointMissionIndex_, 1}, "");
}

std::string PointMissionData::getImageName() const {
    switch (pointMissionIndex_) {
    case 1: return "img_debt.png";
    case 2: return "img_town_memo.png";
    case 3: return "img_movie_watch.png";
    // Index 0 lands here, and so does any value without a case of its own.
    default: return "img_cook.png";
    }
}

std::string PointMissionData::getButtonOffImageName() const {
    switch (pointMissionIndex_) {
    case 1: return "btn_goto_myroom_off.png";
    case 2: return "btn_memo_look_off.png";
    case 3: return "btn_watch_movie_off.png";
    default: return "btn_mission_recipe_off.png";
    }
}

std::string PointMissionData::getButtonOnImageName() const {
    switch (pointMissionIndex_) {
    case 1: return "btn_goto_myroom_on.png";
    case 2: return "btn_memo_look_on.png";
    case 3: return "btn_watch_movie_on.png";
    default: return "btn_mission_recipe_on.png";
    }
}
