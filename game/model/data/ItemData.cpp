/*
 * Stores one ingredient row and looks up its harvest weight by farm level.
 */
#include "model/data/ItemData.h"

#include <utility>

ItemData::ItemData(int index, std::string name, std::string description, std::string hint,
                   int itemType, int level, int price, float probability1, float probability2,
                   float probability3, int priceDiscount, int requiredStampCard, bool locked)
    : locked_(locked),
      index_(index),
      level_(level),
      price_(price),
      priceDiscount_(priceDiscount),
      requiredStampCard_(requiredStampCard),
      probability_{probability1, probability2, probability3},
      description_(std::move(description)),
      hint_(std::move(hint)),
      name_(std::move(name)),
      itemType_(itemType) {}

// Levels count from 1 but the array from 0, so level 3 reads probability_[2]. Level 0, 4 or -1
// gets 0 instead of reading outside the array.
float ItemData::getProbability(int level) const {
    if (level < 1 || level > 3) {
        return 0.0f;
    }
    return probability_[level - 1];
}
