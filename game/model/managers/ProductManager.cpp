/*
 * Holds the product catalogue, answers questions about cooked and bought recipes, and prepares the
 * filtered and sorted list for producing. Products are built from master data in id order, then
 * stored progress and list settings are applied. The list is made in two stages:
 * refreshProductSortingList caches what depends on categories, method, ingredients and sorting,
 * while getProductSortList applies the book, producible and text filters on each call. Setters
 * raise needRefreshSorting_ when the cache is out of date, and separate dirty flags tell saveData
 * whether products or settings need writing.
 */
#include "model/managers/ProductManager.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/scene/SpriteFrameCache.h"
#include "model/data/MasterDataFile.h"
#include "services/LocaleManager.h"
#include "model/data/ProductData.h"
#include "model/objects/Book.h"
#include "model/objects/Product.h"
#include "model/data/StoredRecordList.h"
#include "model/objects/RecordText.h"
#include "services/DataManager.h"

namespace {
const char* const TAG = "ProductManager";
const char* const KEY_PRODUCT_DATA = "KEY_PRODUCT_DATA";
const char* const KEY_PRODUCT_SORT_TYPE = "KEY_PRODUCT_SORT_TYPE";
const char* const KEY_PRODUCT_SORT_IS_ASCENDING = "KEY_PRODUCT_SORT_IS_ASCENDING";
const char* const KEY_PRODUCT_IS_SHOWN_CAN_PRODUCE_ONLY = "KEY_PRODUCT_IS_SHOWN_CAN_PRODUCE_ONLY";
const char* const KEY_PRODUCT_SORT_METHOD = "KEY_PRODUCT_SORT_METHOD";
const char* const KEY_PRODUCT_SORT_ITEM = "KEY_PRODUCT_SORT_ITEM";
const char* const KEY_PRODUCT_SORT_MAIN_CATEGORY = "KEY_PRODUCT_SORT_MAIN_CATEGORY";
const char* const KEY_PRODUCT_SORT_CATEGORY = "KEY_PRODUCT_SORT_CATEGORY";

const int PRODUCTS_PER_SHEET = 35;
const int LANGUAGE_JAPANESE = 10;

// An unknown main category has 0 subcategories. Callers rely on this: the test subCategory <= 0
// then fails for every subcategory from 1 up, before the main category is used as an index.
int subCategoryCount(int mainCategory) {
    return mainCategory >= 1 && mainCategory <= ProductManager::MAIN_CATEGORY_COUNT
               ? GameConstant::GAME_PRODUCT_CATEGORY_SUB_TOTAL_ARRAY[mainCategory - 1]
               : 0;
}

std::vector<int> toFlagList(const std::vector<bool>& flags) {
    std::vector<int> values;
    for (bool flag : flags) {
        values.push_back(flag ? 1 : 0);
    }
    return values;
}

// Entry k of the stored text sets flag k; flags without an entry, and entries that are no
// number, keep their value.
void applyFlagList(const std::string& key, const std::string& text, char delimiter,
                   std::vector<bool>& flags) {
    std::vector<std::string> pieces = RecordText::split(text, delimiter);
    for (size_t k = 0; k < pieces.size() && k < flags.size(); ++k) {
        int value = 0;
        if (RecordText::toInt(pieces[k], value)) {
            // Only 1 switches a flag on; any other number switches it off. With four flags all on,
            // the text "1;0;x" leaves them on, off, on, on.
            flags[k] = value == 1;
        } else {
            engine::log(TAG, "%s: damaged entry %zu ignored", key.c_str(), k);
        }
    }
}
}  // namespace

ProductManager::ProductManager() {
    MasterDataFile file;
    init(file);
}

ProductManager::ProductManager(MasterDataFile& file) {
    init(file);
}

