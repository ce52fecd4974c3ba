#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/managers/GameConstant.h"

class Book;
class Product;
class MasterDataFile;
class ProductData;

// The catalogue of the 1,176 products (recipes): the player's state of each, recipe
// lookup, development and production counts, the recipe lists of the recipe page, the
// settings and sorted list of the cook screen's produce list, and the product image
// sheets. Saved as "KEY_PRODUCT_DATA" and the "KEY_PRODUCT_SORT_..." keys.
class ProductManager {
public:
    static const int PRODUCT_COUNT = 1176;
    static const int ITEM_COUNT = 137;
    static const int MAIN_CATEGORY_COUNT = 5;
    static const int SHEET_COUNT = 34;

    // Reads "PRODUCT_DATA" of the shipped master data, the stored records and settings,
    // and builds the sorted list.
    ProductManager();
    // The same from an already opened master-data file.
    explicit ProductManager(MasterDataFile& file);
    ~ProductManager();
    ProductManager(const ProductManager&) = delete;
    ProductManager& operator=(const ProductManager&) = delete;

    // The product of 1-based id, or null.
    Product* getProduct(int id) const;

    // The recipe key: the method followed by " id" for each id in the given order.
    static std::string getProductRecipeString(const std::vector<int>& itemIds,
                                              GameConstant::CookMethodType method);
    // The id of the first product whose stored recipe and method give the same key (the
    // ids are not sorted here), or -1.
    int getProductIndex(const std::vector<int>& itemIds, GameConstant::CookMethodType method) const;

    // Marks the recipe developed (a developed one keeps its count).
    void develop(int id);
    // Counts one making; returns the by-product item id on an even rand(), else -1.
    int produce(int id);

    // The developed products of that method.
    int getDevelopedProductCount(GameConstant::CookMethodType method) const;
    // The developed products whose recipe holds at least one of the items.
    int getDevelopedProductCount(const std::vector<int>& itemIds) const;
    // The number of developed products.
    int getFinishedRecipeCount() const;
    // Whether every product of the method is developed.
    bool hasDevelopedAllProduct(GameConstant::CookMethodType method) const;
    // Whether some developed product carries its new mark.
    bool hasNewProduct() const;

    // Recipe page lists in id order: with `all` the developed products and those of bought
    // books, else the undeveloped products of bought books; with `onlySelected` only
    // products whose book is selected for the recipe page.
    std::vector<Product*> getRecipeList(bool all, bool onlySelected) const;
    std::vector<Product*> getAllRecipeList(bool onlySelected) const;
    std::vector<Product*> getUnfinishRecipeList(bool onlySelected) const;

    // All products in id order; the developed products of one method in id order.
    std::vector<Product*> getProductList() const;
    std::vector<Product*> getProductList(GameConstant::CookMethodType method) const;

    // Assigns the recipe book that lists the product.
    void setBook(int id, Book* book);
    // Sets the product's new mark.
    void setIsNew(int id, bool isNew);

    // Produce list settings.
    GameConstant::ProductSortType getProductSortType() const { return sortType_; }
    bool isProductSortAscending() const { return sortAscending_; }
    bool isShownCanProduceOnly() const { return shownCanProduceOnly_; }
    bool isProductSelectedCookMethod(GameConstant::CookMethodType method) const;
    bool isProductSelectedItem(int itemId) const;
    bool isProductSelectedCategoryTab(int mainCategory) const;
    bool isProductSelectedCategory(int mainCategory, int subCategory) const;
    // Whether the sorted list is stale.
    bool isNeedToRefreshSortingData() const { return needRefreshSorting_; }

    // Setters of the produce list settings; a changed value marks the list stale and the
    // settings for saving (the can-produce-only switch only the latter).
    void setProductSortType(GameConstant::ProductSortType type);
    void setProductIsAscendingSort(bool ascending);
    void setProductIsSelectedCookMethod(GameConstant::CookMethodType method, bool selected);
    void setProductIsSelectedItem(int itemId, bool selected);
    void setProductIsSelectedCategoryTab(int mainCategory, bool selected);
    void setProductIsSelectedCategory(int mainCategory, int subCategory, bool selected);
    void setIsShownCanProduceOnly(bool shown);

    // Rebuilds the sorted list from the order and the four filters.
    void refreshProductSortingList();
    // The produce list: the sorted list limited to books selected for the cook screen, to
    // what the player can make when so set (by the game's stock), and to the search text.
    std::vector<Product*> getProductSortList(const std::string& searchText);
    // The can-make test of the one-argument list (the game manager installs its stock
    // test when it builds its managers); unset, the can-produce-only switch keeps nothing.
    void setCanProduceCheck(std::function<bool(int productId)> canProduce) {
        canProduce_ = std::move(canProduce);
    }
    // The same with the can-make test given.
    std::vector<Product*> getProductSortList(const std::string& searchText,
                                             const std::function<bool(int productId)>& canProduce);

    // The files of the image sheet that holds the product's picture.
    static std::vector<std::string> getImagePlistFileList(int productId);
    // The files of image sheet 1..34.
    static std::vector<std::string> getSheetPlistFileList(int sheet);
    // Loads the sheet of the product's picture unless it is loaded.
    void loadImagePlist(int productId);
    // Unloads every loaded product sheet.
    void removeImagePlist();

    // Writes "KEY_PRODUCT_DATA" and the list settings, each when changed.
    void saveData();
    // Reads the stored records and settings; damaged records are skipped with a log line.
    void loadData();
    // Builds the records and objects from "PRODUCT_DATA"; nothing when the file failed.
    void loadDataFromJson(MasterDataFile& file);

    // Whether the product records or the settings wait to be written.
    bool isDirty() const { return productsDirty_ || settingsDirty_; }

private:
    void init(MasterDataFile& file);
    void loadSettings();
    void saveSettings();
    void markSettingsChanged();
    bool isSelectedForCook(Product* product) const;

    bool needRefreshSorting_ = false;
    bool productsDirty_ = false;
    bool settingsDirty_ = false;
    std::vector<std::unique_ptr<ProductData>> records_;
    std::vector<std::unique_ptr<Product>> products_;
    std::vector<std::vector<std::vector<Product*>>> categoryLists_;

    GameConstant::ProductSortType sortType_ = GameConstant::PRODUCT_SORT_TYPE_ID;
    bool sortAscending_ = true;
    bool shownCanProduceOnly_ = false;
    std::vector<bool> methodFilter_;
    std::vector<bool> itemFilter_;
    std::vector<bool> mainCategoryFilter_;
    std::vector<std::vector<bool>> subCategoryFilter_;
    std::vector<Product*> sortedList_;
    std::function<bool(int productId)> canProduce_;
};
