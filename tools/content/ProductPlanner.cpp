/*
 * Turns the content sources into the plan of books and products: items and books are loaded, each
 * book is given its number of recipes, and the products are then numbered, priced and put into
 * categories. plan() runs the stages in a fixed order, since each reads what earlier ones left in
 * items_, books_, recipesByBook_ and products_. Recipes are gathered by book first and only then
 * flattened into products_, where the product with id n ends up at index n - 1. A load or draw
 * that cannot go on writes error_ and returns false.
 */
#include "ProductPlanner.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

namespace {
const int kProductCount = 1176;
const int kBookCount = 154;
const int kSubCategoryTotals[5] = {14, 11, 10, 9, 13};

std::vector<int> intList(const rapidjson::Value& value) {
    std::vector<int> out;
    if (value.IsArray())
        for (const auto& v : value.GetArray())
            if (v.IsInt()) out.push_back(v.GetInt());
    return out;
}
}  // namespace

// The ids must already be ascending, as {17, 5} and {5, 17} would give different keys. Method 2
// with items 5 and 17 gives "2 5 17"; the same ingredients may appear again under another method.
std::string ProductPlanner::recipeKey(const std::vector<int>& items, int method) {
    std::string key = std::to_string(method);
    for (int id : items) key += " " + std::to_string(id);
    return key;
}

// Call it once per planner. The loaders append without clearing, so on a second call the first
// item would need id 138 and loadItems would fail.
bool ProductPlanner::plan() {
    if (!loadItems() || !loadBooks() || !drawRecipes()) return false;
    assignIds();
    if (static_cast<int>(products_.size()) != kProductCount) {
        error_ = "perMethod must add up to 1176 products, not " + std::to_string(products_.size());
        return false;
    }
    finishProducts();
    return true;
}

bool ProductPlanner::loadItems() {
    const auto& list = sources_.get("items", "items");
    if (!list.IsArray() || list.Size() != 137) {
        error_ = "items.json must list 137 items";
        return false;
    }
    for (const auto& row : list.GetArray()) {
        PlannedItem item;
        item.id = intOf(row, "id", 0);
        item.type = intOf(row, "type", 1);
        item.level = intOf(row, "level", -1);
        item.price = intOf(row, "price", 0);
        item.role = memberOf(row, "role").IsString() ? memberOf(row, "role").GetString() : "farm";
        item.name = textsFrom(memberOf(row, "name"));
        item.kana = memberOf(row, "kana").IsString() ? memberOf(row, "kana").GetString() : "";
        // item(id) reads items_[id - 1], so a gap or a swapped row would hand back the wrong
        // ingredient.
        if (item.id != static_cast<int>(items_.size()) + 1) {
            error_ = "items.json: ids must run 1-137 in order";
            return false;
        }
        items_.push_back(item);
    }
    return true;
}

bool ProductPlanner::loadBooks() {
    const auto& list = sources_.get("books", "books");
    if (!list.IsArray() || list.Size() != kBookCount) {
        error_ = "books.json must list 154 books";
        return false;
    }
    for (const auto& row : list.GetArray()) {
        PlannedBook book;
        book.id = static_cast<int>(books_.size()) + 1;
        book.method = intOf(row, "method", 0);
        book.theme = intOf(row, "theme", 1);
        book.branch = intOf(row, "branch", 0);
        book.debt = intOf(row, "debt", 0) == 1;
        if (book.method < 0 || book.method > 6 || book.theme < 1 || book.theme > 137) {
            error_ = "books.json: book " + std::to_string(book.id) + " has a bad method or theme";
            return false;
        }
        books_.push_back(book);
    }
    return true;
}

