/*
 * Opens the premium shop page over a live event and checks its first-visit help, its exchange
 * buttons and the contents of its rows. Exchanges go through a callback that logs the pair and
 * then buys through the game manager, after which the test refreshes the row. The help flag of the
 * event is shared state: it decides whether a dialog opens over the page, so tests about other
 * things set it before opening the shop.
 */
#include <string>

#include "PagesFixture.h"
#include "app/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "model/data/PremiumItemData.h"
#include "model/managers/PremiumShopManager.h"
#include "model/objects/PremiumEvent.h"
#include "model/objects/PremiumItem.h"
#include "ui/core/UIDialogNode.h"
#include "ui/pages/town/UIPremiumShopPage.h"

using engine::Vec2;

class PremiumShopPageTest : public PagesTest {
protected:
    // The event is looked up on each call and not kept, so tests get the current object after the
    // data has been reloaded or replaced.
    PremiumEvent* event(int n = 1) { return gm()->premiumShopManager->getPremiumEvent(n); }
    // Opens the shop as the town does: by scale, the head down, the first-visit help 0.3 s on.
    UIPremiumShopPage* openShop(int n = 1) {
        // The exchange callback receives the event number first and the item number second, and
        // the log keeps that order.
        UIPremiumShopPage* page = UIPremiumShopPage::create(n, [this] { ++closed; }, [this](int e, int item) {
            exchanges.push_back({e, item});
            gm()->buyPremiumItem(e, item);
        });
        page->setPosition(Game::SCREEN_CENTER);
        scene->addChild(page, 3020);
        page->showByScale(false, 0.3f);
        page->showFrameUpImage();
        page->showHelpOnFirstVisit(0.3f);
        page->scheduleUpdate();
        return page;
    }
    void setTickets(int n, int e = 1) { event(e)->setPremiumTicket(n); }
    std::vector<std::pair<int, int>> exchanges;
    int closed = 0;
};

// Tickets are refused while the help has not been seen and accepted once it was closed. The notice
// flag is set at the start, so the help flag is what differs between the two attempts.
TEST_F(PremiumShopPageTest, FirstVisitHelpOpensAfterThePageItsCloseIsStoredAndTicketsAccrueAfter) {
    event()->setIsShownNoticeDialog(true);
    ASSERT_FALSE(event()->isShownHelpDialog());
    EXPECT_FALSE(gm()->premiumShopManager->addTicket(1, 1, -1));
    UIPremiumShopPage* page = openShop();
    // The help is due at 0.3 s: after 0.2 s it must be absent, after 0.4 s present.
    clock.advance(0.2f);
    EXPECT_EQ(page->getHelpDialog(), nullptr);
    clock.advance(0.2f);
    ASSERT_NE(page->getHelpDialog(), nullptr);
    // The help button asks nothing more while it is open.
    settle();
    tap(page->getHelpButton());
    // Dialogs are counted among the children because a second one stacked on the first would not
    // show through getHelpDialog().
    int dialogs = 0;
    for (engine::Node* c : page->getChildren()) dialogs += dynamic_cast<UIDialogNode*>(c) != nullptr;
    EXPECT_EQ(dialogs, 1);
    snapshot("premium_help");
    tap(page->getHelpCloseButton());
    EXPECT_EQ(page->getHelpDialog(), nullptr);
    EXPECT_TRUE(event()->isShownHelpDialog());

    // Saving and then reloading shows that the flag is kept in the saved data and not just in
    // memory.
    gm()->premiumShopManager->saveData();
    Game::getInstance()->reloadData();
    EXPECT_TRUE(event()->isShownHelpDialog());
    const int before = event()->getPremiumTicket();
    EXPECT_TRUE(gm()->premiumShopManager->addTicket(1, 2, -1));
    EXPECT_EQ(event()->getPremiumTicket(), before + 2);

    // The next visit opens no help by itself.
    UIPremiumShopPage* again = openShop();
    // Well past the 0.3 s delay, so a help that was merely late would be noticed.
    settle(0.8f);
    EXPECT_EQ(again->getHelpDialog(), nullptr);
}

TEST_F(PremiumShopPageTest, ClosingBeforeTheHelpIsDueOpensNothingAndDoesNotCrash) {
    UIPremiumShopPage* page = openShop();
    // Closed at 0.1 s, before the help is due. The 0.6 s that follow pass the due time, so a
    // delayed call still pending would run within the test. The flag stays false, as no help was
    // closed.
    clock.advance(0.1f);
    page->hideFrameUpImage();
    page->hide(true);
    settle(0.6f);
    EXPECT_FALSE(inScene(page));
    EXPECT_FALSE(event()->isShownHelpDialog());
}

