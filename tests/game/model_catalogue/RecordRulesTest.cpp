/*
 * Checks the rules that single records apply: when a mission condition counts a product, what a
 * search matches, whether a town effect applies, which pictures and sheets belong to an index, and
 * which language a text comes from. Most tests run a table of cases, each labelled in the failure
 * output by its text or input. Products are made directly where a rule needs nothing else, and
 * managers are built from master data where it needs the catalogue or the text tables. Language
 * and the sprite-frame cache are shared state, so tests that depend on them check or set them
 * first.
 */
#include "CatalogueFixture.h"

#include "engine/scene/SpriteFrameCache.h"
#include "model/data/ItemData.h"
#include "model/data/MasterDataReader.h"
#include "model/data/MissionConditionData.h"
#include "model/data/MissionData.h"
#include "model/data/MissionRewardData.h"
#include "model/data/PhotoMissionData.h"
#include "model/data/PointMissionData.h"
#include "model/data/ProductData.h"
#include "model/data/TownMissionEffectData.h"
#include "model/managers/ItemManager.h"
#include "model/managers/MissionManager.h"
#include "model/managers/PhotoMissionManager.h"
#include "model/managers/ProductManager.h"
#include "model/objects/Item.h"
#include "model/objects/Mission.h"
#include "model/objects/PhotoMission.h"
#include "model/objects/PointMission.h"
#include "model/objects/Product.h"

namespace {

// Number passed to setLanguage to read localized_ja.json; 0 reads localized_en.json.
const int LANGUAGE_JAPANESE = 10;

// A produced product (create count 1) of the given recipe, method, price and categories.
struct MadeProduct {
    // The product points at the data beside it, so a copy of this struct would still point into
    // the original. The tests keep each one as a local and pass only the address of its product.
    MadeProduct(int id, std::vector<int> items, int method, int price = 100,
                std::vector<std::pair<int, int>> categories = {{1, 1}})
        : data(id, -1, "", "", "", std::move(items), method, -1, price, std::move(categories), ""),
          product(&data) {
        // A new product starts at -1, and adding 1 gives 1, not 0.
        product.addCreateCount(1);
    }
    // Must stay above product: members are initialised in declaration order, and product is built
    // from the address of data.
    ProductData data;
    Product product;
};

// One condition [type, values...] counted once for `product`.
int countOnce(const std::vector<int>& condition, Product* product,
              const Mission::ItemTypeLookup& itemType, ProductManager* products) {
    // The first number is the condition type and the rest are its values, so {4, 2, 1, 3} becomes
    // type 4 with values {2, 1, 3}. The list must not be empty, since its first element is read
    // unconditionally.
    std::vector<MissionConditionData*> list = {new MissionConditionData(
        condition[0], std::vector<int>(condition.begin() + 1, condition.end()))};
    MissionData data(1, 0, {1}, list, {});
    Mission mission(&data);
    mission.addCount(product, itemType, products);
    // One condition gives one counter, so the result is 1 if the product counted and 0 if not.
    return mission.getCountList().at(0);
}

}  // namespace

class RecordRulesTest : public CatalogueTest {
protected:
    // The item types of the neutral builder: ids 1, 6, 11... flour, 2, 7... dairy, and so on.
    static int neutralItemType(int itemId) { return (itemId - 1) % 5; }
};

