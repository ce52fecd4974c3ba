#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ContentSources.h"

// An ingredient as the planner needs it.
struct PlannedItem {
    int id = 0;
    int type = 1;  // 1 flour .. 5 spice, as in the table
    int level = -1;
    int price = 0;
    std::string role;  // farm, locked, form, by, ex
    Texts name;
    std::string kana;
};

// A recipe book and the recipes it lists.
struct PlannedBook {
    int id = 0;
    int method = 0;
    int theme = 0;
    int branch = 0;  // 0: no branch book
    bool debt = false;
    std::vector<int> products;  // product ids, ascending
};

// A product (recipe) with everything the tables and texts need.
struct PlannedProduct {
    int id = 0;
    std::vector<int> items;      // ascending ids
    std::vector<int> nameOrder;  // the theme ingredient first
    int method = 0;
    int book = 0;
    int byproduct = -1;
    int itemForm = -1;
    int price = 0;
    std::vector<std::pair<int, int>> categories;
};

// Lays out the books and draws the 1,176 recipes from content/products.json and books.json.
// The draw uses a fixed seed and a generator whose sequence the standard fixes, so the plan is
// the same on every machine.
class ProductPlanner {
public:
    explicit ProductPlanner(const ContentSources& sources) : sources_(sources) {}

    // Builds the plan; false with a reason in error() when the sources cannot give one.
    bool plan();
    const std::string& error() const { return error_; }

    const std::vector<PlannedItem>& items() const { return items_; }  // index id - 1
    const std::vector<PlannedBook>& books() const { return books_; }  // index id - 1
    const std::vector<PlannedProduct>& products() const { return products_; }  // index id - 1
    const PlannedItem& item(int id) const { return items_[id - 1]; }

private:
    bool loadItems();
    bool loadBooks();
    bool drawRecipes();
    void assignIds();
    void finishProducts();
    static std::string recipeKey(const std::vector<int>& items, int method);

    const ContentSources& sources_;
    std::string error_;
    std::vector<PlannedItem> items_;
    std::vector<PlannedBook> books_;
    std::vector<PlannedProduct> products_;
    std::vector<std::vector<PlannedProduct>> recipesByBook_;
};
