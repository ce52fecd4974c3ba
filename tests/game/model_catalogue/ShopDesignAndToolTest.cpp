/*
 * Tests the managers for shop designs and tools: what a new game owns, what is offered, how buying
 * and selecting change that, and what survives saving or damaged storage. Both fixtures build a
 * manager from the builder's rows, and a second build over the same storage plays the part of a
 * restart. With no stored designs the default ones are granted, so a stored string must be set
 * before building to test loading.
 */
#include "CatalogueFixture.h"

#include "model/data/ShopDesignData.h"
#include "model/data/ToolData.h"
#include "model/managers/ShopDesignManager.h"
#include "model/managers/ToolManager.h"
#include "model/objects/ShopDesign.h"
#include "model/objects/Tool.h"

namespace {
// [id, group, place, price, default, removable, image]
std::string designRow(int id, int group, int place, int price, int isDefault, int removable) {
    // The image is the same in every row because no test here looks at it.
    return "[" + std::to_string(id) + "," + std::to_string(group) + "," + std::to_string(place) +
           "," + std::to_string(price) + "," + std::to_string(isDefault) + "," +
           std::to_string(removable) + ",\"img\"]";
}
}  // namespace

class ShopDesignManagerTest : public CatalogueTest {
protected:
    // The base set-up runs first, and the rows here then replace some of the neutral ones.
    void SetUp() override {
        CatalogueTest::SetUp();
        builder.setRow("SHOP_DESIGN_DATA", 1, designRow(1, 0, 0, 0, 1, 0));   // fixed, default
        // It stands at place 5, so it does not compete with the designs at place 0, where the
        // selection tests work.
        builder.setRow("SHOP_DESIGN_DATA", 2, designRow(2, 0, 5, 0, 1, 1));   // removable, default
        builder.setRow("SHOP_DESIGN_DATA", 3, designRow(3, 0, 0, 500, 0, 0)); // fixed
        builder.setRow("SHOP_DESIGN_DATA", 4, designRow(4, 0, 0, 500, 0, 1)); // removable
        builder.setRow("SHOP_DESIGN_DATA", 5, designRow(5, 0, 0, 500, 0, 1)); // removable
        // Neither priced nor a default, so it is not owned until a test calls buy().
        builder.setRow("SHOP_DESIGN_DATA", 9, designRow(9, 2, 7, 0, 0, 1));   // reward design
    }
    std::unique_ptr<ShopDesignManager> build() {
        auto file = master();
        auto manager = std::make_unique<ShopDesignManager>(*file);
        EXPECT_TRUE(file->isValid()) << file->getError();
        return manager;
    }
};

TEST_F(ShopDesignManagerTest, NewGameOwnsTheStartingDesigns) {
    auto manager = build();
    EXPECT_TRUE(manager->getShopDesign(1)->hasBought());
    EXPECT_TRUE(manager->getShopDesign(2)->hasBought());
    // The two constants pick different overloads. The first asks by place and finds design 1 alone
    // at place 0; the second asks by group, and group 0 also holds design 2 at place 5.
    EXPECT_EQ(manager->getSelectedIndexList(GameConstant::SHOP_DESIGN_ITEM_TYPE_0), std::vector<int>{1});
    EXPECT_EQ(manager->getSelectedIndexList(GameConstant::SHOP_DESIGN_TYPE_0), (std::vector<int>{1, 2}));
    // Granting the starting designs does not count as a change that needs saving.
    EXPECT_FALSE(manager->isDirty());
}

TEST_F(ShopDesignManagerTest, SelectionRuleOfOnePerKindAndPlace) {
    auto manager = build();
    // Design 1 is already owned as a default; buying the other three lets the test switch between
    // two fixed and two removable designs at one place.
    for (int id : {3, 4, 5}) {
        manager->buy(id);
    }
    // Asks the manager again on each call, so every check sees the current selection.
    auto selected = [&]() { return manager->getSelectedIndexList(GameConstant::SHOP_DESIGN_ITEM_TYPE_0); };
    manager->setSelect(4, true);
    EXPECT_EQ(selected(), (std::vector<int>{1, 4}));  // a fixed and a removable together
    manager->setSelect(5, true);
    EXPECT_EQ(selected(), (std::vector<int>{1, 5}));  // removable B replaces A
    manager->setSelect(1, false);
    EXPECT_EQ(selected(), (std::vector<int>{1, 5}));  // a fixed design is never taken off
    manager->setSelect(3, true);
    EXPECT_EQ(selected(), (std::vector<int>{3, 5}));  // fixed C replaces fixed D
    manager->setSelect(5, false);
    EXPECT_EQ(selected(), (std::vector<int>{3}));
    // Taking off a design that is already off changes nothing.
    manager->setSelect(5, false);
    EXPECT_EQ(selected(), (std::vector<int>{3}));
    EXPECT_TRUE(manager->isDirty());
}

