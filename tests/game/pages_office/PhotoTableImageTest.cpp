/*
 * Checks how a photo table turns the items put on it into sprites, on two kinds of table: one
 * built from a mission number, which can be edited, and one built from a stored mission, which
 * displays what was shot. The fixture loads the photo master data and keeps the manager that
 * supplies items and missions. The tests then set, zoom, flip or remove items and read back the
 * frame name, the local z order and the design inform of the type concerned. An item can also
 * change layers other than its own, so several tests look at the sweets and the deco after a dish
 * is set.
 */
#include <string>

#include "PagesFixture.h"
#include "engine/scene/Sprite.h"
#include "model/data/PhotoItemData.h"
#include "model/managers/PhotoMissionManager.h"
#include "model/objects/PhotoItem.h"
#include "model/objects/PhotoMission.h"
#include "ui/widgets/PhotoTableImage.h"

using namespace GameConstant;

// SetUp runs the base fixture first, because gm() and the manager taken from it are needed next.
// The master data is loaded before the manager pointer is kept, so item() looks up items that
// exist in that data.
class PhotoTableImageTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        usePhotoMasterData();
        photos = gm()->photoMissionManager;
    }
    // Neither lookup result is tested for null here, so a type and number pair must exist in the
    // loaded photo data.
    PhotoItemData* item(PhotoItemType type, int number) { return photos->getPhotoItem(type, number)->getPhotoItemData(); }
    // A missing sprite counts as "not showing", so a wrong layer fails the expectation instead of
    // crashing. Lines that go on to read the z order or the flip still dereference the sprite
    // themselves.
    static bool shows(engine::Sprite* s, const std::string& frame) { return s != nullptr && s->isShowing(frame); }
    PhotoMissionManager* photos = nullptr;
};

// The mission number form of create() gives the editable table, where a type without an item may
// still show a thumbnail. The mission object form used at the end must give no item layer at all.
TEST_F(PhotoTableImageTest, AnEmptyStudioTableShowsTheSweetsAndTheThumbnailsOfItsTypes) {
    PhotoTableImage* table = PhotoTableImage::create(3);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(shows(table->getSweetsImage(0), "photo_item_3/sweets.png"));
    EXPECT_EQ(table->getSweetsImage(0)->getLocalZOrder(), 2017);
    struct Case {
        PhotoItemType type;
        const char* thumbnail;  // nullptr: an empty layer
        int z;
    } cases[] = {{PHOTO_ITEM_TYPE_DISHES, "photo_item_3/thumbnail_dishes.png", 2029},
                 {PHOTO_ITEM_TYPE_CUP, "photo_item_3/thumbnail_cup.png", 2039},
                 {PHOTO_ITEM_TYPE_COASTER, nullptr, 0},  // not offered by mission 3
                 {PHOTO_ITEM_TYPE_MAT, "photo_item_3/thumbnail_mat.png", 2009},
                 {PHOTO_ITEM_TYPE_BACK, nullptr, 0}};  // offered, but shows no thumbnail
    for (const Case& c : cases) {
        // An empty layer is reported as a null sprite, not as a hidden one, so there is no frame
        // or z order to compare and the case ends here.
        if (!c.thumbnail) {
            EXPECT_EQ(table->getItemImage(c.type), nullptr) << c.type;
            continue;
        }
        // This has to be an ASSERT, since the z order check below dereferences the sprite.
        ASSERT_NE(table->getItemImage(c.type), nullptr) << c.type;
        EXPECT_TRUE(shows(table->getItemImage(c.type), c.thumbnail)) << c.type;
        EXPECT_EQ(table->getItemImage(c.type)->getLocalZOrder(), c.z) << c.type;
    }
    // Every type has a design inform even when nothing is placed; emptiness is told by its null
    // item data. Callers can therefore ask for the inform of a type the mission does not offer,
    // such as the coaster here.
    for (int t = 0; t < PhotoTableImage::kTypeCount; ++t) {
        ASSERT_NE(table->getPhotoItemDesignInform(static_cast<PhotoItemType>(t)), nullptr);
        EXPECT_EQ(table->getPhotoItemDesignInform(static_cast<PhotoItemType>(t))->getPhotoItemData(), nullptr);
    }
    // The read-only table of a mission never shot shows only the sweets.
    PhotoTableImage* book = PhotoTableImage::create(photos->getPhotoMission(3));
    for (int t = 0; t < PhotoTableImage::kTypeCount; ++t) EXPECT_EQ(book->getItemImage(static_cast<PhotoItemType>(t)), nullptr);
}

