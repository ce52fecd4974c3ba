/*
 * Tests the photo missions and the premium shop on small master-data tables, from construction
 * through use to saving and rebuilding. In both, a fixture fills the builder, build() turns it
 * into a manager, and a second build() on the same store stands for the next start of the game.
 * Stored records are read while a manager is constructed, so a test that wants damaged or prepared
 * records must store them before calling build(). The premium events also depend on the time,
 * either given to refresh() or taken from the device clock, and on the local time zone.
 */
#include "CatalogueFixture.h"

#include <cstdlib>
#include <ctime>
#include "model/data/MasterDataFile.h"

#include "model/data/PhotoItemData.h"
#include "model/data/PremiumItemData.h"
#include "model/data/PremiumRewardData.h"
#include "model/managers/PhotoMissionManager.h"
#include "model/managers/PremiumShopManager.h"
#include "model/managers/ProductManager.h"
#include "model/objects/PhotoItem.h"
#include "model/objects/PhotoItemDesignInform.h"
#include "model/objects/PhotoMission.h"
#include "model/objects/PremiumEvent.h"
#include "model/objects/PremiumItem.h"
#include "model/objects/Product.h"

class PhotoMissionManagerTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // Mission 3 requires products 7 and 8; the others require none.
        builder.setRows("PHOTO_MISSION_DATA", {"[1,[]]", "[2,[]]", "[3,[7,8]]", "[4,[]]"});
        // [type, number, order, image, price, mission flags]
        builder.setRows("PHOTO_ITEM_DATA", {"[0,1,1,1,0,[1,1,1,1]]", "[0,2,2,2,30,[1,1,1,1]]",
                                            "[2,1,1,1,10,[1,1,1,1]]", "[6,4,1,4,50,[1,1,0,1]]"});
    }
    std::unique_ptr<PhotoMissionManager> build() {
        // The opened file lives only until build() returns, so the tests use the manager after its
        // source file is gone.
        auto file = master();
        auto manager = std::make_unique<PhotoMissionManager>(*file);
        EXPECT_TRUE(file->isValid()) << file->getError();
        return manager;
    }
    PhotoItemData* item(PhotoMissionManager& m, GameConstant::PhotoItemType type, int number) {
        // The item must exist in the rows above, since the lookup is used without a check.
        return m.getPhotoItem(type, number)->getPhotoItemData();
    }
};

TEST_F(PhotoMissionManagerTest, ItemsOwnershipAndOffers) {
    auto manager = build();
    // Dishes 1 costs 0 and is owned from the start, while background 4 costs 50 and has to be
    // bought. The item record reads type, number, owned.
    EXPECT_TRUE(manager->getPhotoItem(GameConstant::PHOTO_ITEM_TYPE_DISHES, 1)->isOwned());
    EXPECT_EQ(manager->getPhotoItem(GameConstant::PHOTO_ITEM_TYPE_DISHES, 1)->toString(), "0,1,1");
    EXPECT_FALSE(manager->getPhotoItem(GameConstant::PHOTO_ITEM_TYPE_BACK, 4)->isOwned());
    // The return value is the price paid. An item that is not in the table gives 0.
    EXPECT_EQ(manager->buyPhotoItem(GameConstant::PHOTO_ITEM_TYPE_BACK, 4), 50);
    EXPECT_TRUE(manager->getPhotoItem(GameConstant::PHOTO_ITEM_TYPE_BACK, 4)->isOwned());
    EXPECT_EQ(manager->buyPhotoItem(GameConstant::PHOTO_ITEM_TYPE_CUP, 9), 0);
    // The flags at the end of an item row stand for missions 1 to 4. Background 4 has [1,1,0,1],
    // so it is offered for mission 4 and not for mission 3. No cup is in the table, so no mission
    // offers one.
    EXPECT_TRUE(manager->hasPhotoItemType(4, GameConstant::PHOTO_ITEM_TYPE_BACK));
    EXPECT_FALSE(manager->hasPhotoItemType(3, GameConstant::PHOTO_ITEM_TYPE_BACK));
    EXPECT_FALSE(manager->hasPhotoItemType(1, GameConstant::PHOTO_ITEM_TYPE_CUP));
    EXPECT_EQ(manager->getPhotoMission(4)->toString(), "4|0");
}

