// The recipe answer and the item reward list.
#include <cstdio>
#include <map>

#include "RecipePagesFixture.h"
#include "engine/scene/Label.h"
#include "model/data/ProductData.h"
#include "app/LocalizedText.h"
#include "ui/pages/kitchen/UIHintPage.h"
#include "ui/pages/kitchen/UIItemRewardPage.h"
#include "services/LocaleManager.h"

namespace {

// Pads the id to at least three digits: 7 gives "mat_s_007.png". Longer ids are not cut, and the
// buffer has room for any int.
std::string matName(int id) {
    char name[32];
    std::snprintf(name, sizeof name, "mat_s_%03d.png", id);
    return name;
}

// The first product whose recipe passes `match`.
int findProduct(GameManager* game, const std::function<bool(ProductData*)>& match) {
    // The first match in list order wins. With no match the result is -1, which the callers tell
    // apart by asserting a value above 0.
    for (Product* p : game->productManager->getProductList())
        if (match(p->getProductData())) return p->getProductData()->getIndex();
    return -1;
}

// Counts each id and looks for a count above one: {3, 5, 3} gives n[3] == 2 and so true, while an
// empty recipe gives false.
bool hasRepeat(ProductData* d) {
    std::map<int, int> n;
    for (int id : d->getRecipeItemIdList()) ++n[id];
    for (auto& e : n)
        if (e.second > 1) return true;
    return false;
}

}  // namespace