bool ProductPlanner::drawRecipes() {
    const auto& perMethod = intList(sources_.get("products", "perMethod"));
    if (perMethod.size() != 7) {
        error_ = "products.json: perMethod needs seven counts";
        return false;
    }
    std::vector<int> bookSize(kBookCount, 0);
    for (int m = 0; m < 7; ++m) {
        std::vector<int> ids;
        for (const auto& b : books_)
            if (b.method == m) ids.push_back(b.id);
        if (ids.empty()) {
            error_ = "books.json: no book of method " + std::to_string(m);
            return false;
        }
        const int n = static_cast<int>(ids.size());
        // The remainder goes to the method's first books, one each: 10 products over 4 books give
        // 3, 3, 2 and 2.
        for (int i = 0; i < n; ++i) bookSize[ids[i] - 1] = perMethod[m] / n + (i < perMethod[m] % n ? 1 : 0);
    }

    recipesByBook_.assign(kBookCount, {});
    std::set<std::string> used;
    // Sorts its own copy of the recipe, so the key and p.items share one order. It tests neither
    // for duplicates nor for room in the book.
    auto place = [&](int book, std::vector<int> recipe, int method, int itemForm, int fixedId) {
        std::sort(recipe.begin(), recipe.end());
        PlannedProduct p;
        p.items = recipe;
        p.method = method;
        p.book = book;
        p.itemForm = itemForm;
        p.id = fixedId;
        used.insert(recipeKey(recipe, method));
        recipesByBook_[book - 1].push_back(p);
    };
    // Pinned recipes, then forms, go in before the draw, so that their keys block repeats and they
    // count towards bookSize.
    for (const auto& pin : sources_.get("products", "pinned").GetArray())
        place(intOf(pin, "book", 1), intList(memberOf(pin, "recipe")), intOf(pin, "method", 0), -1, intOf(pin, "id", 0));
    for (const auto& form : sources_.get("products", "forms").GetArray()) {
        const auto recipe = intList(memberOf(form, "recipe"));
        const int method = intOf(form, "method", 0);
        int book = 0;
        for (const auto& b : books_)
            if (b.method == method && std::find(recipe.begin(), recipe.end(), b.theme) != recipe.end()) {
                book = b.id;
                break;
            }
        if (book == 0) {
            error_ = "products.json: no book of its method holds the form of item " + std::to_string(intOf(form, "item", 0));
            return false;
        }
        place(book, recipe, method, intOf(form, "item", -1), 0);
    }

    const auto& tiers = sources_.get("products", "tiers");
    // All books share this generator, so an added, removed or reordered draw changes what later
    // books get. Raw output is reduced with % below; a standard distribution could give other
    // numbers on another library.
    std::mt19937 random(static_cast<uint32_t>(sources_.get("products", "seed").GetInt()));
    for (const auto& book : books_) {
        const int tierCount = static_cast<int>(tiers.Size());
        // Splits the 154 books into five bands by id: books 1-31 give 0, book 32 gives 155 / 154 =
        // 1 and book 154 gives 4. With fewer than five tiers the later bands share the last one.
        const auto& tier = tiers[std::min(tierCount - 1, (book.id - 1) * 5 / kBookCount)];
        const int partnerLevel = intOf(tier, "partnerLevel", 3);
        const bool forms = memberOf(tier, "forms").IsTrue();
        const bool byproducts = memberOf(tier, "byproducts").IsTrue();
        std::vector<int> pool;
        for (const auto& item : items_) {
            if (item.id == book.theme) continue;
            const bool farm = item.role == "farm" && item.level >= 1 && item.level <= partnerLevel;
            if (farm || (forms && item.role == "form") || (byproducts && item.role == "by")) pool.push_back(item.id);
        }
        auto& recipes = recipesByBook_[book.id - 1];
        // The theme alone is tried first. insert() reports false when a pinned, form or earlier
        // book's recipe already has that key, and the book then goes straight to the draw.
        if (used.insert(recipeKey({book.theme}, book.method)).second && static_cast<int>(recipes.size()) < bookSize[book.id - 1])
            place(book.id, {book.theme}, book.method, -1, 0);
        int attempts = 0;
        while (static_cast<int>(recipes.size()) < bookSize[book.id - 1]) {
            // With fewer than two items in the pool, the inner loop could search forever for a
            // second partner. The attempt limit covers the whole book and also counts rejected
            // duplicates.
            if (++attempts > 100000 || pool.size() < 2) {
                error_ = "cannot draw enough recipes for book " + std::to_string(book.id);
                return false;
            }
            std::vector<int> recipe{book.theme};
            const int partners = 1 + static_cast<int>(random() % 2);
            while (static_cast<int>(recipe.size()) < partners + 1) {
                const int pick = pool[random() % pool.size()];
                if (std::find(recipe.begin(), recipe.end(), pick) == recipe.end()) recipe.push_back(pick);
            }
            std::sort(recipe.begin(), recipe.end());
            if (used.count(recipeKey(recipe, book.method))) continue;
            place(book.id, recipe, book.method, -1, 0);
        }
        if (static_cast<int>(recipes.size()) != bookSize[book.id - 1]) {
            error_ = "book " + std::to_string(book.id) + " has more fixed recipes than its size";
            return false;
        }
    }
    return true;
}