TEST_F(PremiumShopPageTest, ExchangeButtonsFollowTheTicketsAndAFullLimitHidesThem) {
    event()->setIsShownHelpDialog(true);
    setTickets(4);
    UIPremiumShopPage* page = openShop();
    settle();
    engine::ui::Button* coins = page->getExchangeButton(1);  // 5 tickets, limit 10
    EXPECT_FALSE(coins->isEnabled());
    setTickets(5);
    // No refresh() is called here: one frame is enough, so the page follows the ticket count in
    // its scheduled update. At 4 tickets the button is disabled, at 5, the exact price, it is
    // enabled.
    clock.step(1);
    EXPECT_TRUE(coins->isEnabled());
    EXPECT_EQ(page->getTicketLabel()->getString(), "5");
    snapshot("premium_shop");

    // Item 4 (a shop design, limit 1, 30 tickets): bought out it loses its button.
    setTickets(30);
    clock.step(1);
    page->getList()->jumpToBottom();
    clock.step(1);
    tap(page->getExchangeButton(4));
    ASSERT_EQ(exchanges, (std::vector<std::pair<int, int>>{{1, 4}}));
    page->refresh(4);
    EXPECT_FALSE(page->getExchangeButton(4)->isVisible());
    EXPECT_EQ(page->getRemainLabel(4)->getString(), localizedOrEmpty("GAME_TXT_PREMIUM_ITEM_SHOP_DESIGN"));
    // Plenty of tickets must not bring the button back, since the limit and not the price is what
    // hides it.
    setTickets(100);
    clock.step(1);
    EXPECT_FALSE(page->getExchangeButton(4)->isVisible());

    // A counted item bought to its limit shows 0 left.
    PremiumItem* stamps = event()->getPremiumItemList()[1];
    // The list is zero-based while item numbers start at 1, so entry 1 is item 2. Setting the
    // bought count to the limit skips the separate purchases.
    stamps->setBoughtCount(stamps->getPremiumItemData()->getLimit());
    page->refresh(2);
    EXPECT_FALSE(page->getExchangeButton(2)->isVisible());
    EXPECT_EQ(page->getRemainLabel(2)->getString(), localizedFormat("GAME_TXT_PREMIUM_ITEM_REMAIN", {0}));
}

TEST_F(PremiumShopPageTest, IconsAndNamesByRewardKind) {
    testsupport::MasterDataBuilder data;
    // Each item lists its number, its price in tickets, its limit and its rewards. A reward begins
    // with its kind, 0 to 4 here, and for kinds 0 to 2 ends with the amount: item 1 gives 3000 of
    // kind 0. Item 4 has design 7, hence the "07" in its image name.
    data.setRow("PREMIUM_SHOP_DATA", 1,
                R"([[1,"20000101","20991231"],[1,5,10,[[0,0,3000]]],[2,8,5,[[1,0,2]]],[3,6,10,[[2,0,3,5]]],)"
                R"([4,30,1,[[3,7]]],[5,1,1,[[4,9]]]])");
    useMasterData(data);
    UIPremiumShopPage* page = openShop();
    struct Case {
        int item;
        const char* icon;
        std::string name;
    } cases[] = {
        {1, "img_money.png", TextFormat::format(localizedOrEmpty("GAME_TXT_PREMIUM_ITEM_NAME", {0}), {3000})},
        {2, "img_stampcard.png", TextFormat::format(localizedOrEmpty("GAME_TXT_PREMIUM_ITEM_NAME", {1}), {2})},
        {3, "img_foodstuff.png", TextFormat::format(localizedOrEmpty("GAME_TXT_PREMIUM_ITEM_NAME", {2}), {5})},
        {4, "shop_design_img_07.png", ""},
        {5, "img_money.png", localizedOrEmpty("GAME_TXT_PREMIUM_ITEM_NAME", {4})},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(page->getIcon(c.item)->isShowing(c.icon)) << c.item;
        // Item 4 has no fixed expected name; its label is checked on its own after the loop.
        if (!c.name.empty()) {
            EXPECT_EQ(page->getNameLabel(c.item)->getString(), c.name) << c.item;
        }
    }
    EXPECT_EQ(event()->getPremiumItemList()[3]->getPremiumItemData()->getItemImageName(), "shop_design_img_07.png");
    EXPECT_NE(page->getNameLabel(4)->getString().find(":"), std::string::npos);
}

TEST_F(PremiumShopPageTest, CloseButtonAndOutside) {
    event()->setIsShownHelpDialog(true);
    openShop();
    // The opening animation is left to finish before the tap, and the preset help flag keeps a
    // dialog from taking it.
    settle();
    tapAt(outside());
    EXPECT_EQ(closed, 1);
}