// The steps build on each other. The filters need their full size before loadData, because stored
// entries beyond the size are ignored, and categoryLists_ needs its slots before loadDataFromJson
// files products into them. Every filter starts switched on.
void ProductManager::init(MasterDataFile& file) {
    methodFilter_.assign(GameConstant::COOK_METHOD_TYPE_COUNT, true);
    itemFilter_.assign(ITEM_COUNT, true);
    mainCategoryFilter_.assign(MAIN_CATEGORY_COUNT, true);
    for (int m = 1; m <= MAIN_CATEGORY_COUNT; ++m) {
        subCategoryFilter_.emplace_back(subCategoryCount(m), true);
    }
    categoryLists_.assign(MAIN_CATEGORY_COUNT, std::vector<std::vector<Product*>>());
    for (int m = 1; m <= MAIN_CATEGORY_COUNT; ++m) {
        categoryLists_[m - 1].resize(subCategoryCount(m));
    }
    loadDataFromJson(file);
    loadData();
    // loadData changes cooked states and filters without raising needRefreshSorting_, so the list
    // is built here explicitly, after both are in place.
    refreshProductSortingList();
}

ProductManager::~ProductManager() = default;

// Records are collected in a local list and kept only if the file is still valid at the end, so a
// damaged table gives an empty catalogue instead of a partial one.
void ProductManager::loadDataFromJson(MasterDataFile& file) {
    MasterDataTable table = file.getTable("PRODUCT_DATA", PRODUCT_COUNT);
    LocaleManager* locale = LocaleManager::getInstance();
    bool japanese = locale->getLanguage() == LANGUAGE_JAPANESE;
    std::vector<std::unique_ptr<ProductData>> records;
    for (int i = 0; i < table.getRowCount(); ++i) {
        MasterDataRow row = table.getRow(i);
        // Texts are found by row position i, not by product id, so the locale table has to list
        // the products in the same order as PRODUCT_DATA.
        std::string name = locale->getString("PRODUCT_INFORM", {i, 0}, "");
        std::vector<std::pair<int, int>> pairs;
        for (const std::vector<int>& pair : row.getIntLists(6)) {
            if (pair.size() < 2) {
                file.fail("PRODUCT_DATA row " + std::to_string(i) +
                          " column 6: a category pair needs two ints");
                // Leaves only the pair loop. The remaining rows are still read, but the failed
                // file makes the check after the loop discard them all.
                break;
            }
            pairs.emplace_back(pair[0], pair[1]);
        }
        records.push_back(std::make_unique<ProductData>(
            row.getId(), row.getInt(5), name, locale->getString("PRODUCT_INFORM", {i, 1}, ""),
            locale->getString("PRODUCT_INFORM", {i, 2}, ""), row.getIntList(1), row.getInt(2),
            row.getInt(3), row.getInt(4), pairs,
            japanese ? locale->getString("PRODUCT_INFORM", {i, 3}, "") : name));
    }
    if (!file.isValid()) {
        return;
    }
    records_ = std::move(records);
    for (const auto& record : records_) {
        products_.push_back(std::make_unique<Product>(record.get()));
        for (const auto& pair : record->getCategoryPairList()) {
            // An unknown category is logged and passed over without failing the file. The product
            // stays reachable by id, but with no valid pair at all it can never enter the sorted
            // list.
            if (pair.first < 1 || pair.first > MAIN_CATEGORY_COUNT || pair.second < 1 ||
                pair.second > subCategoryCount(pair.first)) {
                engine::log(TAG, "product %d: category %d-%d unknown", record->getIndex(),
                            pair.first, pair.second);
                continue;
            }
            // Pair 2-3 goes to categoryLists_[1][2]. A product with several pairs stands in
            // several lists. The pointers stay valid while products_ grows, because the vector
            // moves the owners and not the products.
            categoryLists_[pair.first - 1][pair.second - 1].push_back(products_.back().get());
        }
    }
}

Product* ProductManager::getProduct(int id) const {
    if (id < 1 || id > static_cast<int>(products_.size())) {
        return nullptr;
    }
    // The lookup is by position: product 1 must be the first row, product 2 the second. Saved
    // records and the sorting depend on the same numbering.
    return products_[id - 1].get();
}

