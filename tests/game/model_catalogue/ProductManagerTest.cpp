/*
 * Runs a ProductManager built from generated master data through recipe lookup, developing and
 * producing, sorting, filtering, sheet naming, saving and loading. Rows and stored strings are put
 * in place before the manager is built, because its construction is where both are read. The
 * sorted list is refreshed lazily: a change marks it as stale and getProductSortList clears the
 * mark, so some tests check the flag as well as the list. Loading is tested by building a second
 * manager over the same storage.
 */
#include "CatalogueFixture.h"

#include "model/data/BookData.h"
#include "model/data/ProductData.h"
#include "model/managers/ProductManager.h"
#include "model/objects/Book.h"
#include "model/objects/Product.h"

namespace {

// Reduces a list to master indices, so that one comparison checks both membership and order and a
// failure prints readable numbers.
std::vector<int> ids(const std::vector<Product*>& products) {
    std::vector<int> list;
    for (Product* product : products) {
        list.push_back(product->getProductData()->getIndex());
    }
    return list;
}

}  // namespace

// The products keep a plain pointer to the fixture's book, so a manager from build() must not be
// used after the fixture is gone. In the tests it is a local of the test body, which ends first.
class ProductManagerTest : public CatalogueTest {
protected:
    // Builds the manager and assigns every product to one book selected for both lists.
    std::unique_ptr<ProductManager> build() {
        // Rows must already be set on builder here; a row changed after build() does not reach
        // this manager.
        auto file = master();
        auto manager = std::make_unique<ProductManager>(*file);
        // Checked after the constructor, so that errors met while the manager reads its rows are
        // reported as well.
        EXPECT_TRUE(file->isValid()) << file->getError();
        for (Product* product : manager->getProductList()) {
            // All products share this one book, so a single setIsSelected call on book_ shows or
            // hides the whole catalogue.
            product->setBook(&book_);
        }
        return manager;
    }

    // Declared before book_, which is given its address: members are destroyed in reverse order,
    // so the data outlives the book.
    BookData bookData_{1, "", "", {}, 0, {}, 1, 0, 0, false};
    Book book_{&bookData_};
};

TEST_F(ProductManagerTest, RecipeLookupUsesStoredOrderAndLowestId) {
    // Columns are id, recipe items, method, by-product (-1 for none), price, item made (-1 for
    // none) and [main, sub] category pairs. Rows 10 and 11 differ in nothing but their id.
    builder.setRow("PRODUCT_DATA", 10, "[10,[5,12,40],3,-1,100,-1,[[1,1]]]");
    builder.setRow("PRODUCT_DATA", 11, "[11,[5,12,40],3,-1,100,-1,[[1,1]]]");
    builder.setRow("PRODUCT_DATA", 12, "[12,[],4,-1,100,-1,[[1,1]]]");
    auto manager = build();
    // The method comes first, then the items in the order given: {5, 12, 40} with method 3 gives
    // "3 5 12 40". An empty recipe leaves just the method, with no trailing space.
    EXPECT_EQ(ProductManager::getProductRecipeString({5, 12, 40}, GameConstant::COOK_METHOD_TYPE_3), "3 5 12 40");
    EXPECT_EQ(ProductManager::getProductRecipeString({}, GameConstant::COOK_METHOD_TYPE_0), "0");
    EXPECT_EQ(ProductManager::getProductRecipeString({7, 7}, GameConstant::COOK_METHOD_TYPE_2), "2 7 7");
    EXPECT_EQ(manager->getProductIndex({5, 12, 40}, GameConstant::COOK_METHOD_TYPE_3), 10);
    // The items are not sorted before the lookup, so the same three in another order are a
    // different recipe.
    EXPECT_EQ(manager->getProductIndex({12, 5, 40}, GameConstant::COOK_METHOD_TYPE_3), -1);
    // An empty recipe is a valid key of its own and finds product 12; an unknown recipe gives -1.
    EXPECT_EQ(manager->getProductIndex({}, GameConstant::COOK_METHOD_TYPE_4), 12);
    EXPECT_EQ(manager->getProductIndex({999}, GameConstant::COOK_METHOD_TYPE_0), -1);
}

