/*
 * Restarts the game on chosen stored values, opens the diary page on it and checks, through taps
 * and frame steps, what the page shows and how often it rebuilds. The first four tests work on the
 * sales tab, where stock and sales come from the shop branch manager; the last three work on the
 * diary tab, its list of entries and its book view. State travels from the saved keys through the
 * game reload into the managers, and the page reads the managers, so a test restarts first and
 * opens the page afterwards. Sales are made directly on the manager, and a frame step then gives
 * the page its chance to rebuild.
 */
#include <string>

#include "PagesFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "model/data/ProductData.h"
#include "platform/CommonFunction.h"
#include "model/managers/DiaryManager.h"
#include "model/managers/ProductManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/objects/Product.h"
#include "services/DataManager.h"
#include "ui/pages/office/UIDiaryPage.h"
#include "widgets/SmartButton.h"

using engine::Vec2;

// Each test calls restartWith before openDiary. The row helpers read a list from its labels alone,
// so they check what a player sees and in which order, not how the page stores it.
class DiaryPageTest : public PagesTest {
protected:
    // Restarts the game manager on stored values, as the next start does.
    void restartWith(std::vector<std::pair<std::string, std::string>> values) {
        // The main shop's next sale is far off, so nothing sells by itself.
        values.push_back({"KEY_SELL_START_TIME", std::to_string(CommonFunction::getInstance()->getCurrentTime())});
        // These two pairs are appended behind the caller's, so they are saved last. The list is
        // taken by value, and the caller's own stays as it was.
        values.push_back({"KEY_SELL_DURATION", "100000"});
        for (const auto& kv : values) DataManager::getInstance()->saveData(kv.first, kv.second, true);
        Game::getInstance()->reloadData();
    }
    UIDiaryPage* openDiary() { return open(UIDiaryPage::create([this] { ++closed; })); }
    // The names (left-anchored labels) or values (right-anchored) of a record list, top row first.
    std::vector<std::string> rowTexts(engine::ui::ScrollView* list, float anchorX) {
        // Heights are stored negated, so an ascending sort puts the highest row first: rows at y
        // 300 and 200 become -300 and -200. Rows of equal height would be ordered by their text.
        std::vector<std::pair<float, std::string>> rows;
        walk(list, [&](engine::Node* n) {
            auto* l = dynamic_cast<engine::Label*>(n);
            // The exact float comparison works because the two anchors asked for, 0 and 1, are
            // exact values. A label centred at 0.5 is in neither list.
            if (l && l->getAnchorPoint().x == anchorX) rows.push_back({-l->getPositionY(), l->getString()});
        });
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> texts;
        for (auto& r : rows) texts.push_back(r.second);
        return texts;
    }
    // A null list gives no names, since walk returns at once on a null root.
    std::vector<std::string> rowNames(engine::ui::ScrollView* list) { return rowTexts(list, 0.f); }
    std::vector<std::string> rowValues(engine::ui::ScrollView* list) { return rowTexts(list, 1.f); }
    // The id must be one the master data knows, because the product found is dereferenced
    // unchecked.
    std::string productName(int id) { return gm()->productManager->getProduct(id)->getProductData()->getName(); }
    int closed = 0;
};

// In the stored stock, 12 stands three times and 5 once, while 0, 99999 and -4 name no product.
// Two rows are left, 5 before 12 although 12 is stored first.
TEST_F(DiaryPageTest, StockCountsPerProductAscendingAndDamagedIdsSkipped) {
    restartWith({{"KEY_PRODUCT_IN_STOCK", "12,5,12,0,99999,12,-4"}});
    // Whether the damaged ids are dropped when the stock loads or when the page counts it, none shows.
    UIDiaryPage* page = openDiary();
    tap(page->getTabButton(1));
    ASSERT_NE(page->getStockList(), nullptr);
    EXPECT_EQ(rowNames(page->getStockList()), (std::vector<std::string>{productName(5), productName(12)}));
    const std::string unit = LocaleManager::getInstance()->getString("GAME_TXT_UNIT_PRODUCT", "");
    // The unit text is itself a format string, so the expected values are made by printing the
    // counts 1 and 3 into it, which holds in whichever language is loaded.
    char one[64], three[64];
    std::snprintf(one, sizeof one, unit.c_str(), 1);
    std::snprintf(three, sizeof three, unit.c_str(), 3);
    // Values follow the order of the names: one piece of product 5, then three of product 12.
    EXPECT_EQ(rowValues(page->getStockList()), (std::vector<std::string>{one, three}));
    // Two rows do not scroll and start at the top of the view.
    EXPECT_FALSE(page->getStockList()->isTouchEnabled());
    snapshot("diary_sales");
}