// Conditions that read ingredient types and the catalogue: 4 (method and item type), 7 (item
// type) and 8 (method with a price, or an ingredient made by a product of that method).
TEST_F(RecordRulesTest, MissionConditionsOnItemTypesAndMadeIngredients) {
    // Product 1000 of method 3 is never sold and makes item 40; product 1001 of method 3 sells.
    builder.setRow("PRODUCT_DATA", 1000, "[1000,[1],3,-1,0,40,[[1,1]]]");
    builder.setRow("PRODUCT_DATA", 1001, "[1001,[2],3,-1,0,-1,[[1,1]]]");
    auto file = master();
    // Conditions of type 8 need this to find which product makes an ingredient; here product 1000
    // leads from item 40 to method 3.
    ProductManager catalogue(*file);
    ASSERT_TRUE(file->isValid()) << file->getError();

    MadeProduct method3Dairy(1, {2, 5}, 3);        // item 2: dairy (type 1)
    MadeProduct method3Field(2, {3}, 3);           // item 3: field (type 2)
    MadeProduct method2Field(3, {3, 8}, 2);        // items 3, 8: field
    // Its own method is 0, so it can count for method 3 only through its ingredient.
    MadeProduct usesMadeItem(4, {40}, 0);          // item 40 is made by a method-3 product
    // Item 9 is made by no method-3 product, so the price alone decides this case.
    MadeProduct unsoldMethod3(5, {9}, 3, 0);       // method 3 but price 0, nothing made used
    const Mission::ItemTypeLookup types = neutralItemType;
    struct Case {
        const char* what;
        std::vector<int> condition;
        Product* product;
        bool withLookups;
        int expected;
    };
    // Type 4 reads the item type first (-1 for any) and the method third; types 7 and 8 start with
    // the item type and the method. For {4, 2, 1, 3}, method3Field has item 3 of type 2 and
    // counts, while method3Dairy has items 2 and 5 of types 1 and 4 and does not. A condition with
    // too few values counts nothing.
    const Case cases[] = {
        {"4: method, any item", {4, -1, 1, 3}, &method3Field.product, true, 1},
        {"4: other method", {4, -1, 1, 3}, &method2Field.product, true, 0},
        {"4: method and item type", {4, 2, 1, 3}, &method3Field.product, true, 1},
        {"4: method, other item type", {4, 2, 1, 3}, &method3Dairy.product, true, 0},
        {"4: method, type without lookup", {4, 2, 1, 3}, &method3Field.product, false, 0},
        {"4: no method value", {4, -1, 1}, &method3Field.product, true, 0},
        {"7: item type", {7, 1, 1}, &method3Dairy.product, true, 1},
        {"7: no such item type", {7, 3, 1}, &method3Dairy.product, true, 0},
        {"7: without lookup", {7, 1, 1}, &method3Dairy.product, false, 0},
        {"8: method with a price", {8, 3, 1}, &method3Dairy.product, true, 1},
        {"8: method, price 0", {8, 3, 1}, &unsoldMethod3.product, true, 0},
        {"8: made ingredient", {8, 3, 1}, &usesMadeItem.product, true, 1},
        {"8: made ingredient, no catalogue", {8, 3, 1}, &usesMadeItem.product, false, 0},
        {"8: other method", {8, 2, 1}, &usesMadeItem.product, true, 0},
        {"3: fewer than three values", {3, 3, 1}, &method3Field.product, true, 0},
    };
    for (const Case& c : cases) {
        // Without lookups an empty function and a null catalogue are passed. A condition that
        // needs them must then count nothing, not call them.
        EXPECT_EQ(countOnce(c.condition, c.product, c.withLookups ? types : Mission::ItemTypeLookup(),
                            c.withLookups ? &catalogue : nullptr),
                  c.expected)
            << c.what;
    }
}

TEST_F(RecordRulesTest, MissionShowsProductNameOnlyForAFirstProductCondition) {
    // Builds a mission with one condition per type, in the given order; the values are the same
    // throughout because only the type matters here.
    auto make = [](std::vector<int> firstTypes) {
        std::vector<MissionConditionData*> list;
        for (int type : firstTypes) {
            list.push_back(new MissionConditionData(type, {1, 1}));
        }
        return std::make_unique<MissionData>(1, 0, std::vector<int>{1}, list,
                                             std::vector<MissionRewardData*>());
    };
    EXPECT_TRUE(make({0})->isShowProductName());
    EXPECT_TRUE(make({0, 2})->isShowProductName());
    // A product condition in second place does not help: the first one decides, and an empty list
    // has no first.
    EXPECT_FALSE(make({2, 0})->isShowProductName());
    EXPECT_FALSE(make({})->isShowProductName());
}