// Makes a comparable key from the method followed by the item ids: method 2 with items 5 and 9
// gives "2 5 9". The spaces keep items 1, 12 apart from 11, 2. The order of the ids counts, so 9,
// 5 gives another key.
std::string ProductManager::getProductRecipeString(const std::vector<int>& itemIds,
                                                   GameConstant::CookMethodType method) {
    std::string key = std::to_string(static_cast<int>(method));
    for (int id : itemIds) {
        key += " " + std::to_string(id);
    }
    return key;
}

int ProductManager::getProductIndex(const std::vector<int>& itemIds,
                                    GameConstant::CookMethodType method) const {
    // The items must come in the order of the product's own recipe list, since whole keys are
    // compared. The first match wins, and -1 means that no product has this recipe.
    std::string wanted = getProductRecipeString(itemIds, method);
    for (const auto& product : products_) {
        ProductData* data = product->getProductData();
        if (getProductRecipeString(data->getRecipeItemIdList(), data->getCookMethodType()) ==
            wanted) {
            return data->getIndex();
        }
    }
    return -1;
}

void ProductManager::develop(int id) {
    Product* product = getProduct(id);
    if (product == nullptr) {
        engine::log(TAG, "develop: no product %d", id);
        return;
    }
    // Read before addCreateCount, which may change the answer. Only a product not cooked until now
    // can be new to the sorted list; for the others the cached list still holds.
    if (!product->hasCooked()) {
        needRefreshSorting_ = true;
    }
    // Adding 0 records the development without counting a made product; produce adds 1.
    product->addCreateCount(0);
    productsDirty_ = true;
}

int ProductManager::produce(int id) {
    Product* product = getProduct(id);
    if (product == nullptr) {
        engine::log(TAG, "produce: no product %d", id);
        return -1;
    }
    product->addCreateCount(1);
    productsDirty_ = true;
    int byproduct = product->getProductData()->getByproductItemId();
    if (byproduct == -1) {
        return -1;
    }
    // The lowest random bit gives the byproduct in about half the cases. A result of -1 can mean
    // an unknown product, a product without byproduct or a lost draw, and the caller cannot tell
    // them apart.
    return (std::rand() & 1) == 0 ? byproduct : -1;
}

int ProductManager::getDevelopedProductCount(GameConstant::CookMethodType method) const {
    int count = 0;
    for (const auto& product : products_) {
        if (product->hasCooked() && product->getProductData()->getCookMethodType() == method) {
            ++count;
        }
    }
    return count;
}

int ProductManager::getDevelopedProductCount(const std::vector<int>& itemIds) const {
    int count = 0;
    for (const auto& product : products_) {
        if (!product->hasCooked()) {
            continue;
        }
        for (int itemId : itemIds) {
            if (product->getProductData()->hasRecipeItem(itemId)) {
                ++count;
                // Stops at the first match so that a product counts once: with items 3 and 7 asked
                // for, a recipe using both adds 1, not 2. An empty item list gives 0.
                break;
            }
        }
    }
    return count;
}

int ProductManager::getFinishedRecipeCount() const {
    // The first list holds products cooked or bought, the second those bought but not cooked. The
    // second is contained in the first, so the unsigned subtraction cannot wrap, and what remains
    // is the number cooked: 8 listed with 3 unfinished gives 5.
    return static_cast<int>(getRecipeList(true, false).size() - getRecipeList(false, false).size());
}

// Looks for a counterexample, so a method without products, or an empty catalogue, counts as fully
// developed.
bool ProductManager::hasDevelopedAllProduct(GameConstant::CookMethodType method) const {
    for (const auto& product : products_) {
        if (product->getProductData()->getCookMethodType() == method && !product->hasCooked()) {
            return false;
        }
    }
    return true;
}

bool ProductManager::hasNewProduct() const {
    for (const auto& product : products_) {
        if (product->isNew()) {
            return true;
        }
    }
    return false;
}

// With all set, a product qualifies by being cooked or by having its book bought; otherwise it
// must be bought and still uncooked. A cooked product without a book is thus listed under all,
// unless onlySelected is set, which drops every product without a book.
std::vector<Product*> ProductManager::getRecipeList(bool all, bool onlySelected) const {
    std::vector<Product*> list;
    for (const auto& product : products_) {
        Book* book = product->getBook();
        if (onlySelected && (book == nullptr || !book->isSelected(GameConstant::BOOK_SELECT_TYPE_RECIPE))) {
            continue;
        }
        bool bought = book != nullptr && book->hasBought();
        if (all ? (product->hasCooked() || bought) : (bought && !product->hasCooked())) {
            list.push_back(product.get());
        }
    }
    return list;
}