TEST_F(PhotoMissionManagerTest, CanShootNeedsEveryRequiredProductCooked) {
    auto file = master();
    // Declared before the photo manager, which only receives a pointer to it, so it is destroyed
    // after that manager.
    ProductManager products(*file);
    auto manager = build();
    manager->setProductManager(&products);
    // Mission 1 requires no product, so it can be shot at once; an unknown mission such as 99
    // never can.
    EXPECT_TRUE(manager->canShoot(1));
    EXPECT_FALSE(manager->canShoot(3));
    products.develop(7);
    // Developing 7 meets only half of the requirement. Once 8 has been produced too, the mission
    // opens, although 7 was developed and not produced.
    EXPECT_FALSE(manager->canShoot(3));
    products.produce(8);
    EXPECT_TRUE(manager->canShoot(3));
    EXPECT_FALSE(manager->canShoot(99));
}

TEST_F(PhotoMissionManagerTest, ShotKeepsItsOwnCopiesInTheirTypeSlots) {
    auto manager = build();
    // The studio passes one inform per type; empty ones name no item.
    std::vector<PhotoItemDesignInform> informs(GameConstant::PHOTO_ITEM_TYPE_COUNT);
    informs[0] = PhotoItemDesignInform(item(*manager, GameConstant::PHOTO_ITEM_TYPE_DISHES, 2), true, false);
    informs[6] = PhotoItemDesignInform(item(*manager, GameConstant::PHOTO_ITEM_TYPE_BACK, 4));
    std::vector<PhotoItemDesignInform*> pointers;
    // The loop takes references because the pointers must lead to the elements of `informs`
    // themselves. The edits further down then reach the second shot, and `informs` must not grow
    // while the pointers are in use.
    for (auto& inform : informs) {
        pointers.push_back(&inform);
    }
    int before = manager->getPhotoMissionDoneCount();
    manager->shoot(3, pointers);
    EXPECT_EQ(manager->getPhotoMissionDoneCount(), before + 1);
    PhotoMission* mission = manager->getPhotoMission(3);
    EXPECT_TRUE(mission->isShoot());
    EXPECT_TRUE(mission->hasNewPhoto());
    // The record reads mission, new-photo flag, then type, number, flip and zoom for each item.
    // Dishes 2 was flipped, hence 0,2,1,0. The empty informs leave nothing in it.
    EXPECT_EQ(mission->toString(), "3|1|0,2,1,0|6,4,0,0");

    // Later edits of the table do not reach the stored photo.
    informs[0].setIsFlip(false);
    informs[6].setPhotoItemData(nullptr);
    EXPECT_EQ(mission->toString(), "3|1|0,2,1,0|6,4,0,0");

    // The same table is passed again, now with the flip off and no background. The new photo
    // replaces the old one as a whole, so the background part disappears, and a mission already
    // shot is not counted a second time.
    manager->shoot(3, pointers);  // a second shot of the same mission
    EXPECT_EQ(manager->getPhotoMissionDoneCount(), before + 1);
    EXPECT_EQ(mission->toString(), "3|1|0,2,0,0");
}

