/*
 * Counts progress toward one mission's conditions and decides when it is complete. addCount takes
 * a product, works out for each condition whether it counts, and raises the counter at the same
 * position; isCompleted later compares counters with targets. Item types and the product catalogue
 * come from static lookups shared by all missions, so setGameLookups has to run before the
 * one-argument addCount can judge conditions that need them. Counters follow the condition order
 * of the master record, in memory and in saves.
 */
#include "model/objects/Mission.h"

#include "engine/base/Log.h"
#include "model/data/BookData.h"
#include "model/data/MissionConditionData.h"
#include "model/data/MissionData.h"
#include "model/data/ProductData.h"
#include "model/managers/ProductManager.h"
#include "model/objects/Book.h"
#include "model/objects/Product.h"
#include "model/objects/RecordText.h"

namespace {
const int CONDITION_TYPE_NEW_RECIPE = 9;

Mission::ItemTypeLookup& gameItemType() {
    static Mission::ItemTypeLookup lookup;
    return lookup;
}
ProductManager* gameProducts = nullptr;

bool hasItemOfType(ProductData* product, int itemType, const Mission::ItemTypeLookup& typeOf) {
    // Calling an empty std::function throws std::bad_function_call, so without a lookup no item
    // type matches.
    if (!typeOf) {
        return false;
    }
    for (int itemId : product->getRecipeItemIdList()) {
        if (typeOf(itemId) == itemType) {
            return true;
        }
    }
    return false;
}

bool hasCategory(ProductData* product, int main, int sub) {
    for (const auto& pair : product->getCategoryPairList()) {
        // A sub of -1 accepts any second value: main 2 with sub -1 matches both (2,1) and (2,7).
        if (pair.first == main && (sub == -1 || pair.second == sub)) {
            return true;
        }
    }
    return false;
}
}  // namespace

Mission::Mission(MissionData* data)
    : data_(data), counts_(data->getConditionDataList().size(), 0) {}

bool Mission::isCompleted() {
    if (hasReceivedReward_ || completedMark_) {
        return true;
    }
    std::vector<MissionConditionData*> conditions = data_->getConditionDataList();
    for (size_t i = 0; i < conditions.size(); ++i) {
        int count = i < counts_.size() ? counts_[i] : 0;
        if (count < conditions[i]->getValue(1)) {
            return false;
        }
    }
    completedMark_ = true;
    return true;
}

// Judges one product against one condition without touching a counter; how v is read depends on
// type. Lists that are too short are rejected before they are indexed, and v[1] is skipped because
// isCompleted reads value 1 as the target.
bool Mission::conditionCounts(int type, const std::vector<int>& v, Product* product,
                              const ItemTypeLookup& items, ProductManager* products) const {
    ProductData* data = product->getProductData();
    switch (type) {
        case 0:
            return !v.empty() && data->getIndex() == v[0];
        case 1:
            return !v.empty() && product->getBook() != nullptr &&
                   product->getBook()->getBookData()->getIndex() == v[0];
        case 2:
            return !v.empty() && data->hasRecipeItem(v[0]);
        case 3:
            // With values {0, 3, 12, 14} the loop tests items 12 and 14, and one of them in the
            // recipe is enough.
            for (size_t k = 2; k < v.size(); ++k) {
                if (data->hasRecipeItem(v[k])) {
                    return true;
                }
            }
            return false;
        case 4:
            return v.size() >= 3 && static_cast<int>(data->getCookMethodType()) == v[2] &&
                   (v[0] == -1 || hasItemOfType(data, v[0], items));
        case 5:
            return v.size() >= 3 && hasCategory(data, v[0], v[2]);
        case 6:
            for (size_t k = 2; k < v.size(); ++k) {
                if (data->getIndex() == v[k]) {
                    return true;
                }
            }
            return false;
        case 7:
            return !v.empty() && hasItemOfType(data, v[0], items);
        case 8: {
            if (v.empty()) {
                return false;
            }
            if (static_cast<int>(data->getCookMethodType()) == v[0] && data->getPrice() > 0) {
                return true;
            }
            if (products == nullptr) {
                return false;
            }
            // The product also counts when its recipe contains the item id of some catalogue
            // product with this cook method. An item id of -1 is passed over, and only direct
            // ingredients are looked at.
            for (Product* other : products->getProductList()) {
                ProductData* otherData = other->getProductData();
                if (static_cast<int>(otherData->getCookMethodType()) == v[0] &&
                    otherData->getItemId() != -1 && data->hasRecipeItem(otherData->getItemId())) {
                    return true;
                }
            }
            return false;
        }
        default:
            return false;
    }
}

void Mission::setGameLookups(ItemTypeLookup itemType, ProductManager* products) {
    gameItemType() = std::move(itemType);
    gameProducts = products;
}

void Mission::addCount(Product* product) {
    addCount(product, gameItemType(), gameProducts);
}

void Mission::addCount(Product* product, const ItemTypeLookup& items, ProductManager* products) {
    if (product == nullptr) {
        return;
    }
    // The create count at the time of the call picks the branch: at 0 only type 9 conditions
    // advance, otherwise only the other types can. Raising the count before this call would
    // therefore make a new recipe count as an ordinary production.
    bool newRecipe = product->getCreateCount() == 0;
    std::vector<MissionConditionData*> conditions = data_->getConditionDataList();
    for (size_t i = 0; i < conditions.size() && i < counts_.size(); ++i) {
        int type = conditions[i]->getType();
        bool counts = newRecipe ? type == CONDITION_TYPE_NEW_RECIPE
                                : type != CONDITION_TYPE_NEW_RECIPE &&
                                      conditionCounts(type, conditions[i]->getValueList(),
                                                      product, items, products);
        if (counts) {
            ++counts_[i];
        }
    }
}

void Mission::setCountList(std::vector<int> counts) {
    size_t wanted = data_->getConditionDataList().size();
    if (counts.size() != wanted) {
        engine::log("Mission", "Mission::setCountList error!!!!!!!!!!");
        counts.resize(wanted, 0);
    }
    counts_ = counts;
}

std::string Mission::toString() const {
    return RecordText::join(
               {data_->getIndex(), hasRead_ ? 1 : 0, hasReceivedReward_ ? 1 : 0}, ",") +
           "," + RecordText::join(counts_, ",");
}

bool Mission::parse(const std::string& record) {
    std::vector<int> fields;
    if (!RecordText::toFieldsWithTailList(record, fields) || fields.size() < 3 ||
        fields[0] != data_->getIndex()) {
        return false;
    }
    hasRead_ = fields[1] == 1;
    hasReceivedReward_ = fields[2] == 1;
    // The size check above keeps begin() + 3 valid. From "7,1,0,2,3" this passes counters 2 and 3;
    // a record with exactly three fields passes an empty list, which setCountList fills up with
    // zeros.
    setCountList(std::vector<int>(fields.begin() + 3, fields.end()));
    return true;
}