std::vector<Product*> ProductManager::getAllRecipeList(bool onlySelected) const {
    return getRecipeList(true, onlySelected);
}

std::vector<Product*> ProductManager::getUnfinishRecipeList(bool onlySelected) const {
    return getRecipeList(false, onlySelected);
}

std::vector<Product*> ProductManager::getProductList() const {
    std::vector<Product*> list;
    for (const auto& product : products_) {
        list.push_back(product.get());
    }
    return list;
}

// Unlike the overload without arguments, this one lists cooked products only.
std::vector<Product*> ProductManager::getProductList(GameConstant::CookMethodType method) const {
    std::vector<Product*> list;
    for (const auto& product : products_) {
        if (product->hasCooked() && product->getProductData()->getCookMethodType() == method) {
            list.push_back(product.get());
        }
    }
    return list;
}

void ProductManager::setBook(int id, Book* book) {
    if (Product* product = getProduct(id)) {
        // Neither a dirty flag nor a refresh is needed: the link is not marked for saving, and the
        // book is looked at anew on each getProductSortList call.
        product->setBook(book);
    } else {
        engine::log(TAG, "setBook: no product %d", id);
    }
}

void ProductManager::setIsNew(int id, bool isNew) {
    if (Product* product = getProduct(id)) {
        product->setIsNew(isNew);
        productsDirty_ = true;
    }
}

// ---- Produce list settings --------------------------------------------------------------

bool ProductManager::isProductSelectedCookMethod(GameConstant::CookMethodType method) const {
    int index = static_cast<int>(method);
    // An index outside the filter reads as not selected, so a product with an unknown method drops
    // out of the sorted list. The item and category queries treat unknown numbers the same way.
    return index >= 0 && index < static_cast<int>(methodFilter_.size()) && methodFilter_[index];
}

bool ProductManager::isProductSelectedItem(int itemId) const {
    return itemId >= 1 && itemId <= ITEM_COUNT && itemFilter_[itemId - 1];
}

bool ProductManager::isProductSelectedCategoryTab(int mainCategory) const {
    return mainCategory >= 1 && mainCategory <= MAIN_CATEGORY_COUNT &&
           mainCategoryFilter_[mainCategory - 1];
}

bool ProductManager::isProductSelectedCategory(int mainCategory, int subCategory) const {
    // subCategoryCount also covers a bad main category: it returns 0 there, so the index into
    // subCategoryFilter_ is never reached.
    return subCategory >= 1 && subCategory <= subCategoryCount(mainCategory) &&
           subCategoryFilter_[mainCategory - 1][subCategory - 1];
}

// The rebuild is only requested here and happens on the next getProductSortList call, so several
// changes in a row cost one rebuild.
void ProductManager::markSettingsChanged() {
    needRefreshSorting_ = true;
    settingsDirty_ = true;
}

void ProductManager::setProductSortType(GameConstant::ProductSortType type) {
    // Setting the same value again triggers neither a rebuild nor a write; the other setters keep
    // to this too.
    if (type != sortType_) {
        sortType_ = type;
        markSettingsChanged();
    }
}

void ProductManager::setProductIsAscendingSort(bool ascending) {
    if (ascending != sortAscending_) {
        sortAscending_ = ascending;
        markSettingsChanged();
    }
}

void ProductManager::setProductIsSelectedCookMethod(GameConstant::CookMethodType method,
                                                    bool selected) {
    int index = static_cast<int>(method);
    if (index >= 0 && index < static_cast<int>(methodFilter_.size()) &&
        methodFilter_[index] != selected) {
        methodFilter_[index] = selected;
        markSettingsChanged();
    }
}

