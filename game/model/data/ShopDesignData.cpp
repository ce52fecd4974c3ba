/*
 * Stores one shop design's columns; its name and description are fixed at construction, while the
 * group name is looked up on each call.
 */
#include "model/data/ShopDesignData.h"

#include <utility>

#include "services/LocaleManager.h"

ShopDesignData::ShopDesignData(int index, std::string name, std::string description, int type,
                               int itemType, int price, bool isDefault, bool isRemovable,
                               std::string imageName)
    : index_(index),
      price_(price),
      description_(std::move(description)),
      imageName_(std::move(imageName)),
      name_(std::move(name)),
      isDefault_(isDefault),
      isRemovable_(isRemovable),
      itemType_(itemType),
      type_(type) {}

std::string ShopDesignData::getTypeName() const {
    // The raw type number is the row, so designs of one type share a name.
    return LocaleManager::getInstance()->getString("GAME_TXT_SHOP_DESIGN_TYPE_NAME", {type_}, "");
}
