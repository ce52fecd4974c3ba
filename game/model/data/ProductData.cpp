/*
 * Keeps a product with its recipe and categories and answers the filters on them. The search works
 * in two halves: the constructor prepares the stored text, and hasTxt prepares the query the same
 * way before comparing. Both use lowerAscii, and only when the language is English.
 */
#include "model/data/ProductData.h"

#include <algorithm>
#include <utility>

#include "services/LocaleManager.h"

namespace {
const int LANGUAGE_ENGLISH = 0;

bool isEnglish() { return LocaleManager::getInstance()->getLanguage() == LANGUAGE_ENGLISH; }
}  // namespace

ProductData::ProductData(int index, int itemId, std::string name, std::string description,
                         std::string recipeHint, std::vector<int> recipeItemIdList,
                         int cookMethodType, int byproductItemId, int price,
                         std::vector<std::pair<int, int>> categoryPairList,
                         std::string searchText)
    : index_(index),
      itemId_(itemId),
      byproductItemId_(byproductItemId),
      price_(price),
      description_(std::move(description)),
      name_(std::move(name)),
      recipeHint_(std::move(recipeHint)),
      searchText_(std::move(searchText)),
      cookMethodType_(cookMethodType),
      recipeItemIdList_(std::move(recipeItemIdList)),
      categoryPairList_(std::move(categoryPairList)) {
    // Lowering the stored text once here leaves hasTxt only the query to lower on each call.
    if (isEnglish()) {
        searchText_ = lowerAscii(searchText_);
    }
}

bool ProductData::hasRecipeItem(int itemId) const {
    return std::find(recipeItemIdList_.begin(), recipeItemIdList_.end(), itemId) !=
           recipeItemIdList_.end();
}

bool ProductData::hasCategory(int main) const {
    for (const auto& pair : categoryPairList_) {
        if (pair.first == main) {
            return true;
        }
    }
    return false;
}

bool ProductData::hasCategory(int main, int sub) const {
    for (const auto& pair : categoryPairList_) {
        // Both numbers must match within one pair: with (1, 2) and (3, 4), asking for (1, 4) is
        // false.
        if (pair.first == main && pair.second == sub) {
            return true;
        }
    }
    return false;
}

bool ProductData::hasTxt(std::string query) const {
    if (isEnglish()) {
        query = lowerAscii(query);
    }
    if (query.empty()) {
        return true;
    }
    // A plain substring test, so "cake" also finds "cheesecake"; spaces in the query count too.
    return searchText_.find(query) != std::string::npos;
}

std::string ProductData::lowerAscii(std::string text) {
    for (char& c : text) {
        // Bytes of multi-byte UTF-8 characters lie outside A-Z, so they pass through unharmed and
        // the text keeps its length.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}