TEST_F(PhotoMissionManagerTest, RestoredItemsReturnToTheSlotsOfTheirTypes) {
    auto manager = build();
    // An inform without an item, which must leave no trace in the record.
    PhotoItemDesignInform cup(nullptr);
    PhotoItemDesignInform coaster(item(*manager, GameConstant::PHOTO_ITEM_TYPE_COASTER, 1), false, true);
    PhotoItemDesignInform back(item(*manager, GameConstant::PHOTO_ITEM_TYPE_BACK, 4), true, true);
    manager->shoot(2, {&coaster, &back, &cup});  // out of order on purpose
    manager->buyPhotoItem(GameConstant::PHOTO_ITEM_TYPE_DISHES, 2);
    // Clears the flag that the shot set, so the saved record has 0 in its second field and the
    // test shows that this value survives too.
    manager->setHasNewPhoto(2, false);
    manager->saveData();

    auto rebuilt = build();
    PhotoMission* mission = rebuilt->getPhotoMission(2);
    // The items were passed as coaster, background, cup and come back ordered by type, 2 before 6.
    EXPECT_EQ(mission->toString(), "2|0|2,1,0,1|6,4,1,1");
    const PhotoItemDesignInform* slot = mission->getPhotoItemDesignInform(GameConstant::PHOTO_ITEM_TYPE_COASTER);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getPhotoItemData()->getPhotoItemType(), GameConstant::PHOTO_ITEM_TYPE_COASTER);
    EXPECT_TRUE(slot->isZoom());
    EXPECT_EQ(mission->getPhotoItemDesignInform(GameConstant::PHOTO_ITEM_TYPE_DISHES), nullptr);
    // The restored photo must refer to the item data of the rebuilt manager. Both managers are
    // alive here, so a pointer into the first one would differ.
    EXPECT_EQ(mission->getPhotoItemDesignInform(GameConstant::PHOTO_ITEM_TYPE_BACK)->getPhotoItemData(),
              item(*rebuilt, GameConstant::PHOTO_ITEM_TYPE_BACK, 4));
    EXPECT_TRUE(rebuilt->getPhotoItem(GameConstant::PHOTO_ITEM_TYPE_DISHES, 2)->isOwned());
    for (int id = 1; id <= manager->getTotalPhotoMission(); ++id) {
        EXPECT_EQ(rebuilt->getPhotoMission(id)->toString(), manager->getPhotoMission(id)->toString());
    }
}

TEST_F(PhotoMissionManagerTest, DamagedStoredRecordsAreSkipped) {
    // Only 0,2,1 can be used. The others name a background that does not exist, are not numbers,
    // or lack the owned field, which is why the coaster stays unowned.
    store("KEY_PHOTO_ITEM_DATA", "0,2,1;6,9,1;x;2,1");
    // An item that reads well but is unknown is dropped alone, so mission 1 keeps its background.
    // A broken item in missions 2 and 3 costs the whole record, and they stay as if never shot.
    // Mission 9 does not exist.
    store("KEY_PHOTO_MISSION_DATA", "1|1|6,4,1,0|5,5,0,0;9|1;2|1|0,x,1,1;3|1|6,4");
    QuietLog quiet;
    auto manager = build();
    EXPECT_TRUE(manager->getPhotoItem(GameConstant::PHOTO_ITEM_TYPE_DISHES, 2)->isOwned());
    EXPECT_FALSE(manager->getPhotoItem(GameConstant::PHOTO_ITEM_TYPE_COASTER, 1)->isOwned());
    EXPECT_EQ(manager->getPhotoMission(1)->toString(), "1|1|6,4,1,0");  // unknown item dropped
    EXPECT_EQ(manager->getPhotoMission(2)->toString(), "2|0");
    EXPECT_EQ(manager->getPhotoMission(3)->toString(), "3|0");
}

class PremiumShopManagerTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // Event 2 runs from August 1 to August 7 of 2030 with two items.
        builder.setRow("PREMIUM_SHOP_DATA", 2,
                       "[[2,\"20300801\",\"20300807\"],[0,10,1,[[0,0,500]]],[0,3,2,[[3,12,0],[1,0,2]]]]");
    }
    std::unique_ptr<PremiumShopManager> build() {
        return std::make_unique<PremiumShopManager>(builder.toJson());
    }
    static long long localTime(int year, int month, int day, int hour, int minute, int second) {
        // tm counts years from 1900 and months from 0. The -1 lets mktime find out whether summer
        // time applies on that date, and the result follows the zone set at the moment of the
        // call.
        std::tm tm = {};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        tm.tm_sec = second;
        tm.tm_isdst = -1;
        return static_cast<long long>(std::mktime(&tm));
    }
};

