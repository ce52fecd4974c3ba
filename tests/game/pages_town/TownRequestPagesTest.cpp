/*
 * Checks the town memo and the post box, two pages that show the same town requests from different
 * sides. Requests arrive and are completed through the town manager before a page opens, and the
 * page's rows, marks and counters are compared with that state. The memo tests follow the new
 * marks and the way from a request to its produce page; the post box tests follow a card from
 * opening and reading to its reward and its removal. Callbacks passed to the post box change the
 * model, so what the page shows afterwards depends on them.
 */
#include "TownPagesFixture.h"
#include "engine/app/Application.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "model/data/TownRequestData.h"
#include "model/managers/TownVoiceManager.h"
#include "model/objects/TownRequest.h"
#include "support/GameManagerRebuild.h"
#include "ui/pages/kitchen/UIProduceProductPage.h"
#include "ui/pages/office/UIPostBoxPage.h"
#include "ui/pages/town/UITownMemoPage.h"
#include "widgets/SmartButton.h"

namespace {

class TownRequestPagesTest : public TownPagesTest {
protected:
    TownVoiceManager* town() const { return gm()->townVoiceManager; }
    // Delivers the request's products until it is done.
    void complete(int id) {
        // The request must have arrived first, as in arriveAndComplete.
        TownRequest* request = town()->getTownRequest(id);
        ASSERT_NE(request, nullptr);
        // Delivers one of each product per round and stops after 500 rounds, so a request that
        // cannot be completed fails the check below instead of hanging the test.
        for (int round = 0; round < 500 && !request->isCompleted(); ++round)
            for (int product : request->getTownRequestData()->getRequestProductList()) town()->addProductCount(product);
        ASSERT_TRUE(request->isCompleted()) << id;
    }
    void arriveAndComplete(int id) {
        town()->addRequest(id);
        complete(id);
    }
    // The request ids of the list's rows, top to bottom.
    static std::vector<int> rowIds(const pageparts::ScrollList& list) {
        std::vector<std::pair<float, int>> rows;
        for (engine::Node* row : list.content->getChildren()) {
            int id = row->getTag();
            // Memo rows carry the request id themselves, while post box rows carry it on their
            // button, so a SmartButton's tag replaces the row's own.
            for (engine::Node* c : row->getChildren())
                if (dynamic_cast<SmartButton*>(c) != nullptr) id = c->getTag();
            // The height is negated so that ascending order runs from top to bottom: rows at 300
            // and 200 become -300 and -200, and the one at 300 comes first.
            rows.emplace_back(-row->getPositionY(), id);
        }
        std::sort(rows.begin(), rows.end());
        std::vector<int> ids;
        for (const auto& r : rows) ids.push_back(r.second);
        return ids;
    }
};

TEST_F(TownRequestPagesTest, MemoCountsTheRequestsAndClearsEachTabsNewMarks) {
    // Three completed and five open requests give the total of 8 and the done count of 3. In the
    // list the open ones, 8 down to 4, stand before the done ones, 3 down to 1.
    for (int id : {1, 2, 3}) arriveAndComplete(id);
    for (int id : {4, 5, 6, 7, 8}) town()->addRequest(id);
    town()->setHasNewMission(true);
    ASSERT_TRUE(town()->hasNewRequest());
    UITownMemoPage* memo = open(UITownMemoPage::create([] {}));
    EXPECT_EQ(memo->getRemainLabel()->getString(), "61");
    EXPECT_EQ(memo->getTotalLabel()->getString(), "8");
    EXPECT_EQ(memo->getDoneCountLabel()->getString(), "3");
    EXPECT_EQ(rowIds(memo->getTabList(1)), (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1})) << "open first, newest first";
    EXPECT_FALSE(town()->hasNewMission()) << "the missions tab is chosen at set-up";
    EXPECT_TRUE(town()->hasNewRequest()) << "requests are cleared only when their tab is chosen";
    EXPECT_FALSE(shown(memo->getTabContent(1)));
    tap(memo->getTabButton(1));
    EXPECT_TRUE(shown(memo->getTabContent(1)));
    EXPECT_FALSE(town()->hasNewRequest());
    // Saves and then builds a second manager from the store, since marks cleared only in memory
    // would come back at the next start.
    gm()->saveData();
    std::unique_ptr<UIManager> ui;
    std::unique_ptr<GameManager> rebuilt;
    // The helper returns its error as text, so an empty string means that the rebuild worked.
    ASSERT_EQ(testsupport::rebuildGameManager(ui, rebuilt), "");
    EXPECT_FALSE(rebuilt->townVoiceManager->hasNewRequest()) << "the cleared marks are saved";
    EXPECT_FALSE(rebuilt->townVoiceManager->hasNewMission());
}

