/*
 * Stores the columns of one tool unchanged, moving the texts in.
 */
#include "model/data/ToolData.h"

#include <utility>

// price and priceDiscount are neighbouring ints, as are the last three parameters, so the compiler
// will not notice a wrong order.
ToolData::ToolData(int index, int orderIndex, std::string name, std::string description,
                   int conditionIndex, std::string memo, int price, int priceDiscount,
                   int toolType, int targetIndex, int targetLevel)
    : index_(index),
      conditionIndex_(conditionIndex),
      orderIndex_(orderIndex),
      price_(price),
      priceDiscount_(priceDiscount),
      targetIndex_(targetIndex),
      targetLevel_(targetLevel),
      toolType_(toolType),
      description_(std::move(description)),
      memo_(std::move(memo)),
      name_(std::move(name)) {}