TEST_F(PremiumShopManagerTest, EventRunsFromItsStartToTheEndOfItsLastDay) {
    auto manager = build();
    PremiumEvent* event = manager->getPremiumEvent(2);
    ASSERT_NE(event, nullptr);
    struct Case {
        long long now;
        bool available;
    };
    // One second on either side of both limits: the first day counts from its midnight, and the
    // last day counts in full.
    const Case cases[] = {
        {localTime(2030, 7, 31, 23, 59, 59), false},
        {localTime(2030, 8, 1, 0, 0, 0), true},
        {localTime(2030, 8, 7, 23, 59, 59), true},
        {localTime(2030, 8, 8, 0, 0, 0), false},
    };
    for (const Case& c : cases) {
        // isAvailable() reflects the moment last given to refresh(), so each case refreshes first.
        event->refresh(c.now);
        EXPECT_EQ(event->isAvailable(), c.available) << c.now;
    }
    // The last case left the event closed, so it is moved back into its days.
    event->refresh(localTime(2030, 8, 3, 12, 0, 0));
    EXPECT_EQ(manager->getAvailablePremiumEvent(), event);
    manager->getPremiumEvent(1)->refresh(localTime(2000, 1, 1, 12, 0, 0));
    manager->getPremiumEvent(3)->refresh(localTime(2000, 1, 1, 12, 0, 0));
    EXPECT_EQ(manager->getAvailablePremiumEventIndex(), 1);
    // Argument 0 puts the day before the month, 10 the month before the day.
    EXPECT_EQ(event->getDurationTxt(0), "1/8~7/8");
    // The literal is split because a hex escape takes in every hex digit that follows; joined, the
    // 8 of the date would become part of it.
    EXPECT_EQ(event->getDurationTxt(10), "8/1\xEF\xBD\x9E" "8/7");
}

// Built without a given time, the events are dated against the device clock: one running from
// yesterday to tomorrow is open, one that ended yesterday is not.
TEST_F(PremiumShopManagerTest, EventsAreDatedByTheDeviceClock) {
    auto date = [](long long offsetDays) {
        // Steps in whole days of 86400 seconds and then takes the local calendar date, in the same
        // eight-digit form as the table.
        std::time_t when = std::time(nullptr) + static_cast<std::time_t>(offsetDays * 86400);
        std::tm local{};
        localtime_r(&when, &local);
        char text[16];
        std::strftime(text, sizeof(text), "%Y%m%d", &local);
        return std::string(text);
    };
    // Event 1 ended yesterday and event 3 is in the middle of its three days. With a day to spare
    // on either side, event 3 stays open even if midnight passes during the test.
    builder.setRow("PREMIUM_SHOP_DATA", 1,
                   "[[1,\"" + date(-3) + "\",\"" + date(-1) + "\"],[0,10,1,[[0,0,500]]]]");
    builder.setRow("PREMIUM_SHOP_DATA", 3,
                   "[[3,\"" + date(-1) + "\",\"" + date(1) + "\"],[0,10,1,[[0,0,500]]]]");
    // No refresh() follows, so the answers below come from what the constructor made of the clock.
    auto manager = build();
    EXPECT_FALSE(manager->getPremiumEvent(1)->isAvailable());
    EXPECT_FALSE(manager->getPremiumEvent(2)->isAvailable());
    EXPECT_TRUE(manager->getPremiumEvent(3)->isAvailable());
    EXPECT_TRUE(manager->canShowPremiumShop());
    EXPECT_EQ(manager->getAvailablePremiumEventIndex(), 3);
}

// The shop pictures an exchange item by the kind of its first reward.
TEST_F(PremiumShopManagerTest, ItemPictureFollowsTheFirstReward) {
    builder.setRow("PREMIUM_SHOP_DATA", 1,
                   "[[1,\"20300101\",\"20300107\"],[0,1,1,[[1,0,2]]],[0,1,1,[[2,0,3,4]]],"
                   "[0,1,1,[[3,12,0],[0,0,9]]],[0,1,1,[[0,0,500]]],[0,1,1,[]]]");
    auto manager = build();
    // The first rewards are of types 1, 2, 3 and 0, and the last item has none. Type 3 takes its
    // number, 12, into the picture name. The third item also has a money reward, but in second
    // place, so it does not count. An item without rewards gets the money picture.
    std::vector<PremiumItem*> items = manager->getPremiumEvent(1)->getPremiumItemList();
    ASSERT_EQ(items.size(), 5u);
    const char* expected[] = {"img_stampcard.png", "img_foodstuff.png", "shop_design_img_12.png",
                              "img_money.png", "img_money.png"};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->getPremiumItemData()->getItemImageName(), expected[i]) << i;
    }
}