TEST_F(TownRequestPagesTest, RequestDoneFromItsProducePageIsCheckedOff) {
    town()->addRequest(1);
    town()->addRequest(2);
    UITownMemoPage* memo = open(UITownMemoPage::create([] {}));
    tap(memo->getTabButton(1));
    engine::Node* row1 = nullptr;
    engine::Node* row2 = nullptr;
    // The conditional chooses which variable is assigned: the row tagged 1 goes to row1 and any
    // other to row2. This fits because exactly two requests were added.
    for (engine::Node* row : memo->getTabList(1).content->getChildren()) (row->getTag() == 1 ? row1 : row2) = row;
    ASSERT_NE(row1, nullptr);
    ASSERT_NE(row2, nullptr);
    auto* recipe = dynamic_cast<engine::ui::Button*>(row1->getChildByTag(UITownMemoPage::kRecipeButtonTag));
    auto* check = dynamic_cast<engine::Sprite*>(row1->getChildByTag(UITownMemoPage::kCheckTag));
    ASSERT_NE(recipe, nullptr);
    // Both recipe buttons are pressed before either is released. The first finger lifts first, so
    // the page that opens has to be the one for request 1.
    tapTogether(recipe, row2->getChildByTag(UITownMemoPage::kRecipeButtonTag));
    UIProduceProductPage* produce = memo->getProducePage();
    ASSERT_NE(produce, nullptr);
    int producePages = 0;
    for (engine::Node* c : memo->getChildren()) producePages += dynamic_cast<UIProduceProductPage*>(c) != nullptr;
    EXPECT_EQ(producePages, 1) << "one produce page at a time";
    EXPECT_EQ(produce->getTag(), 1);

    // The player makes the request's products on the produce page until it is done.
    TownRequest* request = town()->getTownRequest(1);
    const std::vector<int> products = request->getTownRequestData()->getRequestProductList();
    // Products are made through the page's own callback rather than the model, because the check
    // is that the memo underneath follows what happens on the produce page.
    for (int round = 0; round < 30 && !request->isCompleted(); ++round) {
        for (int product : products) {
            produce->produceBtnCallback(product);
            ASSERT_EQ(produce->getDialog(), nullptr) << "the shop ran out of space";
        }
        // Checked after every round, so the recipe button has to stay while the request is open
        // and go in the very round that completes it.
        EXPECT_EQ(recipe->isVisible(), !request->isCompleted());
    }
    ASSERT_TRUE(request->isCompleted());
    EXPECT_FALSE(recipe->isVisible());
    EXPECT_TRUE(check->isVisible());
    EXPECT_EQ(memo->getDoneCountLabel()->getString(), "1");
    memo->produceProductCloseCallback();
    EXPECT_EQ(memo->getProducePage(), nullptr);
}

// Opens the post box with callbacks that act on the model as an owner would, and notes the ids
// they receive so that tests can count reads and payments.
class PostBoxTest : public TownRequestPagesTest {
protected:
    UIPostBoxPage* openPostBox() {
        reads.clear();
        receipts.clear();
        box = UIPostBoxPage::create([] {}, [this](int id) {
            reads.push_back(id);
            // Marks the request as read in the model, which the page itself leaves to this
            // callback.
            town()->setRequestHasRead(id, true);
        },
                                    [this](int id) {
                                        receipts.push_back(id);
                                        gm()->receiveRequestReward(id);
                                    });
        return open(box);
    }
    // Finds the button by request id among the rows' children and gives null when the request has
    // no row.
    SmartButton* rowButton(int id) const {
        for (engine::Node* row : box->getScrollList().content->getChildren())
            for (engine::Node* c : row->getChildren())
                if (dynamic_cast<SmartButton*>(c) != nullptr && c->getTag() == id) return static_cast<SmartButton*>(c);
        return nullptr;
    }
    std::vector<int> reads, receipts;
    UIPostBoxPage* box = nullptr;
};

TEST_F(PostBoxTest, NewestCardFirstAndBannersOpenTheirPromotionPages) {
    const int ids[] = {29, 30, 31, 56, 58, 64, 65};
    for (int id : ids) arriveAndComplete(id);
    openPostBox();
    EXPECT_EQ(rowIds(box->getScrollList()), (std::vector<int>{65, 64, 58, 56, 31, 30, 29}));
    // Seven rows of 55 come to 385, which is less than 670, so the list fits and must not scroll.
    EXPECT_TRUE(box->getScrollList().view->isTouchEnabled() == (7 * 55 > 670));
    const std::string base = Settings::getInstance()->get("promotionBaseAddress");
    struct Case {
        int id;
        const char* banner;
        const char* path;
    } cases[] = {{29, "banner_morvelle_01.png", "/r/morvelle/a/"}, {30, "banner_morvelle_03.png", "/r/morvelle/a/"},
                 {56, "banner_morvelle_01.png", "/r/morvelle/a/"}, {58, "banner_morvelle_02.png", "/r/morvelle/a/"},
                 {64, "banner_lumbrel.png", "/r/fennick/a/"},      {65, "banner_morvelle_02.png", "/r/morvelle/a/"},
                 {31, nullptr, nullptr}};
    // Request 31 is the case without a banner, and it comes last, after cards that had one, so a
    // button left over from an earlier card would be noticed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        tap(rowButton(c.id));
        ASSERT_NE(box->getMessageCard(), nullptr);
        settle();
        if (c.banner == nullptr) {
            EXPECT_EQ(box->getBannerButton(), nullptr);
        } else {
            ASSERT_NE(box->getBannerButton(), nullptr);
            EXPECT_EQ(box->getBannerButton()->getNormalTextureName(), c.banner);
            tap(box->getBannerButton());
            ASSERT_FALSE(engine::Application::getInstance()->getOpenedUrls().empty());
            EXPECT_EQ(engine::Application::getInstance()->getOpenedUrls().back(), base + c.path);
        }
        tap(box->getMessageCloseButton());
        // The page forgets its card as soon as the close button is tapped. The extra frame that
        // follows completes the change before the next row is tapped.
        EXPECT_EQ(box->getMessageCard(), nullptr);
        clock.step(1);
    }
    // The seven cases each open one card, so there must be one read for each and no new mark left
    // showing.
    EXPECT_EQ(reads.size(), 7u);
    for (engine::Node* mark : box->getNewMarks()) EXPECT_FALSE(mark->isVisible()) << mark->getTag();
}