// Zoom swaps the frame for the "_wide" one, while flip has no picture of its own and only mirrors
// the sprite. With both set, the wide frame is shown mirrored.
TEST_F(PhotoTableImageTest, CupZoomAndFlipSwitchItsPicture) {
    PhotoTableImage* table = PhotoTableImage::create(3);
    table->setPhotoItemData(item(PHOTO_ITEM_TYPE_CUP, 1));
    // The steps run on one table, so each starts from the state the last one left. Step three
    // turns zoom off again and must bring back the plain frame, which a fresh table per step would
    // not test.
    struct Step {
        bool zoom, flip;
        const char* frame;
    } steps[] = {{false, false, "photo_item_3/cup_02.png"}, {true, false, "photo_item_3/cup_02_wide.png"},
                 {false, false, "photo_item_3/cup_02.png"}, {false, true, "photo_item_3/cup_02.png"},
                 {true, true, "photo_item_3/cup_02_wide.png"}};
    for (const Step& s : steps) {
        table->setZoomItem(PHOTO_ITEM_TYPE_CUP, s.zoom);
        table->setFlipItem(PHOTO_ITEM_TYPE_CUP, s.flip);
        // The sprite is fetched again after both setters, so the test does not depend on whether a
        // change reuses the sprite or replaces it.
        engine::Sprite* cup = table->getItemImage(PHOTO_ITEM_TYPE_CUP);
        EXPECT_TRUE(shows(cup, s.frame)) << s.frame;
        EXPECT_EQ(cup->isFlippedX(), s.flip);
        const PhotoItemDesignInform* inform = table->getPhotoItemDesignInform(PHOTO_ITEM_TYPE_CUP);
        EXPECT_EQ(inform->isZoom(), s.zoom);
        EXPECT_EQ(inform->isFlip(), s.flip);
    }
    // Taken off, the thumbnail comes back.
    table->removePhotoItemData(PHOTO_ITEM_TYPE_CUP);
    EXPECT_TRUE(shows(table->getItemImage(PHOTO_ITEM_TYPE_CUP), "photo_item_3/thumbnail_cup.png"));
    EXPECT_EQ(table->getPhotoItemDesignInform(PHOTO_ITEM_TYPE_CUP)->getPhotoItemData(), nullptr);
}

// The deco is placed before the dishes on purpose: setting a dish must then choose the pictures of
// layers that are already filled, and choose them again when the dish changes.
TEST_F(PhotoTableImageTest, MissionSixTwoPartDishAndBack) {
    PhotoTableImage* table = PhotoTableImage::create(6);
    table->setPhotoItemData(item(PHOTO_ITEM_TYPE_DECO, 1));
    EXPECT_TRUE(shows(table->getItemImage(PHOTO_ITEM_TYPE_DECO), "photo_item_6/deco_05.png"));
    EXPECT_TRUE(shows(table->getSweetsImage(1), "photo_item_6/sweets_02.png"));

    table->setPhotoItemData(item(PHOTO_ITEM_TYPE_DISHES, 2));  // picture 11
    engine::Sprite* back = table->getItemImage(PHOTO_ITEM_TYPE_DISHES);
    EXPECT_TRUE(shows(back, "photo_item_6/dishes_11_back.png"));
    // The back part lies at 2003 and the front part at 2029. The second sweets at 2019 fall
    // between them and so appear inside the dish, while the deco at 2059 is above both parts.
    EXPECT_EQ(back->getLocalZOrder(), 2003);
    ASSERT_NE(table->getDishesFrontImage(), nullptr);
    EXPECT_TRUE(shows(table->getDishesFrontImage(), "photo_item_6/dishes_11_front.png"));
    EXPECT_EQ(table->getDishesFrontImage()->getLocalZOrder(), 2029);
    EXPECT_TRUE(shows(table->getItemImage(PHOTO_ITEM_TYPE_DECO), "photo_item_6/deco_05_dishes_11_12.png"));
    EXPECT_EQ(table->getItemImage(PHOTO_ITEM_TYPE_DECO)->getLocalZOrder(), 2059);
    EXPECT_TRUE(shows(table->getSweetsImage(1), "photo_item_6/sweets_02_dishes_11.png"));
    EXPECT_EQ(table->getSweetsImage(1)->getLocalZOrder(), 2019);
    // Sweets index 3 keeps its plain frame, so the dish variant applies to chosen sweets and not
    // to the whole set.
    EXPECT_TRUE(shows(table->getSweetsImage(3), "photo_item_6/sweets_04.png"));

    // Swapping a two-part dish for a plain one must undo all of it: the front part goes, and the
    // deco and sweets return to their normal frames.
    table->setPhotoItemData(item(PHOTO_ITEM_TYPE_DISHES, 1));  // picture 3
    EXPECT_EQ(table->getDishesFrontImage(), nullptr);
    EXPECT_TRUE(shows(table->getItemImage(PHOTO_ITEM_TYPE_DISHES), "photo_item_6/dishes_03.png"));
    EXPECT_TRUE(shows(table->getItemImage(PHOTO_ITEM_TYPE_DECO), "photo_item_6/deco_05.png"));
    EXPECT_TRUE(shows(table->getSweetsImage(1), "photo_item_6/sweets_02.png"));
    // A null getter alone would not prove that the old front sprite has left the node tree, so the
    // whole table is walked and sprites with that frame are counted.
    int fronts = 0;
    walk(table, [&](engine::Node* n) {
        auto* s = dynamic_cast<engine::Sprite*>(n);
        fronts += s && s->isShowing("photo_item_6/dishes_11_front.png");
    });
    EXPECT_EQ(fronts, 0);
}

