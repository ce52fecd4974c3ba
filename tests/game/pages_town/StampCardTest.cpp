/*
 * Checks the stamp card with its timed reveal, and the page that exchanges full cards for items.
 * Card tests give the model its stamps first and open the page with the resulting list; the page
 * then reveals the new stamps while the test moves the clock and compares slots, labels and
 * counter. Exchange tests run on item rows of their own and follow one purchase from the tap
 * through the model back to the row. A full card has 20 slots, and the stamps beyond it go to the
 * next card.
 */
#include "TownPagesFixture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "model/managers/ItemManager.h"
#include "model/objects/Item.h"
#include "ui/pages/town/UIStampCardExchangePage.h"
#include "ui/pages/town/UIStampCardPage.h"
#include "widgets/SmartButton.h"

namespace {

class StampCardTest : public TownPagesTest {
protected:
    // The card as the HUD opens it after the model added `added` stamps.
    UIStampCardPage* openCard(int before, int added, bool daily) {
        if (before > 0) gm()->addStamp(before);
        // Read between the two additions, so it counts the cards that were full before the new
        // stamps and misses one that `added` completes.
        cardsBefore = gm()->getStampCardCount();
        // With nothing to add, the list is the card as it stands. Otherwise the model's answer
        // covers old and new stamps: 16 and then 6 gives the page 22.
        std::vector<int> stamps = added > 0 ? gm()->addStamp(added) : gm()->getStampImgIndexList();
        card = UIStampCardPage::create([this] { card->hide(true); }, daily, stamps, added);
        EXPECT_NE(card, nullptr);
        card->setPosition(Game::SCREEN_CENTER);
        scene->addChild(card, 3505);
        card->show();
        card->showNewStampAnimation(daily);
        return card;
    }
    // The slots of the stamps shown now, in list order.
    std::vector<int> shownSlots() const {
        std::vector<int> slots;
        // A sprite can stay in the page's list after it is hidden or taken off the card, so both
        // are checked. Its tag is the slot number.
        for (engine::Sprite* s : card->getStampSprites())
            if (s->isVisible() && s->getParent() != nullptr) slots.push_back(s->getTag());
        return slots;
    }
    // Both ends are included, and the result is empty when `from` is above `to`.
    static std::vector<int> range(int from, int to) {
        std::vector<int> r;
        for (int i = from; i <= to; ++i) r.push_back(i);
        return r;
    }

    int cardsBefore = 0;
    UIStampCardPage* card = nullptr;
};

TEST_F(StampCardTest, OfficeOpeningShowsTheCardAsItIs) {
    openCard(7, 0, false);
    EXPECT_EQ(shownSlots(), range(1, 7));
    EXPECT_EQ(card->getCountLabel()->getString(), "7");
    EXPECT_TRUE(card->getCloseButton()->isVisible());
    EXPECT_EQ(card->getCloseButton()->getNormalTextureName(), "btn_close_off.png");
}

// Of the 6 new stamps, 4 fill slots 17 to 20 and the other 2 open the next card. The model has
// already counted the full card, while the page must show the old count until the reveal gets
// there.
TEST_F(StampCardTest, VideoStampsFillTheCardCountItAndStartTheNext) {
    openCard(16, 6, false);
    ASSERT_EQ(gm()->getStampCardCount(), cardsBefore + 1);
    EXPECT_EQ(card->getStampSprites().size(), 22u);
    EXPECT_EQ(shownSlots(), range(1, 16));
    EXPECT_EQ(card->getCountLabel()->getString(), "16");
    EXPECT_EQ(card->getCardCounter()->getString(), std::to_string(cardsBefore)) << "the full cards before";
    EXPECT_FALSE(card->getCloseButton()->isVisible());

    clock.advance(1.55f);  // slots 17 to 20 stamped, the card not counted yet
    EXPECT_EQ(shownSlots(), range(1, 20));
    EXPECT_EQ(card->getCountLabel()->getString(), "20");
    // Now 1.65 seconds in: the counter goes up and the full card is emptied in the same stretch,
    // before the remaining two stamps appear.
    clock.advance(0.1f);
    EXPECT_EQ(card->getCardCounter()->getString(), std::to_string(cardsBefore + 1));
    EXPECT_EQ(card->getCountLabel()->getString(), "0");
    EXPECT_TRUE(shownSlots().empty()) << "the full card is cleared";
    clock.advance(1.0f);
    EXPECT_EQ(shownSlots(), (std::vector<int>{1, 2}));
    EXPECT_EQ(card->getCountLabel()->getString(), "2");
    EXPECT_TRUE(card->getCloseButton()->isVisible());
    tap(card->getCloseButton());
    clock.step(1);
    EXPECT_FALSE(inScene(card));
}

// 14 and 6 make exactly 20. The card is counted, but no stamp is left for a next one, so it is not
// cleared.
TEST_F(StampCardTest, RevealEndingOnSlot20CountsTheCardButLeavesItShown) {
    openCard(14, 6, true);
    EXPECT_EQ(card->getCloseButton()->getNormalTextureName(), "btn_ok_off.png");
    clock.advance(3.0f);
    EXPECT_EQ(card->getCardCounter()->getString(), std::to_string(cardsBefore + 1));
    EXPECT_EQ(shownSlots(), range(1, 20));
    EXPECT_EQ(card->getCountLabel()->getString(), "20");
    EXPECT_TRUE(card->getCloseButton()->isVisible());
}

// Exchange rows: 130 and 133 open, 131 locked and left out, 132, 136 and 137 listed while
// locked; every row costs 5 full cards.
class StampExchangeTest : public TownPagesTest {
protected:
    void prepareAssets() override {
        testsupport::MasterDataBuilder builder;
        for (int id : {130, 131, 132, 133, 136, 137}) {
            const bool locked = id != 130 && id != 133;
            // Item 131, for example, becomes [131,1,-1,10,8,0,0,0,5,1]: the second value runs from
            // 1 to 5 with the id, and the last one is the lock.
            builder.setRow("ITEM_DATA", id,
                           "[" + std::to_string(id) + "," + std::to_string((id - 1) % 5 + 1) + ",-1,10,8,0,0,0,5," +
                               (locked ? "1" : "0") + "]");
        }
        installMasterData(builder);
    }
    UIStampCardExchangePage* openExchange() {
        exchanged.clear();
        page = UIStampCardExchangePage::create([] {}, [this](int id) {
            exchanged.push_back(id);
            // The model buys before the page is told, so the row and the counter can be brought up
            // to the new stock and card count.
            gm()->buy(GameConstant::SHOP_TYPE_ITEM, id, false, false, 1);
            page->buyItem(id);
        });
        return open(page);
    }
    // Gives null for an item that has no row, such as 131.
    const UIStampCardExchangePage::Row* row(int id) const {
        for (const auto& r : page->getRows())
            if (r.button->getTag() == id) return &r;
        return nullptr;
    }
    std::vector<int> listed() const {
        std::vector<int> ids;
        for (const auto& r : page->getRows()) ids.push_back(r.button->getTag());
        return ids;
    }