// Sells 7, 8 and 9 one by one: before the sales tab is first built, while it is shown, and while
// it is hidden. The build count tells a rebuild apart from a list that merely looks right.
TEST_F(DiaryPageTest, SoldListNewestFirstAndRebuiltAtOnceOnlyWhileShown) {
    restartWith({{"KEY_PRODUCT_IN_STOCK", "7,8,9"}});
    ShopBranchManager* shops = gm()->shopBranchManager;
    UIDiaryPage* page = openDiary();
    // The sales side does not exist until its tab is first chosen, so the sale of 7 below is
    // picked up by the first build and costs no second one.
    EXPECT_EQ(page->getSalesNode(), nullptr);
    shops->sellProduct(0, 0, true);  // 7 sells first
    tap(page->getTabButton(1));
    EXPECT_EQ(page->getSalesBuildCount(), 1);
    EXPECT_EQ(rowNames(page->getSoldList()), std::vector<std::string>{productName(7)});

    shops->sellProduct(0, 0, true);  // then 8, while shown: rebuilt by the frame's end
    // The rebuild waits for the end of the frame, so the lists may be read only after this step.
    clock.step(1);
    EXPECT_EQ(page->getSalesBuildCount(), 2);
    EXPECT_TRUE(shown(page->getSalesNode()));
    EXPECT_EQ(rowNames(page->getSoldList()), (std::vector<std::string>{productName(8), productName(7)}));
    EXPECT_EQ(rowNames(page->getStockList()), std::vector<std::string>{productName(9)});

    tap(page->getTabButton(0));
    shops->sellProduct(0, 0, true);  // 9 while the diary tab is shown
    clock.step(1);
    // A sale behind the diary tab leaves the count at 2. The page catches up when the sales tab is
    // chosen again, which makes it 3.
    EXPECT_EQ(page->getSalesBuildCount(), 2);
    tap(page->getTabButton(1));
    EXPECT_EQ(page->getSalesBuildCount(), 3);
    // With the last product sold there is no stock list at all, not an empty one, so callers must
    // expect null here.
    EXPECT_EQ(page->getStockList(), nullptr);
    EXPECT_EQ(rowNames(page->getSoldList()),
              (std::vector<std::string>{productName(9), productName(8), productName(7)}));
    // Choosing the shown tab again builds nothing more.
    tap(page->getTabButton(0));
    tap(page->getTabButton(1));
    EXPECT_EQ(page->getSalesBuildCount(), 3);
}

// Several sales within one frame share a single rebuild, which shows the state after the last of
// them.
TEST_F(DiaryPageTest, ManySalesInOneStepRebuildOnceByTheFramesEndWithTheFinalState) {
    restartWith({{"KEY_PRODUCT_IN_STOCK", "7,8,9,10,11"}});
    UIDiaryPage* page = openDiary();
    tap(page->getTabButton(1));
    const int builds = page->getSalesBuildCount();
    // Each call sells the front of the stock: 7, 8, 9 and 10 go, 11 stays, and 10 heads the sold
    // list as the newest.
    for (int i = 0; i < 4; ++i) gm()->shopBranchManager->sellProduct(0, 0, true);
    EXPECT_EQ(page->getSalesBuildCount(), builds);
    clock.step(1);
    EXPECT_EQ(page->getSalesBuildCount(), builds + 1);
    EXPECT_EQ(rowNames(page->getStockList()), std::vector<std::string>{productName(11)});
    EXPECT_EQ(rowNames(page->getSoldList()).size(), 4u);
    EXPECT_EQ(rowNames(page->getSoldList()).front(), productName(10));
    // A page closed before the frame's end builds nothing more.
    engine::RefPtr<UIDiaryPage> keep(page);
    // The reference taken above keeps the page readable after its removal. The sale comes first,
    // so a rebuild is still due at the moment the page leaves.
    gm()->shopBranchManager->sellProduct(0, 0, true);
    page->removeFromParent();
    clock.step(1);
    EXPECT_EQ(page->getSalesBuildCount(), builds + 1);
}

// After each of the four ways of leaving, a sale must not reach the page that is gone. The stock
// holds four products so that each round has one to sell.
TEST_F(DiaryPageTest, NoHookCallAfterLeavingByCloseByRemovalOrByAFade) {
    restartWith({{"KEY_PRODUCT_IN_STOCK", "7,8,9,10"}});
    struct Case {
        const char* how;
    } cases[] = {{"close"}, {"removal"}, {"scene"}, {"fade"}};
    for (const Case& c : cases) {
        UIDiaryPage* page = openDiary();
        tap(page->getTabButton(1));
        const int builds = page->getSalesBuildCount();
        // Without this reference the page could be destroyed on leaving, and reading its build
        // count below would touch freed memory.
        engine::RefPtr<UIDiaryPage> keep(page);
        const std::string how = c.how;
        if (how == "close") {
            // The tap outside closes the page, and hide is then called on the page already
            // closing, so closing twice is covered as well.
            tapAt(outside());
            page->hide(true);
            clock.step(2);
        } else if (how == "removal") {
            page->removeFromParent();
        } else {
            engine::Scene* next = engine::Scene::create();
            if (how == "fade") {
                engine::Director::getInstance()->replaceScene(next, 0.3f);
            } else {
                engine::Director::getInstance()->replaceScene(next);
            }
            // Half a second outlasts the 0.3 second fade, so the old scene has left before the
            // sale is made.
            clock.advance(0.5f);
            // The fixture's scene must follow the running one, because the next round opens its
            // page there.
            scene = next;
        }
        gm()->shopBranchManager->sellProduct(0, 0, true);
        clock.step(1);
        EXPECT_EQ(page->getSalesBuildCount(), builds) << how;
    }
}

