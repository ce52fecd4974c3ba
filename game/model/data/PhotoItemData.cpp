/*
 * Stores the columns of a photo item and looks its name up by nameIndex_, not by index_.
 */
#include "model/data/PhotoItemData.h"

#include "services/LocaleManager.h"

// orderIndex comes before imageIndex here; all six are ints, so a swapped call still compiles.
PhotoItemData::PhotoItemData(int photoItemType, int index, int orderIndex, int imageIndex,
                             int price, int nameIndex)
    : photoItemType_(photoItemType),
      index_(index),
      imageIndex_(imageIndex),
      orderIndex_(orderIndex),
      price_(price),
      nameIndex_(nameIndex) {}

std::string PhotoItemData::getName() const {
    return LocaleManager::getInstance()->getString("PHOTO_ITEM_INFORM", {nameIndex_}, "");
}