TEST_F(ShopDesignManagerTest, AvailabilityAndNewMarks) {
    auto manager = build();
    auto group2 = [&]() { return manager->getShopDesignAvailableList(GameConstant::SHOP_DESIGN_TYPE_2); };
    // The neutral rows put other designs in group 2 as well, so the test compares sizes instead of
    // expecting a fixed number.
    size_t before = group2().size();
    // Design 9 must be missing until it is bought; it is recognised by the address of its data.
    for (ShopDesign* design : group2()) {
        EXPECT_NE(design->getShopDesignData(), manager->getShopDesign(9)->getShopDesignData());
    }
    manager->buy(9);
    manager->setHasNewShopDesign(GameConstant::SHOP_DESIGN_TYPE_0, true);
    EXPECT_EQ(group2().size(), before + 1);
    EXPECT_TRUE(manager->getShopDesign(9)->isNew());

    // Clearing works by group, and the overall answer stays true until no group has a mark left.
    // Clearing group 2 also removes the mark on design 9 itself.
    manager->setHasNewShopDesign(GameConstant::SHOP_DESIGN_TYPE_0, false);
    EXPECT_TRUE(manager->hasNewShopDesign());  // group 2 still carries marks
    manager->setHasNewShopDesign(GameConstant::SHOP_DESIGN_TYPE_1, false);
    manager->setHasNewShopDesign(GameConstant::SHOP_DESIGN_TYPE_2, false);
    EXPECT_FALSE(manager->hasNewShopDesign());
    EXPECT_FALSE(manager->getShopDesign(9)->isNew());
}

TEST_F(ShopDesignManagerTest, BoughtAllIgnoresUnpricedDesigns) {
    auto manager = build();
    for (int id = 1; id <= ShopDesignManager::SHOP_DESIGN_COUNT; ++id) {
        // Defaults and rewards cost 0 and are skipped. The first check below looks at priced
        // designs alone, while the second wants every design and fails on 9.
        if (manager->getShopDesign(id)->getShopDesignData()->getPrice() >= 1) {
            manager->buy(id);
        }
    }
    EXPECT_TRUE(manager->hasBoughtAllShopDesign());
    EXPECT_FALSE(manager->isOwnedAllShopDesign());  // design 9 is a reward
}

TEST_F(ShopDesignManagerTest, SaveAndRebuild) {
    auto manager = build();
    manager->buy(4);
    manager->setSelect(4, true);
    manager->setHasNewShopDesign(GameConstant::SHOP_DESIGN_TYPE_0, true);
    manager->saveData();
    auto rebuilt = build();
    for (int id = 1; id <= ShopDesignManager::SHOP_DESIGN_COUNT; ++id) {
        // The text form holds all stored fields of a design, so comparing it covers them together.
        ASSERT_EQ(rebuilt->getShopDesign(id)->toString(), manager->getShopDesign(id)->toString());
    }
    EXPECT_TRUE(rebuilt->hasNewShopDesign());
}

TEST_F(ShopDesignManagerTest, OldAndDamagedRecords) {
    // The fields are the id, two flags and the new mark. Only a missing mark is tolerated, as in
    // the record for 3; the one for 5 is too short and changes nothing. Records for 36 and x are
    // there to be passed over.
    store("KEY_SHOP_DESIGN_DATA", "3,1,1;4,1,0,1;36,1,1,1;x,1,1,1;5,1");
    QuietLog quiet;
    auto manager = build();
    EXPECT_EQ(manager->getShopDesign(3)->toString(), "3,1,1,0");  // three fields: mark cleared
    EXPECT_EQ(manager->getShopDesign(4)->toString(), "4,1,0,1");
    EXPECT_EQ(manager->getShopDesign(5)->toString(), "5,0,0,1");  // too short: left as new
    // Any stored record means the defaults are not granted again, and design 1 has no record of
    // its own.
    EXPECT_FALSE(manager->getShopDesign(1)->hasBought());         // not a new game any more
}

// Uses the neutral tools, except where a test replaces rows before calling build().
class ToolManagerTest : public CatalogueTest {
protected:
    std::unique_ptr<ToolManager> build() {
        auto file = master();
        auto manager = std::make_unique<ToolManager>(*file);
        EXPECT_TRUE(file->isValid()) << file->getError();
        return manager;
    }
};