void ProductManager::setProductIsSelectedItem(int itemId, bool selected) {
    if (itemId >= 1 && itemId <= ITEM_COUNT && itemFilter_[itemId - 1] != selected) {
        itemFilter_[itemId - 1] = selected;
        markSettingsChanged();
    }
}

void ProductManager::setProductIsSelectedCategoryTab(int mainCategory, bool selected) {
    if (mainCategory >= 1 && mainCategory <= MAIN_CATEGORY_COUNT &&
        mainCategoryFilter_[mainCategory - 1] != selected) {
        mainCategoryFilter_[mainCategory - 1] = selected;
        markSettingsChanged();
    }
}

void ProductManager::setProductIsSelectedCategory(int mainCategory, int subCategory,
                                                  bool selected) {
    if (subCategory >= 1 && subCategory <= subCategoryCount(mainCategory) &&
        subCategoryFilter_[mainCategory - 1][subCategory - 1] != selected) {
        subCategoryFilter_[mainCategory - 1][subCategory - 1] = selected;
        markSettingsChanged();
    }
}

void ProductManager::setIsShownCanProduceOnly(bool shown) {
    if (shown != shownCanProduceOnly_) {
        shownCanProduceOnly_ = shown;
        // No rebuild is requested because this filter is applied on each getProductSortList call
        // and is not part of sortedList_.
        settingsDirty_ = true;
    }
}

// Works in two passes: the category lists first mark the candidates, then the catalogue is walked
// in id order to pick them up. Gathering straight from the category lists would repeat a product
// found in several categories and lose the id order.
void ProductManager::refreshProductSortingList() {
    sortedList_.clear();
    // Indexed by product id, which starts at 1, hence the extra slot; slot 0 stays unused.
    std::vector<bool> isCandidate(products_.size() + 1, false);
    for (int m = 1; m <= MAIN_CATEGORY_COUNT; ++m) {
        // A main category switched off hides all its subcategories, whatever their own flags say.
        // A product also filed under another, active category is still marked there.
        if (!mainCategoryFilter_[m - 1]) {
            continue;
        }
        for (int s = 1; s <= subCategoryCount(m); ++s) {
            if (!subCategoryFilter_[m - 1][s - 1]) {
                continue;
            }
            for (Product* product : categoryLists_[m - 1][s - 1]) {
                if (product->hasCooked()) {
                    isCandidate[product->getProductData()->getIndex()] = true;
                }
            }
        }
    }
    for (const auto& product : products_) {
        ProductData* data = product->getProductData();
        if (!isCandidate[data->getIndex()] || !isProductSelectedCookMethod(data->getCookMethodType())) {
            continue;
        }
        // One selected ingredient is enough: a recipe of items 3 and 8 stays when only 8 is
        // selected. A product with an empty recipe list is never shown.
        bool itemShown = false;
        for (int itemId : data->getRecipeItemIdList()) {
            itemShown = itemShown || isProductSelectedItem(itemId);
        }
        if (itemShown) {
            sortedList_.push_back(product.get());
        }
    }
    // The candidates are in id order; a stable sort keeps id order among equal prices in
    // both directions.
    if (sortType_ == GameConstant::PRODUCT_SORT_TYPE_PRICE) {
        bool ascending = sortAscending_;
        std::stable_sort(sortedList_.begin(), sortedList_.end(),
                         [ascending](Product* a, Product* b) {
                             int pa = a->getProductData()->getPrice();
                             int pb = b->getProductData()->getPrice();
                             // Both directions compare strictly, as std::stable_sort requires. For
                             // products 1, 2, 3 priced 200, 100, 200, ascending gives 2, 1, 3 and
                             // descending gives 1, 3, 2. Reversing the ascending result would give
                             // 3, 1, 2 and break the id order among equals.
                             return ascending ? pa < pb : pa > pb;
                         });
    } else if (!sortAscending_) {
        // Sorting by id needs no comparison, as the list is already in ascending id order. Ids are
        // unique, so a plain reversal is enough.
        std::reverse(sortedList_.begin(), sortedList_.end());
    }
}