TEST_F(RecordRulesTest, PointMissionPicturesByIndex) {
    struct Case {
        int index;
        const char* image;
        const char* off;
        const char* on;
    };
    // Indices 0 to 3 have their own pictures; 7 has none and gets those of index 0.
    const Case cases[] = {
        {0, "img_cook.png", "btn_mission_recipe_off.png", "btn_mission_recipe_on.png"},
        {1, "img_debt.png", "btn_goto_myroom_off.png", "btn_goto_myroom_on.png"},
        {2, "img_town_memo.png", "btn_memo_look_off.png", "btn_memo_look_on.png"},
        {3, "img_movie_watch.png", "btn_watch_movie_off.png", "btn_watch_movie_on.png"},
        {7, "img_cook.png", "btn_mission_recipe_off.png", "btn_mission_recipe_on.png"},
    };
    for (const Case& c : cases) {
        PointMissionData data(c.index, 1, 10);
        EXPECT_EQ(data.getImageName(), c.image) << c.index;
        EXPECT_EQ(data.getButtonOffImageName(), c.off) << c.index;
        EXPECT_EQ(data.getButtonOnImageName(), c.on) << c.index;
    }
}

TEST_F(RecordRulesTest, EnglishSearchIgnoresCaseAndMatchesContiguousBytes) {
    // Case folding depends on the language, so the table below would mean nothing in another one.
    ASSERT_EQ(LocaleManager::getInstance()->getLanguage(), 0);
    // The name and the last argument hold the same text, so the result does not depend on which of
    // them is searched.
    ProductData tart(1, -1, "Strawberry Tart", "", "", {1}, 0, -1, 100, {{1, 1}}, "Strawberry Tart");
    struct Case {
        const char* query;
        bool matches;
    };
    // The query must occur as one unbroken piece. "rry t" matches across the space, while
    // "strawberrytart" fails because the space is not skipped. An empty query matches everything,
    // which is how an unfiltered list is asked for.
    const Case cases[] = {
        {"", true},         {"straw", true},       {"STRAWBERRY", true}, {"rry t", true},
        {"Tart", true},     {"tarts", false},      {"cake", false},      {"strawberrytart", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tart.hasTxt(c.query), c.matches) << '"' << c.query << '"';
    }
}

// In Japanese the search looks in the reading of the text table (column 3), byte for byte;
// elsewhere in the name.
TEST_F(RecordRulesTest, JapaneseSearchReadsTheReading) {
    // Column 0 is the name and column 3 the reading. The space before Abc also ends the last hex
    // escape; without it A, b and c would be taken as further hex digits.
    const std::string texts =
        "{\"PRODUCT_INFORM\":[[\"Name One\",\"d\",\"h\",\"\xE3\x81\x84\xE3\x81\xA1\xE3\x81\x94 Abc\"]]}";
    // Both languages get the same table, so any difference in the results comes from the search
    // rule and not from the texts.
    fresh_->writeAsset("locale/localized_ja.json", texts);
    fresh_->writeAsset("locale/localized_en.json", texts);
    LocaleManager::getInstance()->setLanguage(0);
    auto file = master();
    ProductManager englishCatalogue(*file);
    ProductData* english = englishCatalogue.getProduct(1)->getProductData();
    EXPECT_TRUE(english->hasTxt("NAME one"));
    // "Abc" occurs only in the reading, which English does not search, so case folding cannot be
    // what fails here.
    EXPECT_FALSE(english->hasTxt("abc"));

    ASSERT_TRUE(LocaleManager::getInstance()->setLanguage(LANGUAGE_JAPANESE));
    // A second catalogue is built from the same file after the switch, so its records are made
    // under the new language. The validity check at the end covers both builds.
    ProductManager japaneseCatalogue(*file);
    ProductData* japanese = japaneseCatalogue.getProduct(1)->getProductData();
    EXPECT_EQ(japanese->getName(), "Name One");
    EXPECT_TRUE(japanese->hasTxt("\xE3\x81\xA1\xE3\x81\x94"));
    EXPECT_TRUE(japanese->hasTxt("Abc"));
    EXPECT_FALSE(japanese->hasTxt("abc"));  // no case folding outside English
    // The name is still "Name One", but the Japanese search does not look there.
    EXPECT_FALSE(japanese->hasTxt("Name"));
    EXPECT_TRUE(file->isValid()) << file->getError();
}