// Pressing quickly or with two fingers must not pay a reward twice or open two cards.
TEST_F(PostBoxTest, ReceivingPaysOnceAndOneCardOpensAtATime) {
    arriveAndComplete(1);
    arriveAndComplete(2);
    openPostBox();
    tapTogether(rowButton(1), rowButton(2));
    ASSERT_NE(box->getMessageCard(), nullptr);
    EXPECT_EQ(reads, std::vector<int>{1}) << "the second finger finds the card open";
    settle();
    // Taken after the card is open and before the first press, so the difference is the reward
    // alone.
    const int coins = gm()->getCoin();
    const int reward = town()->getTownRequest(1)->getTownRequestData()->getReward();
    // Two fingers and then a further tap make three attempts on the same button, of which only the
    // first may reach the receipt callback.
    tapTogether(box->getReceiveButton(), box->getReceiveButton());
    tap(box->getReceiveButton());
    EXPECT_EQ(receipts, std::vector<int>{1});
    EXPECT_EQ(gm()->getCoin(), coins + reward);
    EXPECT_FALSE(box->getReceiveButton()->isEnabled());
    EXPECT_EQ(box->getReceiveButton()->getChildByTag(UIPostBoxPage::kRewardLabelTag), nullptr);
    // Closing and reopening builds the card anew, so the disabled button now has to come from the
    // request's saved state and not from the earlier press.
    tap(box->getMessageCloseButton());
    clock.step(1);
    tap(rowButton(1));
    ASSERT_NE(box->getReceiveButton(), nullptr);
    EXPECT_FALSE(box->getReceiveButton()->isEnabled()) << "reopened after receiving";
    EXPECT_EQ(box->getReceiveButton()->getChildByTag(UIPostBoxPage::kRewardLabelTag), nullptr);
    // The page goes with its card open: the card goes with it.
    UICustomPage* card = box->getMessageCard();
    const size_t before = scene->getChildrenCount();
    ASSERT_TRUE(inScene(card));
    box->removeFromParent();
    // Checked before the next frame: the card must be hidden and without its buttons at once,
    // since a tap could otherwise still call into the page.
    EXPECT_FALSE(shown(card->getBaseNode()));
    EXPECT_TRUE(buttons(card, "btn_close_off.png").empty()) << "nothing on the card calls the freed page";
    EXPECT_TRUE(buttons(card, "btn_postbox_receive_off.png").empty());
    clock.step(1);
    // The count was taken with page and card both in the scene, so it has to fall by exactly two.
    EXPECT_EQ(scene->getChildrenCount(), before - 2);

    // The scene itself goes with the post box and its card on it.
    arriveAndComplete(3);
    openPostBox();
    tap(rowButton(3));
    ASSERT_NE(box->getMessageCard(), nullptr);
    // No expectation follows. The point is that page and card can be destroyed in whatever order
    // the scene's end brings, without one touching the other after it is freed.
    engine::Director::getInstance()->reset();
}

TEST_F(PostBoxTest, TabletPutsTheBannerAboveTheCard) {
    arriveAndComplete(64);
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        // Set before the post box opens, because the positions are compared on a page and card
        // built afterwards.
        Jvm::setTablet(tablet);
        openPostBox();
        tap(rowButton(64));
        const engine::Vec2 cardAt = box->getCardImage()->getPosition();
        if (tablet) {
            EXPECT_EQ(cardAt, engine::Vec2(0, 100));
            // On a tablet the banner ends up at 100 + 240 = 340, above the card. On a phone it is
            // at 140 - 415 = -275, below it.
            EXPECT_EQ(box->getBannerButton()->getPosition(), cardAt + engine::Vec2(0, 240));
        } else {
            EXPECT_EQ(cardAt, engine::Vec2(0, 140));
            EXPECT_EQ(box->getBannerButton()->getPosition(), cardAt + engine::Vec2(0, -415));
        }
        // The receive button keeps the same distance from the card on both devices: at -100 on a
        // tablet and at -60 on a phone.
        EXPECT_EQ(box->getReceiveButton()->getPosition(), cardAt + engine::Vec2(0, -200));
        box->removeFromParent();
        clock.step(1);
    }
}

}  // namespace