// A product without a book is never selected, so it does not appear in the produce list even when
// it is cooked.
bool ProductManager::isSelectedForCook(Product* product) const {
    Book* book = product->getBook();
    return book != nullptr && book->isSelected(GameConstant::BOOK_SELECT_TYPE_COOK);
}

std::vector<Product*> ProductManager::getProductSortList(const std::string& searchText) {
    return getProductSortList(searchText, canProduce_);
}

std::vector<Product*> ProductManager::getProductSortList(
    const std::string& searchText, const std::function<bool(int productId)>& canProduce) {
    // The cached list is rebuilt only when a setter or a newly developed product asked for it.
    if (needRefreshSorting_) {
        refreshProductSortingList();
        needRefreshSorting_ = false;
    }
    std::vector<Product*> list;
    // These tests depend on things that can change without raising needRefreshSorting_, such as
    // the book selection, the answer of canProduce and the search text. They are therefore made on
    // every call, and the cached order is kept.
    for (Product* product : sortedList_) {
        ProductData* data = product->getProductData();
        if (!isSelectedForCook(product)) {
            continue;
        }
        // With this filter on and no canProduce function given, the result is empty. The function
        // is called only for products whose book is selected.
        if (shownCanProduceOnly_ && (!canProduce || !canProduce(data->getIndex()))) {
            continue;
        }
        if (!searchText.empty() && !data->hasTxt(searchText)) {
            continue;
        }
        list.push_back(product);
    }
    return list;
}

// ---- Product image sheets ---------------------------------------------------------------

std::vector<std::string> ProductManager::getSheetPlistFileList(int sheet) {
    const std::string base = "artworks/Game/plist/product_m/product_m_" + std::to_string(sheet);
    // These four sheets are split over two files, and both parts are returned: sheet 15 gives
    // product_m_15-1.plist and product_m_15-2.plist.
    if (sheet == 15 || sheet == 17 || sheet == 18 || sheet == 24) {
        return {base + "-1.plist", base + "-2.plist"};
    }
    return {base + ".plist"};
}

std::vector<std::string> ProductManager::getImagePlistFileList(int productId) {
    if (productId < 1 || productId > PRODUCT_COUNT) {
        return {};
    }
    // Rounds up, so ids 1 to 35 are on sheet 1 and id 36 gives (36 + 34) / 35 = 2. Products 350
    // and 455 are exceptions: the formula would give 10 and 13, but their images are on sheet 14.
    int sheet = (productId == 350 || productId == 455)
                    ? 14
                    : (productId + PRODUCTS_PER_SHEET - 1) / PRODUCTS_PER_SHEET;
    return getSheetPlistFileList(sheet);
}

void ProductManager::loadImagePlist(int productId) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    for (const std::string& file : getImagePlistFileList(productId)) {
        // Skips files that are already in the cache, so the call can be repeated for products that
        // share a sheet.
        if (!cache.isSpriteFramesWithFileLoaded(file)) {
            cache.addSpriteFramesWithFile(file);
        }
    }
}

void ProductManager::removeImagePlist() {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    // No record is kept of what loadImagePlist added, so every sheet is tried and the cache is
    // asked which files are loaded. That also removes product sheets loaded by other callers.
    for (int sheet = 1; sheet <= SHEET_COUNT; ++sheet) {
        for (const std::string& file : getSheetPlistFileList(sheet)) {
            if (cache.isSpriteFramesWithFileLoaded(file)) {
                cache.removeSpriteFramesFromFile(file);
            }
        }
    }
}

// ---- Saving and loading -----------------------------------------------------------------

void ProductManager::saveData() {
    // Products and settings are written independently. A single changed product rewrites the
    // records of the whole catalogue, since they share one key.
    if (productsDirty_) {
        std::vector<std::string> records;
        records.reserve(products_.size());
        for (const auto& product : products_) {
            records.push_back(product->toString());
        }
        DataManager::getInstance()->saveData(KEY_PRODUCT_DATA, RecordText::join(records, ";"),
                                             true);
        productsDirty_ = false;
    }
    if (settingsDirty_) {
        saveSettings();
        settingsDirty_ = false;
    }
}

