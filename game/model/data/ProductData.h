#pragma once
#include <string>
#include <utility>
#include <vector>

#include "model/managers/GameConstant.h"

// One row of PRODUCT_DATA: a product, which is also its recipe, with its texts in the
// language current when it was built.
class ProductData {
public:
    // In English the search text's ASCII capitals are lowered here, so the search ignores
    // their case.
    ProductData(int index, int itemId, std::string name, std::string description,
                std::string recipeHint, std::vector<int> recipeItemIdList, int cookMethodType,
                int byproductItemId, int price, std::vector<std::pair<int, int>> categoryPairList,
                std::string searchText);

    // The product id, 1-1176.
    int getIndex() const { return index_; }
    // The ingredient form of the product (always added when it is made); -1 none.
    int getItemId() const { return itemId_; }
    // The item that making the product may add as a by-product; -1 none.
    int getByproductItemId() const { return byproductItemId_; }
    // Base sale price in coins; 0: never put on sale.
    int getPrice() const { return price_; }
    std::string getName() const { return name_; }
    std::string getDescription() const { return description_; }
    std::string getRecipeHint() const { return recipeHint_; }
    // The text the produce list search looks in.
    std::string getSearchText() const { return searchText_; }
    GameConstant::CookMethodType getCookMethodType() const {
        return static_cast<GameConstant::CookMethodType>(cookMethodType_);
    }
    // The recipe's ingredient ids in recipe order; an ingredient needed twice is listed twice.
    std::vector<int> getRecipeItemIdList() const { return recipeItemIdList_; }
    // The (main category, sub-category) pairs.
    std::vector<std::pair<int, int>> getCategoryPairList() const { return categoryPairList_; }

    // Whether the recipe uses the item.
    bool hasRecipeItem(int itemId) const;
    // Whether some category pair has that main category.
    bool hasCategory(int main) const;
    // Whether some category pair equals (main, sub).
    bool hasCategory(int main, int sub) const;
    // The produce list search: an empty query matches; otherwise the query must occur in the
    // search text (in English regardless of the case of ASCII letters).
    bool hasTxt(std::string query) const;

    // Lowers the ASCII capitals A-Z and leaves every other byte alone.
    static std::string lowerAscii(std::string text);

private:
    int index_;
    int itemId_;
    int byproductItemId_;
    int price_;
    std::string description_;
    std::string name_;
    std::string recipeHint_;
    std::string searchText_;
    int cookMethodType_;
    std::vector<int> recipeItemIdList_;
    std::vector<std::pair<int, int>> categoryPairList_;
};
