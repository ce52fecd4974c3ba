#include <algorithm>

#include "MissionsFixture.h"
#include "model/data/MissionData.h"
#include "model/data/ProductData.h"
#include "model/managers/ItemManager.h"
#include "model/objects/Mission.h"

// The neutral catalogue: product p (1-959) is made of ingredient (p - 1) % 137 + 1 by cook
// method (p - 1) / 137; products 960-1176 double an ingredient, methods 0 and 1. Ingredient n
// has item type (n - 1) % 5.
class MissionProductKindsTest : public MissionsTest {
protected:
    static std::vector<int> ids(const std::vector<Product*>& products) {
        std::vector<int> list;
        for (Product* product : products) list.push_back(product->getProductData()->getIndex());
        return list;
    }

    // The products whose production advances the mission's conditions, in id order.
    std::vector<int> countingProducts(int missionId) {
        std::vector<int> list;
        for (Product* product : game->productManager->getProductList()) {
            Mission mission(game->missionManager->getMissionData(missionId));
            mission.addCount(product);
            const std::vector<int>& counts = mission.getCountList();
            if (std::any_of(counts.begin(), counts.end(), [](int n) { return n > 0; })) {
                list.push_back(product->getProductData()->getIndex());
            }
        }
        std::sort(list.begin(), list.end());
        return list;
    }
};

// For each condition kind, the recipe list the mission page shows is exactly the set of
// products whose production counts for the mission: the page never points the player at a
// product that would not count, nor hides one that would.
TEST_F(MissionProductKindsTest, ListedProductsAreTheProductsThatCount) {
    struct Case {
        const char* what;
        const char* condition;
        std::vector<int> expected;  // empty: only the size and members below are checked
        int size;
        std::vector<int> members;
        std::vector<int> nonMembers;
    };
    const std::vector<Case> cases = {
        {"0: product", "[0,57,1]", {57}, 1, {}, {}},
        {"1: recipe book", "[1,3,1]", {3, 8, 20}, 3, {}, {}},
        {"1: empty book", "[1,4,1]", {}, 0, {}, {}},
        {"2: ingredient", "[2,5,1]", {5, 142, 279, 416, 553, 690, 827, 964, 1101}, 9, {}, {}},
        {"3: any listed ingredient", "[3,0,1,5,9]", {}, 18, {5, 9, 146, 968}, {6}},
        {"3: fewer than three values", "[3,5,1]", {}, 0, {}, {}},
        {"4: method and item type", "[4,0,1,6]", {}, 28, {823, 828}, {824, 1}},
        {"4: method, any type", "[4,-1,1,6]", {}, 137, {823, 959}, {822, 960}},
        {"4: no method value", "[4,0,1]", {}, 0, {}, {}},
        {"5: main and sub-category", "[5,2,1,3]", {10}, 1, {}, {}},
        {"5: main category, any sub", "[5,2,1,-1]", {10, 11}, 2, {}, {}},
        {"5: no sub-category value", "[5,2,1]", {}, 0, {}, {}},
        {"6: listed products", "[6,0,1,30,10]", {10, 30}, 2, {}, {}},
        {"6: fewer than three values", "[6,0,1]", {}, 0, {}, {}},
        {"7: item type", "[7,0,1]", {}, 240, {1, 6, 960}, {2}},
        {"8: method with a price or its made ingredient", "[8,6,1]", {}, 144, {823, 959, 40, 1136}, {900, 41}},
        {"8: method nothing makes", "[8,5,1]", {}, 137, {686, 822}, {40}},
        {"9: new recipes list nothing", "[9,0,1]", {}, 0, {}, {}},
        {"unknown kind", "[12,1,1]", {}, 0, {}, {}},
        {"two kinds together", "[0,57,1],[6,0,1,30,10]", {10, 30, 57}, 3, {}, {}},
    };
    builder.setRow("BOOK_DATA", 3, "[3,[8,20,3],0,[],1,100,80,0]");
    builder.setRow("PRODUCT_DATA", 10, "[10,[10],0,-1,100,-1,[[2,3]]]");
    builder.setRow("PRODUCT_DATA", 11, "[11,[11],0,-1,100,-1,[[1,1],[2,4]]]");
    builder.setRow("PRODUCT_DATA", 12, "[12,[12],0,-1,100,-1,[[3,3]]]");
    // A method-6 product that is never sold and makes ingredient 40.
    builder.setRow("PRODUCT_DATA", 900, "[900,[77],6,-1,0,40,[[1,1]]]");
    for (size_t i = 0; i < cases.size(); ++i) {
        builder.setRow("MISSION_DATA", static_cast<int>(i) + 1,
                       "[" + std::to_string(i + 1) + ",0,[999],[" + cases[i].condition + "],[]]");
    }
    start();
    for (Product* product : game->productManager->getProductList()) product->addCreateCount(1);

    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        int id = static_cast<int>(i) + 1;
        std::vector<int> listed = ids(game->getProductListByMission(id));
        EXPECT_EQ(listed, countingProducts(id));
        if (!c.expected.empty()) {
            EXPECT_EQ(listed, c.expected);
        }
        EXPECT_EQ(static_cast<int>(listed.size()), c.size);
        for (int member : c.members) {
            EXPECT_TRUE(std::binary_search(listed.begin(), listed.end(), member)) << member;
        }
        for (int other : c.nonMembers) {
            EXPECT_FALSE(std::binary_search(listed.begin(), listed.end(), other)) << other;
        }
    }
}

// A developed recipe (never produced) counts only for new-recipe conditions, whatever else the
// mission asks about the product.
TEST_F(MissionProductKindsTest, DevelopedRecipeCountsOnlyAsANewRecipe) {
    setMission(1, "[[0,57,1],[2,57,1],[7,1,1],[8,0,1],[9,0,2]]", "[]");
    start();
    offerMissions();
    game->itemManager->addItemQuantity(57, 1, false);
    ASSERT_EQ(game->developProduct({57}, static_cast<GameConstant::CookMethodType>(0)), 57);
    Mission* mission = game->missionManager->getMissionAllList().back();
    EXPECT_EQ(mission->getCountList(), (std::vector<int>{0, 0, 0, 0, 1}));
    game->itemManager->addItemQuantity(57, 1, false);
    game->createProduct(57);
    EXPECT_EQ(mission->getCountList(), (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_FALSE(mission->isCompleted());
    game->productManager->develop(58);
    game->missionManager->addMissionCount(game->productManager->getProduct(58));
    EXPECT_TRUE(mission->isCompleted());
}