void ProductManager::saveSettings() {
    DataManager* store = DataManager::getInstance();
    store->saveData(KEY_PRODUCT_SORT_TYPE, static_cast<int>(sortType_), true);
    store->saveData(KEY_PRODUCT_SORT_IS_ASCENDING, sortAscending_, true);
    store->saveData(KEY_PRODUCT_IS_SHOWN_CAN_PRODUCE_ONLY, shownCanProduceOnly_, true);
    store->saveData(KEY_PRODUCT_SORT_METHOD, RecordText::join(toFlagList(methodFilter_), ";"), true);
    store->saveData(KEY_PRODUCT_SORT_ITEM, RecordText::join(toFlagList(itemFilter_), ";"), true);
    store->saveData(KEY_PRODUCT_SORT_MAIN_CATEGORY,
                    RecordText::join(toFlagList(mainCategoryFilter_), ";"), true);
    // The subcategory flags are nested: commas inside a main category, semicolons between them.
    // Two categories with 2 and 3 flags give a text like "1,0;1,1,1". loadSettings splits in the
    // reverse order, so the two delimiters have to match there.
    std::vector<std::string> groups;
    for (const auto& group : subCategoryFilter_) {
        groups.push_back(RecordText::join(toFlagList(group), ","));
    }
    store->saveData(KEY_PRODUCT_SORT_CATEGORY, RecordText::join(groups, ";"), true);
}

void ProductManager::loadData() {
    std::string text = DataManager::getInstance()->loadData(KEY_PRODUCT_DATA, std::string(), true);
    // Stored records only update products that already exist, so the catalogue must be built
    // first. The callback returns false for an unknown id or a record that parse refuses.
    StoredRecordList::forEach(KEY_PRODUCT_DATA, text, PRODUCT_COUNT, [this](int id, const std::string& record) {
        Product* product = getProduct(id);
        return product != nullptr && product->parse(record);
    });
    loadSettings();
}

void ProductManager::loadSettings() {
    DataManager* store = DataManager::getInstance();
    // The current value is passed as the default, as for the two switches below.
    int sortType = store->loadData(KEY_PRODUCT_SORT_TYPE, static_cast<int>(sortType_), true);
    // The stored number is checked before the cast, so sortType_ never takes an unknown value from
    // the store; the earlier setting stays in that case.
    if (sortType == GameConstant::PRODUCT_SORT_TYPE_PRICE ||
        sortType == GameConstant::PRODUCT_SORT_TYPE_ID) {
        sortType_ = static_cast<GameConstant::ProductSortType>(sortType);
    } else {
        engine::log(TAG, "%s: unknown sort type %d ignored", KEY_PRODUCT_SORT_TYPE, sortType);
    }
    sortAscending_ = store->loadData(KEY_PRODUCT_SORT_IS_ASCENDING, sortAscending_, true);
    shownCanProduceOnly_ =
        store->loadData(KEY_PRODUCT_IS_SHOWN_CAN_PRODUCE_ONLY, shownCanProduceOnly_, true);
    applyFlagList(KEY_PRODUCT_SORT_METHOD,
                  store->loadData(KEY_PRODUCT_SORT_METHOD, std::string(), true), ';', methodFilter_);
    applyFlagList(KEY_PRODUCT_SORT_ITEM, store->loadData(KEY_PRODUCT_SORT_ITEM, std::string(), true),
                  ';', itemFilter_);
    applyFlagList(KEY_PRODUCT_SORT_MAIN_CATEGORY,
                  store->loadData(KEY_PRODUCT_SORT_MAIN_CATEGORY, std::string(), true), ';',
                  mainCategoryFilter_);
    std::vector<std::string> groups =
        RecordText::split(store->loadData(KEY_PRODUCT_SORT_CATEGORY, std::string(), true), ';');
    // Group m belongs to main category m + 1. Surplus groups are ignored, and categories without a
    // stored group keep the flags they have.
    for (size_t m = 0; m < groups.size() && m < subCategoryFilter_.size(); ++m) {
        applyFlagList(KEY_PRODUCT_SORT_CATEGORY, groups[m], ',', subCategoryFilter_[m]);
    }
}