// Two kinds of number meet here. Buttons, marks and the KEY_DIARY_IS_NEW_ keys go by position in
// the stored list, while isNew takes the entry itself: position 0 is entry 4, position 1 is entry
// 2, which is stored as read.
TEST_F(DiaryPageTest, NewestFirstReadingClearsTheMarkAtOnceAndIsSaved) {
    restartWith({{"KEY_DIARY_ADDED_INDEX", "4,2,9"}, {"KEY_DIARY_IS_NEW_1", "0"}});
    DiaryManager* diary = gm()->diaryManager;
    ASSERT_EQ(diary->getDiaryIndexList(), (std::vector<int>{4, 2, 9}));
    UIDiaryPage* page = openDiary();
    // Entry 9 (earned last) is on top.
    EXPECT_GT(page->getTitleButton(2)->getPositionY(), page->getTitleButton(1)->getPositionY());
    EXPECT_GT(page->getTitleButton(1)->getPositionY(), page->getTitleButton(0)->getPositionY());
    EXPECT_TRUE(page->getNewMark(0)->isVisible());
    EXPECT_FALSE(page->getNewMark(1)->isVisible());
    EXPECT_EQ(page->getTitleButton(0)->getNormalTextureName(), "diary_title_new.png");
    EXPECT_EQ(page->getTitleButton(1)->getNormalTextureName(), "diary_title.png");

    tap(page->getTitleButton(0));
    EXPECT_FALSE(shown(page->getListView()));
    EXPECT_TRUE(shown(page->getBookView()));
    EXPECT_FALSE(diary->isNew(4));
    EXPECT_FALSE(page->getNewMark(0)->isVisible());
    EXPECT_EQ(page->getTitleButton(0)->getNormalTextureName(), "diary_title.png");
    // Pages follow the stored order and not the order on screen: entry 4 is at the bottom of the
    // list but is page 1 of 3.
    EXPECT_EQ(page->getPageLabel()->getString(), "1");
    EXPECT_EQ(page->getTotalLabel()->getString(), "/3");
    // Input is held while the entry fades in.
    tap(page->getBackButton());
    EXPECT_TRUE(shown(page->getBookView()));
    settle(0.9f);
    tap(page->getBackButton());
    EXPECT_TRUE(shown(page->getListView()));

    diary->saveData();
    // The reload follows an explicit save, so the mark must survive in storage. The manager is
    // fetched again afterwards instead of using the pointer taken before the reload.
    Game::getInstance()->reloadData();
    EXPECT_FALSE(gm()->diaryManager->isNew(4));
    EXPECT_TRUE(gm()->diaryManager->isNew(9));
}

// Page indices run from 0 to 2 while the label shows the index plus one, so index 1 reads "2". The
// entries are stored as read, and the first arrow is tapped without waiting.
TEST_F(DiaryPageTest, ArrowsStepThePagesAndHideAtTheEnds) {
    restartWith({{"KEY_DIARY_ADDED_INDEX", "1,2,3"}, {"KEY_DIARY_IS_NEW_0", "0"}, {"KEY_DIARY_IS_NEW_1", "0"},
                 {"KEY_DIARY_IS_NEW_2", "0"}});
    UIDiaryPage* page = openDiary();
    tap(page->getTitleButton(0));
    EXPECT_FALSE(page->getLeftArrow()->isVisible());
    EXPECT_TRUE(page->getRightArrow()->isVisible());
    tap(page->getRightArrow());
    settle();
    EXPECT_EQ(page->getCurrentPage(), 1);
    EXPECT_EQ(page->getPageLabel()->getString(), "2");
    EXPECT_TRUE(page->getLeftArrow()->isVisible());
    tap(page->getRightArrow());
    settle();
    EXPECT_EQ(page->getCurrentPage(), 2);
    EXPECT_FALSE(page->getRightArrow()->isVisible());
    tap(page->getLeftArrow());
    settle();
    EXPECT_EQ(page->getCurrentPage(), 1);
    // The page's own counter and the index of the page view are separate values and must agree
    // after stepping back.
    EXPECT_EQ(page->getPageView()->getCurrentPageIndex(), 1);
    snapshot("diary_book");
}

// With a single entry the arrows are not created at all, whereas with several they exist and are
// hidden at the ends. Code that uses them must check for null.
TEST_F(DiaryPageTest, OneEntryHasNoArrows) {
    restartWith({{"KEY_DIARY_ADDED_INDEX", "5"}});
    UIDiaryPage* page = openDiary();
    tap(page->getTitleButton(0));
    EXPECT_EQ(page->getLeftArrow(), nullptr);
    EXPECT_EQ(page->getRightArrow(), nullptr);
    EXPECT_EQ(page->getPageLabel()->getString(), "1");
    EXPECT_EQ(page->getTotalLabel()->getString(), "/1");
}