void ProductPlanner::assignIds() {
    // Sequential ids in book order; a pinned recipe then trades ids with the one holding its id.
    products_.clear();
    // Runs parallel to products_ until the sort below. It keeps the pinned ids, because each
    // copy's own id is overwritten with its position.
    std::vector<int> fixedIds;
    for (const auto& recipes : recipesByBook_)
        for (const auto& p : recipes) {
            fixedIds.push_back(p.id);
            products_.push_back(p);
            products_.back().id = static_cast<int>(products_.size());
        }
    for (size_t i = 0; i < products_.size(); ++i) {
        const int target = fixedIds[i];
        // Id 0 marks an unpinned recipe and is skipped, as is a target beyond the list. If the
        // product holding 5 is pinned to 2, the holder of 2 takes 5, so ids stay unique and
        // without gaps.
        if (target < 1 || target > static_cast<int>(products_.size()) || products_[i].id == target) continue;
        for (auto& other : products_)
            if (other.id == target) {
                other.id = products_[i].id;
                break;
            }
        products_[i].id = target;
    }
    // Products are looked up at index id - 1, so the trades must be followed by this sort.
    std::sort(products_.begin(), products_.end(), [](const PlannedProduct& a, const PlannedProduct& b) { return a.id < b.id; });
    for (auto& book : books_) book.products.clear();
    for (const auto& p : products_) books_[p.book - 1].products.push_back(p.id);
    for (auto& book : books_) std::sort(book.products.begin(), book.products.end());
}

void ProductPlanner::finishProducts() {
    const auto& methods = sources_.get("methods", "methods");
    const auto& byproducts = sources_.get("products", "byproduct");
    const int every = std::max(1, sources_.get("products", "byproductEvery").GetInt());
    const int perIngredient = sources_.get("products", "perIngredient").GetInt();
    int multiCount = 0;
    for (auto& p : products_) {
        const auto& book = books_[p.book - 1];
        p.nameOrder.clear();
        p.nameOrder.push_back(book.theme);
        for (int id : p.items)
            if (id != book.theme) p.nameOrder.push_back(id);
        const auto& method = methods[p.method];
        if (p.itemForm != -1) {
            p.price = 0;
        } else {
            double cost = 0;
            for (int id : p.items) cost += item(id).price;
            const double raw = cost * memberOf(method, "factor").GetDouble() + perIngredient * static_cast<double>(p.items.size());
            // Rounds to the nearest multiple of 5: 123 / 5 = 24.6 becomes 25, so the price is 125.
            p.price = static_cast<int>(std::lround(raw / 5.0)) * 5;
            // The counter advances only for recipes of two or more ingredients that make no item.
            // When the byproduct is already an ingredient, the turn is used up and the product
            // keeps -1.
            if (p.items.size() >= 2 && ++multiCount % every == 0) {
                const auto& by = memberOf(byproducts, std::to_string(item(p.nameOrder[0]).type));
                if (by.IsInt() && std::find(p.items.begin(), p.items.end(), by.GetInt()) == p.items.end()) p.byproduct = by.GetInt();
            }
        }
        const int main = intOf(method, "category", 1);
        // Gives a sub-category from 1 to the total of the main one, which must be 1-5. Theme type
        // 2, three ingredients, book 20 and main 2 give (3 + 2 + 20) % 11 = 3, hence 4.
        const int sub = 1 + ((item(book.theme).type - 1) * 3 + static_cast<int>(p.items.size()) - 1 + book.id) % kSubCategoryTotals[main - 1];
        p.categories = {{main, sub}};
    }
}