TEST_F(ProductManagerTest, DevelopAndProduceCounts) {
    builder.setRow("PRODUCT_DATA", 3, "[3,[3],0,55,100,-1,[[1,1]]]");
    auto manager = build();
    Product* product = manager->getProduct(1);
    EXPECT_FALSE(product->isNew());  // marked, but not developed
    // The create count holds the state: -1 is not developed, 0 is developed but not yet made, and
    // above that it is the number made. Developing moves -1 to 0 and makes the list stale.
    manager->develop(1);
    EXPECT_TRUE(manager->isNeedToRefreshSortingData());
    EXPECT_EQ(product->getCreateCount(), 0);
    EXPECT_TRUE(product->isNew());
    // Reading the list refreshes it and clears the flag, so the check below sees only what the
    // second develop does: nothing, as the product is already developed.
    manager->getProductSortList("");
    manager->develop(1);
    EXPECT_FALSE(manager->isNeedToRefreshSortingData());
    EXPECT_EQ(product->getCreateCount(), 0);
    EXPECT_EQ(manager->produce(1), -1);  // no by-product
    EXPECT_EQ(product->getCreateCount(), 1);
    // A negative amount is ignored, so the count cannot fall back towards the undeveloped state.
    product->addCreateCount(-1);
    EXPECT_EQ(product->getCreateCount(), 1);

    bool sawByproduct = false;
    bool sawNone = false;
    // The by-product comes on some calls and not on others, so one result proves little. Over 64
    // calls both outcomes have to appear, and no third value may.
    for (int i = 0; i < 64; ++i) {
        int result = manager->produce(3);
        sawByproduct = sawByproduct || result == 55;
        sawNone = sawNone || result == -1;
        ASSERT_TRUE(result == 55 || result == -1);
    }
    EXPECT_TRUE(sawByproduct && sawNone);
    EXPECT_EQ(manager->getProduct(3)->getCreateCount(), 64);  // never developed: from -1 to 1
    EXPECT_EQ(manager->getFinishedRecipeCount(), 2);          // no book bought, still counted
    EXPECT_EQ(manager->getDevelopedProductCount(GameConstant::COOK_METHOD_TYPE_0), 2);
    // This overload counts within a given id list: 3 has been produced and 100 has not, hence 1.
    EXPECT_EQ(manager->getDevelopedProductCount(std::vector<int>{3, 100}), 1);
}

TEST_F(ProductManagerTest, SortOrdersKeepIdOrderAmongEqualPrices) {
    // Products 1..5 developed with prices 300, 100, 300, 200, 100.
    const int prices[] = {300, 100, 300, 200, 100};
    // Each product gets its own id as its one recipe item, since a product with an empty recipe is
    // left out of the sorted list.
    for (int id = 1; id <= 5; ++id) {
        builder.setRow("PRODUCT_DATA", id,
                       "[" + std::to_string(id) + ",[" + std::to_string(id) + "],0,-1," +
                           std::to_string(prices[id - 1]) + ",-1,[[1,1]]]");
    }
    auto manager = build();
    for (int id = 1; id <= 5; ++id) {
        manager->develop(id);
    }
    struct Case {
        GameConstant::ProductSortType type;
        bool ascending;
        std::vector<int> expected;
    };
    // Equal prices keep ascending ids in both directions. Descending price therefore gives 1, 3,
    // 4, 2, 5 and not the reverse of the ascending result, which would be 3, 1, 4, 5, 2.
    const Case cases[] = {
        {GameConstant::PRODUCT_SORT_TYPE_ID, true, {1, 2, 3, 4, 5}},
        {GameConstant::PRODUCT_SORT_TYPE_ID, false, {5, 4, 3, 2, 1}},
        {GameConstant::PRODUCT_SORT_TYPE_PRICE, true, {2, 5, 4, 1, 3}},
        {GameConstant::PRODUCT_SORT_TYPE_PRICE, false, {1, 3, 4, 2, 5}},
    };
    // The cases share one manager, so each also shows that a changed type or direction takes
    // effect on a list that was already built.
    for (const Case& c : cases) {
        manager->setProductSortType(c.type);
        manager->setProductIsAscendingSort(c.ascending);
        EXPECT_EQ(ids(manager->getProductSortList("")), c.expected)
            << "type " << c.type << " ascending " << c.ascending;
    }
}

