/*
 * Holds one achievement row and renders its rarity as text.
 */
#include "model/data/AchievementData.h"

#include <utility>

AchievementData::AchievementData(int index, std::string name, std::string description,
                                 int rareCount, int rewardType, int rewardValue)
    : index_(index),
      rareCount_(rareCount),
      rewardValue_(rewardValue),
      description_(std::move(description)),
      name_(std::move(name)),
      rewardType_(rewardType) {}

std::string AchievementData::getRareString() const {
    std::string stars;
    // Five stars come out for any count: 0 or less gives all hollow, 5 or more all filled.
    for (int k = 0; k < 5; ++k) {
        stars += rareCount_ > k ? "\u2605" : "\u2606";
    }
    return stars;
}