TEST_F(RecordRulesTest, TownEffectDirectionAndTargets) {
    struct Direction {
        float price;
        float speed;
        bool positive;
    };
    // The price decides when it differs from 1, whatever the speed: 0.8 with speed 2.0 is negative
    // and 1.2 with speed 0.5 is positive. At price 1 the effect is positive only if the speed is
    // above 1, so a neutral effect is not positive.
    const Direction directions[] = {
        {1.0f, 1.5f, true}, {0.8f, 2.0f, false}, {1.2f, 0.5f, true}, {1.0f, 1.0f, false}, {1.0f, 0.9f, false},
    };
    for (const Direction& d : directions) {
        // The constructor takes speed before price, the reverse of the table's order.
        TownMissionEffectData effect(1, "", d.speed, d.price);
        EXPECT_EQ(effect.isPositiveEffect(), d.positive) << d.price << " " << d.speed;
        EXPECT_FLOAT_EQ(effect.getPrice(), d.price);
        EXPECT_FLOAT_EQ(effect.getSpeed(), d.speed);
    }

    MadeProduct product(57, {3, 8}, 2, 100, {{3, 4}, {1, 2}});
    struct Target {
        const char* what;
        int type;
        std::vector<int> ids;
        std::vector<std::pair<int, int>> pairs;
        bool effective;
    };
    // One matching entry is enough, as 57 in {12, 57}. Numbers count only in their own role: 57 is
    // no ingredient, and the 4 in {2, 4} is a sub-category of this product, not a main one. A pair
    // needs both halves, so {3, 1} fails against {3, 4}.
    const Target targets[] = {
        {"product id", GameConstant::TOWN_MISSION_EFFECT_TARGET_TYPE_PRODUCT, {12, 57}, {}, true},
        {"other product", GameConstant::TOWN_MISSION_EFFECT_TARGET_TYPE_PRODUCT, {56}, {}, false},
        {"recipe item", GameConstant::TOWN_MISSION_EFFECT_TARGET_TYPE_ITEM, {1, 8}, {}, true},
        {"other item", GameConstant::TOWN_MISSION_EFFECT_TARGET_TYPE_ITEM, {57}, {}, false},
        {"main category, any sub", GameConstant::TOWN_MISSION_EFFECT_TARGET_TYPE_CATEGORY, {3}, {}, true},
        {"other main category", GameConstant::TOWN_MISSION_EFFECT_TARGET_TYPE_CATEGORY, {2, 4}, {}, false},
        {"category pair", GameConstant::TOWN_MISSION_EFFECT_TARGET_TYPE_CATEGORY_PAIR, {}, {{1, 2}}, true},
        {"pair of other sub", GameConstant::TOWN_MISSION_EFFECT_TARGET_TYPE_CATEGORY_PAIR, {}, {{3, 1}}, false},
        {"unknown target type", 7, {57}, {}, false},
    };
    for (const Target& t : targets) {
        // Targets add up on an effect, so each case needs a new one or an earlier match would
        // carry over.
        TownMissionEffectData effect(1, "", 1.0f, 1.5f);
        if (t.type == GameConstant::TOWN_MISSION_EFFECT_TARGET_TYPE_CATEGORY_PAIR) {
            effect.setTownMissionEffectTargetData(t.type, t.pairs);
        } else {
            effect.setTownMissionEffectTargetData(t.type, t.ids);
        }
        EXPECT_EQ(effect.isEffective(&product.product), t.effective) << t.what;
    }

    // A later target that matches is enough.
    TownMissionEffectData twoTargets(1, "", 1.0f, 1.5f);
    // The vector type is written out because the setter also accepts a list of pairs. Product 1
    // does not match, so the result rests on the second target, item 3.
    twoTargets.setTownMissionEffectTargetData(GameConstant::TOWN_MISSION_EFFECT_TARGET_TYPE_PRODUCT,
                                              std::vector<int>{1});
    twoTargets.setTownMissionEffectTargetData(GameConstant::TOWN_MISSION_EFFECT_TARGET_TYPE_ITEM,
                                              std::vector<int>{3});
    EXPECT_TRUE(twoTargets.isEffective(&product.product));
    // A null product is answered with false before any target looks at it.
    EXPECT_FALSE(twoTargets.isEffective(nullptr));
}