TEST_F(ProductManagerTest, FiltersAndSearch) {
    builder.setRow("PRODUCT_DATA", 1, "[1,[1],0,-1,100,-1,[[2,1]]]");        // only category 2
    builder.setRow("PRODUCT_DATA", 2, "[2,[2],0,-1,100,-1,[[2,1],[1,3]]]");  // also 1-3
    builder.setRow("PRODUCT_DATA", 3, "[3,[],0,-1,100,-1,[[1,1]]]");         // no recipe items
    builder.setRow("PRODUCT_DATA", 4, "[4,[4],5,-1,100,-1,[[1,1]]]");        // method 5
    auto manager = build();
    for (int id = 1; id <= 4; ++id) {
        manager->develop(id);
    }
    EXPECT_EQ(ids(manager->getProductSortList("")), (std::vector<int>{1, 2, 4}));

    // A product stays while at least one of its categories is shown. Product 1 has nothing but
    // category 2 and goes; product 2 remains through 1-3.
    manager->setProductIsSelectedCategoryTab(2, false);
    EXPECT_EQ(ids(manager->getProductSortList("")), (std::vector<int>{2, 4}));
    // With 1-3 off as well, product 2 has no shown category left, while product 4 still has 1-1.
    manager->setProductIsSelectedCategory(1, 3, false);
    EXPECT_EQ(ids(manager->getProductSortList("")), (std::vector<int>{4}));
    // Tab 2 brings back 1 and 2, although 1-3 is still off; hiding method 5 then removes product
    // 4.
    manager->setProductIsSelectedCategoryTab(2, true);
    manager->setProductIsSelectedCookMethod(GameConstant::COOK_METHOD_TYPE_5, false);
    EXPECT_EQ(ids(manager->getProductSortList("")), (std::vector<int>{1, 2}));

    // The can-produce switch is applied at reading, without a rebuild.
    manager->setIsShownCanProduceOnly(true);
    EXPECT_FALSE(manager->isNeedToRefreshSortingData());
    // The caller's predicate decides what can be produced, and it is asked about product ids.
    EXPECT_EQ(ids(manager->getProductSortList("", [](int id) { return id == 2; })), (std::vector<int>{2}));
    manager->setIsShownCanProduceOnly(false);

    // Names are the text keys here, so every name contains "product_inform".
    EXPECT_EQ(ids(manager->getProductSortList("PRODUCT_INFORM")), (std::vector<int>{1, 2}));
    EXPECT_TRUE(manager->getProductSortList("no such sweet").empty());

    // The book is changed directly and not through the manager, yet the next reading has to follow
    // it.
    book_.setIsSelected(GameConstant::BOOK_SELECT_TYPE_COOK, false);
    EXPECT_TRUE(manager->getProductSortList("").empty());
    // The book must be selected again, or the item check below would pass on a list that is empty
    // anyway.
    book_.setIsSelected(GameConstant::BOOK_SELECT_TYPE_COOK, true);

    for (int item = 1; item <= ProductManager::ITEM_COUNT; ++item) {
        manager->setProductIsSelectedItem(item, false);
    }
    EXPECT_TRUE(manager->getProductSortList("").empty());
}

TEST_F(ProductManagerTest, UnchangedSettingDoesNotMarkAnything) {
    auto manager = build();
    // Id order, ascending, is the state of a new manager, so both calls set what is already there
    // and must cause neither a refresh nor a save.
    manager->setProductSortType(GameConstant::PRODUCT_SORT_TYPE_ID);
    manager->setProductIsAscendingSort(true);
    EXPECT_FALSE(manager->isNeedToRefreshSortingData());
    EXPECT_FALSE(manager->isDirty());
}

