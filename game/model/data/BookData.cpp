/*
 * Stores one book row as given, checking neither prices nor ids.
 */
#include "model/data/BookData.h"

#include <utility>

// The strings and lists arrive by value and are moved into the members. The appear type stays a
// plain int until getBookAppearType casts it.
BookData::BookData(int index, std::string name, std::string description,
                   std::vector<int> productIdList, int appearType,
                   std::vector<int> appearIndexList, int imageProductId, int price,
                   int priceDiscount, bool showDebtDone)
    : index_(index),
      imageProductId_(imageProductId),
      price_(price),
      priceDiscount_(priceDiscount),
      showDebtDone_(showDebtDone),
      description_(std::move(description)),
      name_(std::move(name)),
      appearType_(appearType),
      appearIndexList_(std::move(appearIndexList)),
      productIdList_(std::move(productIdList)) {}