TEST_F(PhotoTableImageTest, MissionsFourAndFiveWithDishTwelve) {
    for (int m : {4, 5}) {
        PhotoTableImage* table = PhotoTableImage::create(m);
        const std::string folder = "photo_item_" + std::to_string(m) + "/";
        EXPECT_TRUE(shows(table->getSweetsImage(0), folder + "sweets_01.png"));
        // Dish number 3 selects the "_dishes_12" sweets frame: the number passed to item() is not
        // the picture number in the file name. Only sweets index 0 has such a variant here; index
        // 1 stays as it was.
        table->setPhotoItemData(item(PHOTO_ITEM_TYPE_DISHES, 3));
        EXPECT_TRUE(shows(table->getSweetsImage(0), folder + "sweets_01_dishes_12.png")) << m;
        EXPECT_EQ(table->getSweetsImage(0)->getLocalZOrder(), 2018);
        EXPECT_TRUE(shows(table->getSweetsImage(1), folder + "sweets_02.png"));
        // Only mission 6 draws the dish in two parts.
        EXPECT_EQ(table->getDishesFrontImage(), nullptr);
    }
}

// For mission 3, a dish and a cup are not enough; a mat or a back must join them, and either will
// do. Missions 1 and 2 are complete with the dish alone.
TEST_F(PhotoTableImageTest, CompletenessWithMatOnlyBackOnlyAndBoth) {
    struct Case {
        int mission;
        bool mat, back;
        bool complete;
    } cases[] = {{1, false, false, true}, {2, false, false, true}, {3, false, false, false},
                 {3, true, false, true},  {3, false, true, true},  {3, true, true, true}};
    for (const Case& c : cases) {
        PhotoTableImage* table = PhotoTableImage::create(c.mission);
        // Asked before anything is placed, so each case also shows the answer changing from false
        // when its row expects true.
        EXPECT_FALSE(table->isSelectedAllRequiredItemType()) << "no dish yet, mission " << c.mission;
        table->setPhotoItemData(item(PHOTO_ITEM_TYPE_DISHES, 1));
        if (c.mission == 3) table->setPhotoItemData(item(PHOTO_ITEM_TYPE_CUP, 1));
        if (c.mat) table->setPhotoItemData(item(PHOTO_ITEM_TYPE_MAT, 1));
        if (c.back) table->setPhotoItemData(item(PHOTO_ITEM_TYPE_BACK, 1));
        EXPECT_EQ(table->isSelectedAllRequiredItemType(), c.complete)
            << "mission " << c.mission << " mat " << c.mat << " back " << c.back;
    }
}

TEST_F(PhotoTableImageTest, AReadOnlyTablePutsEachStoredItemInItsOwnLayerAndOutlivesNothing) {
    PhotoItemDesignInform cup(item(PHOTO_ITEM_TYPE_CUP, 1), true, true);
    // The zoom and flip arguments are left out for the dish, and the plain "dishes_03" frame is
    // expected for it, against the wide, mirrored cup.
    PhotoItemDesignInform dish(item(PHOTO_ITEM_TYPE_DISHES, 1));
    // Handed over in the wrong slots: the cup first, the dish second.
    photos->shoot(3, {&cup, &dish});
    PhotoTableImage* book = PhotoTableImage::create(photos->getPhotoMission(3));
    EXPECT_TRUE(shows(book->getItemImage(PHOTO_ITEM_TYPE_CUP), "photo_item_3/cup_02_wide.png"));
    EXPECT_TRUE(book->getItemImage(PHOTO_ITEM_TYPE_CUP)->isFlippedX());
    EXPECT_TRUE(shows(book->getItemImage(PHOTO_ITEM_TYPE_DISHES), "photo_item_3/dishes_03.png"));
    // A read-only table shows no thumbnails, and changing it changes no mission.
    EXPECT_EQ(book->getItemImage(PHOTO_ITEM_TYPE_MAT), nullptr);
    book->removePhotoItemData(PHOTO_ITEM_TYPE_CUP);
    // The stored mission is read again after the cup was taken off the table. Its item data must
    // still be there, so removing an item from the table may not write through to the mission.
    EXPECT_NE(photos->getPhotoMission(3)->getPhotoItemDesignInform(PHOTO_ITEM_TYPE_CUP)->getPhotoItemData(), nullptr);
}
