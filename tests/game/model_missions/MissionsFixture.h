#pragma once
#include <string>
#include <vector>

#include "game/model_economy/EconomyFixture.h"
#include "model/managers/AchievementManager.h"
#include "model/managers/MissionManager.h"
#include "model/managers/ProductManager.h"
#include "model/objects/Achievement.h"
#include "model/objects/Product.h"

// A game over built master data whose daily missions are offered on the first mission day.
class MissionsTest : public EconomyTest {
protected:
    // Ingredients 1-30 grow on their farms from level 1, six on each of the five farms
    // (ingredient n on farm (n - 1) % 5), so random ingredient rewards have a pool.
    void growingItems() {
        for (int id = 1; id <= 30; ++id) {
            builder.setRow("ITEM_DATA", id,
                           "[" + std::to_string(id) + "," + std::to_string((id - 1) % 5 + 1) + ",1,10,8,1,1,1,0,0]");
        }
    }

    // Mission `id`, offered on mission day 1, with its condition and reward lists as JSON.
    void setMission(int id, const std::string& conditions, const std::string& rewards) {
        builder.setRow("MISSION_DATA", id,
                       "[" + std::to_string(id) + ",0,[1]," + conditions + "," + rewards + "]");
    }

    // Moves to mission day 1 and offers its missions.
    void offerMissions() {
        game->missionManager->processNextDay(false);
        game->missionManager->receiveMission(1, 1);
    }

    // 100 finished recipes open the photo studio, where point missions count.
    void openPhotoStudio() {
        for (int id = 1; id <= 100; ++id) game->productManager->develop(id);
        ASSERT_TRUE(game->canShowPhotoStudio());
    }

    // The next calendar day: the game is saved, its last login date moved back and the clock
    // moved on; the next launch gives the daily bonus.
    void nextLoginDay() {
        game->saveData();
        data().saveData("KEY_LAST_LOGIN_DATE", std::string("2000/01/01"), true);
        setClock(clock + 60);
        restart();
        game->processDailyBonus();
    }

    bool unlocked(int achievementId) {
        return game->achievementManager->getAchievement(achievementId)->isUnlocked();
    }
};