    std::vector<int> exchanged;
    UIStampCardExchangePage* page = nullptr;
};

TEST_F(StampExchangeTest, ThreeLockedItemsAreListedAndTheRowsFollowTheCards) {
    // Four cards are one short of the price, so row 130 is covered and disabled. The fifth card,
    // once the page is refreshed, opens it.
    gm()->addStampCard(4);
    openExchange();
    EXPECT_EQ(listed(), (std::vector<int>{130, 132, 133, 136, 137}));
    EXPECT_TRUE(page->getScrollList().view->isTouchEnabled()) << "five rows overflow the view";
    EXPECT_FALSE(row(130)->button->isEnabled());
    EXPECT_TRUE(row(130)->cover->isVisible());
    gm()->addStampCard(1);  // the town's stamp video completed a card
    page->refresh();
    EXPECT_TRUE(row(130)->button->isEnabled());
    EXPECT_FALSE(row(130)->cover->isVisible());
    EXPECT_EQ(page->getCardCounter()->getString(), "5");
}

TEST_F(StampExchangeTest, ReachingThe999thUnitEndsOnlyThatRow) {
    gm()->addStampCard(20);
    // 998 is one below the limit, so a single exchange ends row 130, while 133 starts at the
    // limit. Neither is covered, because the cover stands for too few cards and 20 are held.
    gm()->itemManager->addItemQuantity(130, 998, false);
    gm()->itemManager->addItemQuantity(133, 999, false);
    openExchange();
    EXPECT_FALSE(row(133)->button->isEnabled()) << "opened at 999";
    EXPECT_FALSE(row(133)->cover->isVisible());
    tap(row(130)->button);
    EXPECT_EQ(exchanged, std::vector<int>{130});
    EXPECT_EQ(row(130)->quantity->getTag(), 999);
    EXPECT_FALSE(row(130)->button->isEnabled());
    EXPECT_FALSE(row(130)->live);
    EXPECT_EQ(page->getCardCounter()->getString(), "15");
    EXPECT_TRUE(row(132)->button->isEnabled()) << "the other rows keep working";
    tap(row(132)->button);
    EXPECT_EQ(exchanged, (std::vector<int>{130, 132}));
    EXPECT_EQ(page->getCardCounter()->getString(), "10");
    // The second exchange updates the page again, and that must not bring the ended row back.
    EXPECT_FALSE(row(130)->button->isEnabled());
}

}  // namespace
