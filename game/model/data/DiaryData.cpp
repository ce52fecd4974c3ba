/*
 * Stores one diary row, moving in its texts and condition list and keeping the condition type as a
 * plain int.
 */
#include "model/data/DiaryData.h"

#include <utility>

DiaryData::DiaryData(int index, std::string name, std::string description, int conditionType,
                     std::vector<int> conditionIndexList)
    : index_(index),
      conditionIndexList_(std::move(conditionIndexList)),
      description_(std::move(description)),
      name_(std::move(name)),
      conditionType_(conditionType) {}