TEST_F(ToolManagerTest, OfferListFollowsConditionsAndOrder) {
    // Tool 2 needs tool 1 and is listed first; tool 3 is listed second.
    builder.setRow("TOOL_DATA", 1, "[1,3,-1,0,100,80,2,-1]");
    // The second column is the place in the list and the third the tool needed first, -1 for none.
    builder.setRow("TOOL_DATA", 2, "[2,1,1,0,100,80,3,-1]");
    builder.setRow("TOOL_DATA", 3, "[3,2,-1,0,100,80,4,-1]");
    auto manager = build();
    auto offered = [&]() {
        std::vector<int> list;
        for (Tool* tool : manager->getBuyList()) {
            list.push_back(tool->getToolData()->getIndex());
        }
        // Keeps the first two entries, as the neutral tools follow. The list must hold at least
        // two, or the end iterator would lie outside it.
        return std::vector<int>(list.begin(), list.begin() + 2);
    };
    // Tool 2 would be first but waits for tool 1, so 3 (place 2) comes before 1 (place 3). Buying
    // 1 takes it off the list and lets 2 in at the front.
    EXPECT_EQ(offered(), (std::vector<int>{3, 1}));
    manager->buy(1);
    EXPECT_EQ(offered(), (std::vector<int>{2, 3}));
    // Of the 17 tools only the bought one is missing.
    EXPECT_EQ(manager->getBuyList().size(), 16u);
}

TEST_F(ToolManagerTest, OwnedEffects) {
    auto manager = build();  // neutral tools: 1-5 methods 2-6, 6-7 shop 2-3, 8-17 farms
    manager->buy(2);
    manager->buy(7);
    manager->buy(9);  // farm 0 level 3
    // Three overloads are used: a cook method, a plain number for the shop level, and an item type
    // with a farm level. Tool 2 gives method 3, tool 7 shop level 3 and tool 9 flour farm level 3.
    EXPECT_TRUE(manager->hasBought(GameConstant::COOK_METHOD_TYPE_3));
    EXPECT_FALSE(manager->hasBought(GameConstant::COOK_METHOD_TYPE_2));
    EXPECT_FALSE(manager->hasBought(GameConstant::COOK_METHOD_TYPE_0));  // no tool gives it
    EXPECT_TRUE(manager->hasBought(3));
    // The level must match exactly: owning level 3 does not imply level 2.
    EXPECT_FALSE(manager->hasBought(2));
    EXPECT_TRUE(manager->hasBought(GameConstant::ITEM_TYPE_FLOUR, 3));
    EXPECT_FALSE(manager->hasBought(GameConstant::ITEM_TYPE_FLOUR, -1));
    EXPECT_FALSE(manager->hasBought(GameConstant::ITEM_TYPE_FLOUR, 4));
}

TEST_F(ToolManagerTest, SaveAndRebuildWithDamagedRecords) {
    auto manager = build();
    manager->buy(3);
    manager->buy(9);
    manager->saveData();
    std::vector<std::string> records;
    for (int id = 1; id <= ToolManager::TOOL_COUNT; ++id) {
        // Every tool is written, bought or not, as its id and a flag.
        records.push_back(std::to_string(id) + (id == 3 || id == 9 ? ",1" : ",0"));
    }
    std::string expected;
    for (const std::string& record : records) {
        // The separator goes between records only, so the text neither starts nor ends with one.
        expected += (expected.empty() ? "" : ";") + record;
    }
    EXPECT_EQ(stored("KEY_TOOL_DATA"), expected);
    auto rebuilt = build();
    for (int id = 1; id <= ToolManager::TOOL_COUNT; ++id) {
        EXPECT_EQ(rebuilt->getTool(id)->hasBought(), id == 3 || id == 9) << id;
    }

    // Ids 18 and 0 lie outside 1 to 17, 4 has no flag and the flag of 6 is unreadable, so none of
    // these takes effect. Record 5 has a field too many, which is ignored, and it still counts as
    // bought.
    store("KEY_TOOL_DATA", "18,1;0,1;4;5,1,9;6,y");
    QuietLog quiet;
    auto damaged = build();
    EXPECT_TRUE(damaged->getTool(5)->hasBought());
    EXPECT_FALSE(damaged->getTool(4)->hasBought());
    EXPECT_FALSE(damaged->getTool(6)->hasBought());
}