TEST_F(PremiumShopManagerTest, TicketsNeedBothDialogs) {
    auto manager = build();
    PremiumEvent* event = manager->getPremiumEvent(2);
    // Tickets are refused until both the help and the notice dialog have been shown; one of them
    // is not enough.
    EXPECT_FALSE(manager->addTicket(2, 1, -1));
    event->setIsShownHelpDialog(true);
    EXPECT_FALSE(manager->addTicket(2, 1, 100));
    event->setIsShownNoticeDialog(true);
    EXPECT_TRUE(manager->addTicket(2, 1, -1));
    EXPECT_TRUE(manager->addTicket(2, 2, 100));
    // With both dialogs shown, a last argument of 0 still refuses, and so do event numbers 4 and
    // 0. Only the two accepted calls count: 1 + 2 = 3 tickets.
    EXPECT_FALSE(manager->addTicket(2, 1, 0));
    EXPECT_FALSE(manager->addTicket(4, 1, -1));
    EXPECT_FALSE(manager->addTicket(0, 1, -1));
    EXPECT_EQ(event->getPremiumTicket(), 3);
}

TEST_F(PremiumShopManagerTest, ExchangeOnlyWhenTicketsCoverThePriceAndBelowTheLimit) {
    auto manager = build();
    PremiumEvent* event = manager->getPremiumEvent(2);
    event->setPremiumTicket(9);
    // A refused exchange returns an empty list and takes no tickets: 9 do not cover a price of 10.
    EXPECT_TRUE(manager->buyItem(2, 1).empty());  // price 10
    EXPECT_EQ(event->getPremiumTicket(), 9);
    std::vector<PremiumRewardData*> rewards = manager->buyItem(2, 2);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->getType(), 3);
    EXPECT_EQ(rewards[0]->getValue(1), 12);
    // Two exchanges at 3 tickets leave 9 - 3 - 3 = 3. Those would pay for a third, so the refusal
    // below comes from the limit and not from the price.
    EXPECT_EQ(manager->buyItem(2, 2).size(), 2u);
    EXPECT_EQ(event->getPremiumTicket(), 3);
    EXPECT_TRUE(manager->buyItem(2, 2).empty());  // limit 2 reached
    EXPECT_EQ(event->getPremiumTicket(), 3);
    // An item or event that does not exist is answered with an empty list as well.
    EXPECT_TRUE(manager->buyItem(2, 3).empty());
    EXPECT_TRUE(manager->buyItem(5, 1).empty());
}

TEST_F(PremiumShopManagerTest, SaveAndRebuild) {
    auto manager = build();
    PremiumEvent* event = manager->getPremiumEvent(2);
    event->setIsShownHelpDialog(true);
    event->setIsShownNoticeDialog(true);
    event->setPremiumTicket(13);
    manager->buyItem(2, 2);
    // The record reads event, tickets, help shown, notice shown, then the number of exchanges per
    // item. 13 - 3 = 10 tickets are left, and only item 2 was exchanged.
    EXPECT_EQ(event->toString(), "2,10,1,1,0,1");
    EXPECT_TRUE(manager->isDirty());
    manager->saveData();
    // Saving clears the dirty mark, so the manager counts as changed only until its state is
    // stored.
    EXPECT_FALSE(manager->isDirty());
    EXPECT_EQ(stored("KEY_PREMIUM_EVENT_DATA_2"), "2,10,1,1,0,1");
    EXPECT_EQ(stored("KEY_PREMIUM_EVENT_DATA_1"), "");
    auto rebuilt = build();
    for (int n = 1; n <= PremiumShopManager::EVENT_COUNT; ++n) {
        EXPECT_EQ(rebuilt->getPremiumEvent(n)->toString(), manager->getPremiumEvent(n)->toString());
    }

    store("KEY_PREMIUM_EVENT_DATA_3", "3,x,1,1");
    QuietLog quiet;
    // The bad ticket field makes the whole record unusable: the 1s behind it are not taken over,
    // and the event starts from zero.
    EXPECT_EQ(build()->getPremiumEvent(3)->toString(), "3,0,0,0,0");
}