// The product sheets are loaded into the sprite-frame cache once each (both files of a split
// sheet) and all of them leave it together; a missing sheet file counts as loaded here.
TEST_F(RecordRulesTest, ProductSheetsLoadAndUnload) {
    QuietLog quiet;
    auto file = master();
    ProductManager manager(*file);
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    const std::string base = "artworks/Game/plist/product_m/product_m_";
    // The cache is shared by the whole process, so sheets left by earlier work are removed before
    // anything is checked.
    manager.removeImagePlist();

    manager.loadImagePlist(511);
    manager.loadImagePlist(350);
    // Loading the same sheet twice must not need two removals; one removeImagePlist below clears
    // it.
    manager.loadImagePlist(350);
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded(base + "15-1.plist"));
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded(base + "15-2.plist"));
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded(base + "14.plist"));
    // Product 350 would be on sheet 10 by count, but it belongs to 14. Sheet 15 exists only as its
    // two halves, so the plain name must stay unloaded.
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded(base + "10.plist"));
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded(base + "15.plist"));

    manager.loadImagePlist(0);  // no such product: nothing
    manager.removeImagePlist();
    for (const std::string name : {"14.plist", "15-1.plist", "15-2.plist"}) {
        EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded(base + name)) << name;
    }
}

// Item names are copied when the records are built and keep their language until the managers
// are rebuilt; mission, point-mission and photo-mission texts are looked up at each call, at
// their index paths, and follow a language change at once.
TEST_F(RecordRulesTest, TextsCopiedAtBuildOrLookedUpAtEachCall) {
    // The tag is part of every text, so each comparison shows which language it was read from. The
    // "-" fills column 0, which these checks do not expect to see from the mission tables.
    auto texts = [](const std::string& tag) {
        return "{\"ITEM_INFORM\":[[\"item " + tag + "\",\"about " + tag + "\",\"hint " + tag + "\"]],"
               "\"MISSION_INFORM\":[[\"-\",\"title " + tag + "\",\"content " + tag + "\",\"mission " +
               tag + "\",\"reward " + tag + "\"]],"
               "\"POINT_MISSION_INFORM\":[[\"-\",\"cook " + tag + "\"],[\"-\",\"debt " + tag + "\"]],"
               "\"PHOTO_MISSION_INFORM\":[[\"-\",\"photo " + tag + "\",\"needs " + tag + "\",\"shot " +
               tag + "\"]]}";
    };
    fresh_->writeAsset("locale/localized_en.json", texts("en"));
    fresh_->writeAsset("locale/localized_ja.json", texts("ja"));
    LocaleManager::getInstance()->setLanguage(0);
    // The managers are built while English is active and then kept across the switch; building
    // them later would hide the difference between copied and looked-up texts.
    auto file = master();
    ItemManager items(*file);
    MissionManager missions(*file);
    PhotoMissionManager photos(*file);
    ASSERT_TRUE(file->isValid()) << file->getError();

    ASSERT_TRUE(LocaleManager::getInstance()->setLanguage(LANGUAGE_JAPANESE));
    ItemData* item = items.getItem(1)->getItemData();
    EXPECT_EQ(item->getName(), "item en");
    EXPECT_EQ(item->getDescription(), "about en");
    EXPECT_EQ(item->getHint(), "hint en");
    MissionData* mission = missions.getMissionData(1);
    EXPECT_EQ(mission->getTitle(), "title ja");
    EXPECT_EQ(mission->getContent(), "content ja");
    EXPECT_EQ(mission->getMission(), "mission ja");
    EXPECT_EQ(mission->getReward(), "reward ja");
    // Mission 1 reads row 0 of its table, but a point mission's index is the row itself, so
    // repaying the debt reads the second row.
    EXPECT_EQ(missions.getPointMission(GameConstant::POINT_MISSION_INDEX_REPAY_DEBT)
                  ->getPointMissionData()->getDescription(), "debt ja");
    PhotoMissionData* photo = photos.getPhotoMission(1)->getPhotoMissionData();
    EXPECT_EQ(photo->getTitle(), "photo ja");
    EXPECT_EQ(photo->getRequiredProducts(), "needs ja");
    EXPECT_EQ(photo->getDescription(), "shot ja");

    auto again = master();
    // The temporary manager lives until the whole comparison has finished, so the item it owns can
    // still be read here.
    EXPECT_EQ(ItemManager(*again).getItem(1)->getItemData()->getName(), "item ja");
}