TEST_F(RecipePagesTest, HintPageMarksShortIngredientsAndOffersQuickCookOnlyWithEverythingAtHand) {
    const int two = findProduct(game(), [](ProductData* d) { return d->getRecipeItemIdList().size() == 2 && !hasRepeat(d); });
    ASSERT_GT(two, 0);
    // The shipped recipes never repeat an ingredient; the count check is the same either way.
    EXPECT_EQ(findProduct(game(), hasRepeat), -1);
    auto methodOf = [&](int id) { return game()->productManager->getProduct(id)->getProductData()->getCookMethodType(); };
    // These two products are found by whether their cooking method is owned at the start, so the
    // cases do not depend on particular product numbers.
    const int ownedMethod = findProduct(game(), [&](ProductData* d) { return game()->isOwnedCookMethod(d->getCookMethodType()); });
    const int otherMethod = findProduct(game(), [&](ProductData* d) { return !game()->isOwnedCookMethod(d->getCookMethodType()); });
    ASSERT_GT(ownedMethod, 0);
    ASSERT_GT(otherMethod, 0);

    struct Case {
        const char* what;
        int product;
        int ownEach;           // quantity given of every recipe ingredient
        size_t shortMarks;     // "not_foodstuff.png" shown
        bool quickCook;
    } cases[] = {
        {"two ingredients, none owned", two, 0, 2, false},
        {"two ingredients, one of each owned, method as shipped", two, 1, 0, game()->isOwnedCookMethod(methodOf(two))},
        {"everything owned and the method owned", ownedMethod, 3, 0, true},
        {"everything owned but not the method", otherMethod, 3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stock carries over from case to case, but the helper adds the difference to the
        // wanted quantity, so each case starts from an exact amount. With 5 in stock and 0 wanted
        // it adds -5.
        ownIngredientsOf(c.product, c.ownEach);
        int created = -1, closed = 0;
        // The callbacks hold references to this pass's locals, so the page is taken off the scene
        // before the pass ends.
        UIHintPage* page = open(UIHintPage::create([&] { ++closed; }, [&](int id) { created = id; }, c.product));
        const std::vector<int> recipe = game()->productManager->getProduct(c.product)->getProductData()->getRecipeItemIdList();
        for (int id : recipe) EXPECT_FALSE(sprites(page, matName(id)).empty()) << "ingredient " << id;
        EXPECT_EQ(sprites(page, "not_foodstuff.png").size(), c.shortMarks);
        char method[24];
        // The image number is one above the enum value: method type 0 shows "method1.png".
        std::snprintf(method, sizeof method, "method%d.png", static_cast<int>(methodOf(c.product)) + 1);
        EXPECT_EQ(sprites(page, method).size(), 1u);
        auto quick = buttons(page, "btn_quick_cook.png");
        // An ASSERT and not an EXPECT, because quick[0] is read below.
        ASSERT_EQ(quick.size(), c.quickCook ? 1u : 0u);
        if (c.quickCook) {
            tap(quick[0]);
            EXPECT_EQ(created, c.product);
        }
        tap(buttons(page, "btn_close_off.png").at(0));
        // This also holds after a quick cook, so that button reports the product without calling
        // the close callback; otherwise the count would be 2.
        EXPECT_EQ(closed, 1);
        // The close callback here just counts, so the test removes the page itself.
        page->removeFromParent();
    }
    // The third slot of a two-ingredient recipe stays empty; numbers have three digits at least.
    UIHintPage* page = open(UIHintPage::create(nullptr, nullptr, 7));
    auto labels = findAll(page, [](engine::Node* n) { auto* l = dynamic_cast<engine::Label*>(n); return l && l->getString() == "No.007"; });
    EXPECT_EQ(labels.size(), 1u);
}

TEST_F(RecipePagesTest, ItemRewardPageListsThreeARowSkipsCoinPairsAndFormatsTheTime) {
    ItemManager* items = game()->itemManager;
    // A pair with a null item stands for coins. It is placed second so that a slot wrongly given
    // to it would push item 9 into the second row.
    std::vector<std::pair<Item*, int>> got = {{items->getItem(3), 1}, {nullptr, 500}, {items->getItem(8), 12},
                                              {items->getItem(9), 2}, {items->getItem(20), 3}};
    int closed = 0;
    UIItemRewardPage* page = open(UIItemRewardPage::create(got, [&] { ++closed; }, true));
    // The amount labels carry the item id as their tag, which is how they are found here and
    // matched to their items below.
    auto amounts = findAll(page, [](engine::Node* n) { return dynamic_cast<engine::Label*>(n) && n->getTag() > 0 && n->getTag() <= 137; });
    ASSERT_EQ(amounts.size(), 4u) << "the coin pair has no cell";
    std::map<int, std::string> byItem;
    std::map<int, float> rowOf;
    for (engine::Node* n : amounts) {
        byItem[n->getTag()] = static_cast<engine::Label*>(n)->getString();
        // World coordinates make the rows comparable even if the labels have different parents.
        // The y axis points up, so a lower row has the smaller value.
        rowOf[n->getTag()] = n->convertToWorldSpace(engine::Vec2()).y;
    }
    EXPECT_EQ(byItem[3], "x 1");
    EXPECT_EQ(byItem[8], "x 12");
    EXPECT_FLOAT_EQ(rowOf[3], rowOf[9]) << "three to a row";
    EXPECT_GT(rowOf[3], rowOf[20]) << "the fourth opens a second row below";

    // 3725 seconds are 1 * 3600 + 2 * 60 + 5, shown as 01:02:05.
    page->setTimeTxt(3725);
    EXPECT_EQ(page->getTimeLabel()->getString(), "Next in 01:02:05");
    page->setTimeTxt(0);
    EXPECT_EQ(page->getTimeLabel()->getString(), "Next in 00:00:00");
    tap(buttons(page, "btn_close_off.png").at(0));
    EXPECT_EQ(closed, 1);

    // Without the timer the label still exists and setting a time is allowed, but it stays hidden.
    UIItemRewardPage* untimed = open(UIItemRewardPage::create(got, nullptr, false));
    untimed->setTimeTxt(3725);
    EXPECT_FALSE(untimed->getTimeLabel()->isVisible());
}

// A conversion without a value stays in the text as written: with the single value 12, "Day %d of
// %d" becomes "Day 12 of %d". No game is needed, so this is a plain TEST without the fixture.
TEST(RewardAndMissionFormats, TheContentFormatsFillOnlyTheConversionsTheyHold) {
    // The two content texts these pages fill, as shipped and as a damaged translation could
    // have them: a conversion too few or too many never reads a value that is not there.
    struct Case {
        const char* format;
        std::vector<TextFormat::Arg> values;
        const char* shown;
    } cases[] = {
        {"Next in %02d:%02d:%02d", {1, 2, 5}, "Next in 01:02:05"},
        {"Day %d", {12}, "Day 12"},
        {"Next in %02d:%02d:%02d:%d", {1, 2, 5}, "Next in 01:02:05:%d"},
        {"Day %d of %d", {12}, "Day 12 of %d"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextFormat::format(c.format, c.values), c.shown) << c.format;
}