// A damaged table builds no event and fails the master data with the place, so the start-up
// check sees it as it sees every other table.
TEST_F(PremiumShopManagerTest, DamagedTableBuildsNoEventAndFailsTheFile) {
    struct Case {
        int position;
        const char* row;
        const char* error;
    };
    // Positions count from 1 and the rows in the messages from 0, so position 2 is reported as row
    // 1. The second case has a well-formed header whose event number does not fit its place.
    const Case cases[] = {
        {1, "[[1,\"2030x\",\"20300807\"]]", "PREMIUM_SHOP_DATA row 0 column 0: header"},
        {2, "[[3,\"20300801\",\"20300807\"]]", "PREMIUM_SHOP_DATA row 1 column 0: event 3, expected 2"},
        {3, "[[3,\"20300801\",\"20300807\"],[0,10]]", "PREMIUM_SHOP_DATA row 2 column 1"},
        {1, "7", "PREMIUM_SHOP_DATA row 0 is not an array"},
    };
    QuietLog quiet;
    for (const Case& c : cases) {
        // Each case damages its own copy of the builder, so the errors do not add up from one case
        // to the next.
        testsupport::MasterDataBuilder damaged = builder;
        damaged.setRow("PREMIUM_SHOP_DATA", c.position, c.row);
        std::unique_ptr<MasterDataFile> file = MasterDataFile::fromText(damaged.toJson());
        PremiumShopManager manager(*file);
        // Event 1 is missing even when the damage is in row 2 or 3: one bad row drops the whole
        // table. The manager can still be asked afterwards and answers with no event and no
        // ticket.
        EXPECT_EQ(manager.getPremiumEvent(1), nullptr) << c.row;
        EXPECT_EQ(manager.getAvailablePremiumEvent(), nullptr);
        EXPECT_FALSE(manager.addTicket(1, 1, -1));
        EXPECT_NE(file->getError().find(c.error), std::string::npos) << file->getError();
    }
}

// An event's days are the local calendar's in every zone: one that keeps summer time (where a
// midnight read as winter time lands an hour late) as well as one that keeps none.
TEST_F(PremiumShopManagerTest, EventDaysHoldInZonesWithSummerTime) {
    const char* before = std::getenv("TZ");
    // Copied because setenv may invalidate the text that getenv returned. Later on `before` is
    // only compared with null.
    const std::string saved = before != nullptr ? before : "";
    for (const char* zone : {"UTC", "Europe/Berlin", "America/New_York"}) {
        setenv("TZ", zone, 1);
        // Makes the new zone take effect before the manager is built and before localTime()
        // computes the cases, so both follow the same calendar.
        tzset();
        auto manager = build();
        PremiumEvent* event = manager->getPremiumEvent(2);
        ASSERT_NE(event, nullptr);
        // The half-hour cases catch a limit that is an hour off. A late start would leave 0:30 on
        // August 1 closed, and a late end would leave 0:30 on August 8 open.
        const std::pair<long long, bool> cases[] = {
            {localTime(2030, 7, 31, 23, 59, 59), false},
            {localTime(2030, 8, 1, 0, 0, 0), true},
            {localTime(2030, 8, 1, 0, 30, 0), true},
            {localTime(2030, 8, 7, 23, 30, 0), true},
            {localTime(2030, 8, 8, 0, 0, 0), false},
            {localTime(2030, 8, 8, 0, 30, 0), false},
        };
        for (const auto& c : cases) {
            event->refresh(c.first);
            EXPECT_EQ(event->isAvailable(), c.second) << zone << " " << c.first;
        }
    }
    // A variable that was not set is removed again rather than set to an empty text, because an
    // empty TZ is a setting of its own. The last tzset() applies the restored zone for the tests
    // that follow.
    if (before != nullptr) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}