TEST_F(ProductManagerTest, ProductSheetNumbers) {
    struct Case {
        int productId;
        std::vector<std::string> files;
    };
    const std::string base = "artworks/Game/plist/product_m/product_m_";
    // Sheets hold 35 products by count, (id - 1) / 35 + 1: 35 gives 1, 36 gives 2 and 1176 gives
    // 34. Products 350 and 455 would fall on 10 and 13 but belong to sheet 14, and sheet 15 is
    // split into two files.
    const Case cases[] = {
        {1, {base + "1.plist"}},
        {35, {base + "1.plist"}},
        {36, {base + "2.plist"}},
        {350, {base + "14.plist"}},
        {455, {base + "14.plist"}},
        {511, {base + "15-1.plist", base + "15-2.plist"}},
        {540, {base + "16.plist"}},
        {1176, {base + "34.plist"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProductManager::getImagePlistFileList(c.productId), c.files) << c.productId;
    }
}

TEST_F(ProductManagerTest, SaveAndRebuildRestoresProductsAndSettings) {
    auto manager = build();
    manager->develop(17);
    manager->produce(5);
    manager->setIsNew(17, false);
    manager->setProductSortType(GameConstant::PRODUCT_SORT_TYPE_PRICE);
    manager->setProductIsAscendingSort(false);
    manager->setIsShownCanProduceOnly(true);
    manager->setProductIsSelectedCookMethod(GameConstant::COOK_METHOD_TYPE_6, false);
    manager->setProductIsSelectedItem(137, false);
    manager->setProductIsSelectedCategoryTab(4, false);
    manager->setProductIsSelectedCategory(1, 2, false);
    manager->saveData();
    EXPECT_FALSE(manager->isDirty());
    // One group per main category, with one flag per sub-category. The 0 in second place is
    // category 1-2; the hidden tab 4 leaves its group at all ones, as tab flags are not part of
    // this string.
    EXPECT_EQ(stored("KEY_PRODUCT_SORT_CATEGORY"),
              "1,0,1,1,1,1,1,1,1,1,1,1,1,1;1,1,1,1,1,1,1,1,1,1,1;1,1,1,1,1,1,1,1,1,1;"
              "1,1,1,1,1,1,1,1,1;1,1,1,1,1,1,1,1,1,1,1,1,1");

    auto rebuilt = build();
    for (int id = 1; id <= ProductManager::PRODUCT_COUNT; ++id) {
        ASSERT_EQ(rebuilt->getProduct(id)->toString(), manager->getProduct(id)->toString()) << id;
    }
    // The fields are id, new mark and create count: 17 was developed but never made, and its mark
    // was cleared.
    EXPECT_EQ(rebuilt->getProduct(17)->toString(), "17,0,0");
    EXPECT_EQ(rebuilt->getProductSortType(), GameConstant::PRODUCT_SORT_TYPE_PRICE);
    EXPECT_FALSE(rebuilt->isProductSortAscending());
    EXPECT_TRUE(rebuilt->isShownCanProduceOnly());
    EXPECT_FALSE(rebuilt->isProductSelectedCookMethod(GameConstant::COOK_METHOD_TYPE_6));
    // The neighbours of the hidden method and sub-category are checked too, to catch flags
    // restored one place off.
    EXPECT_TRUE(rebuilt->isProductSelectedCookMethod(GameConstant::COOK_METHOD_TYPE_5));
    EXPECT_FALSE(rebuilt->isProductSelectedItem(137));
    EXPECT_FALSE(rebuilt->isProductSelectedCategoryTab(4));
    EXPECT_FALSE(rebuilt->isProductSelectedCategory(1, 2));
    EXPECT_TRUE(rebuilt->isProductSelectedCategory(1, 3));
}

TEST_F(ProductManagerTest, DamagedStoredRecordsAreSkipped) {
    // Only 17 and 20 are usable here. One unreadable field drops its whole record, so 18 stays at
    // -1 although its count is readable; 19 lacks the count.
    store("KEY_PRODUCT_DATA", "17,1,0;0,1,3;1177,1,2;18,x,1;19,1;20,1,5");
    store("KEY_PRODUCT_SORT_METHOD", "0;1");  // fewer than 7: the rest stay shown
    // A sort type that does not exist falls back to sorting by id.
    store("KEY_PRODUCT_SORT_TYPE", "7");
    QuietLog quiet;
    auto manager = build();
    EXPECT_EQ(manager->getProduct(17)->getCreateCount(), 0);
    EXPECT_EQ(manager->getProduct(18)->getCreateCount(), -1);
    EXPECT_EQ(manager->getProduct(19)->getCreateCount(), -1);
    EXPECT_EQ(manager->getProduct(20)->getCreateCount(), 5);
    EXPECT_FALSE(manager->isProductSelectedCookMethod(GameConstant::COOK_METHOD_TYPE_0));
    EXPECT_TRUE(manager->isProductSelectedCookMethod(GameConstant::COOK_METHOD_TYPE_6));
    EXPECT_EQ(manager->getProductSortType(), GameConstant::PRODUCT_SORT_TYPE_ID);
}

TEST_F(ProductManagerTest, DamagedMasterDataBuildsNothing) {
    // A price of 1.5 is not an integer. This one bad row leaves the manager without any products,
    // so even product 1 is null, and lookups must cope with the empty catalogue.
    builder.setRow("PRODUCT_DATA", 5, "[5,[1],0,-1,1.5,-1,[[1,1]]]");
    QuietLog quiet;
    // build() is not used because it expects a valid file.
    auto file = master();
    ProductManager manager(*file);
    EXPECT_FALSE(file->isValid());
    EXPECT_EQ(manager.getProduct(1), nullptr);
    EXPECT_EQ(manager.getProductIndex({1}, GameConstant::COOK_METHOD_TYPE_0), -1);
    EXPECT_TRUE(manager.getProductSortList("").empty());
}
