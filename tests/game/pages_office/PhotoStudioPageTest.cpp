/*
 * Plays the photo studio and the photobook on a small set of missions and photo items made for the
 * tests. In the studio a test opens a mission's editor, chooses a type tab, taps a thumbnail,
 * closes the panel and confirms; the page reports purchases and shots through callbacks, which
 * note them and pass them to the game. The photobook tests mostly skip that path and store shots
 * directly in the mission manager before opening the book. Both pages read the same manager, so a
 * shot taken in one appears in the other, together with its mark for a new photo.
 */
#include <string>

#include "PagesFixture.h"
#include "engine/input/Touch.h"
#include "app/LocalizedText.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "model/data/PhotoItemData.h"
#include "model/managers/PhotoMissionManager.h"
#include "model/objects/PhotoItem.h"
#include "model/objects/PhotoMission.h"
#include "ui/core/UIDialogNode.h"
#include "ui/core/UIManager.h"
#include "ui/core/UITopFooterNode.h"
#include "ui/core/UITopHeaderNode.h"
#include "ui/pages/town/UIPhotoStudioPage.h"
#include "ui/pages/town/UIPhotobookPage.h"
#include "ui/widgets/PhotoTableImage.h"

using engine::Vec2;
using namespace GameConstant;

class PhotoStudioTest : public PagesTest {
protected:
    // The order matters: usePhotoMasterData reloads the game, so the manager pointer is taken
    // after it and belongs to the test's own missions. The UI objects are also set up after the
    // reload, before a test looks at the header or footer.
    void SetUp() override {
        PagesTest::SetUp();
        usePhotoMasterData();
        Game::getInstance()->setupUIClassObject();
        photos = gm()->photoMissionManager;
    }
    // Both recording callbacks note the request first and then carry it out, so a test can compare
    // what the page asked for with what the game did.
    UIPhotoStudioPage* openStudio() {
        return open(UIPhotoStudioPage::create([this] { ++closed; }, [] {},
                                              [this](PhotoItemType type, int id) {
                                                  bought.push_back({type, id});
                                                  gm()->buyPhotoItem(type, id);
                                              },
                                              [this](int m, std::vector<PhotoItemDesignInform*> informs) {
                                                  // Only the number of designs is kept, not the
                                                  // pointers, which would depend on how long the
                                                  // editor's table lives.
                                                  shots.push_back({m, informs.size()});
                                                  gm()->shootPhotoMission(m, informs);
                                              }));
    }
    UIManager* hud() { return Game::getInstance()->getUIManager(); }
    bool headerShown() { return hud()->getHeader()->isVisible(); }
    // An empty text means that the footer has no question to ask before leaving.
    std::string footerAsk() { return hud()->getFooter()->getAskText(); }
    // Opens the editor of list row `row`.
    void shoot(UIPhotoStudioPage* page, int row) {
        // The list is put at its top and given a frame, so the row's button is where the tap will
        // land.
        page->getList()->jumpToTop();
        clock.step(1);
        tap(page->getShootButton(row));
        // A failed assertion ends this helper only; the calling test runs on.
        ASSERT_NE(page->getEditor(), nullptr);
    }
    // Chooses a type tab and lets the panel arrive.
    void chooseType(UIPhotoStudioPage* page, PhotoItemType type) {
        tap(page->getTypeTab(type));
        // The panel has to arrive before its thumbnails can be tapped at their final places.
        settle();
    }
    void closePanel(UIPhotoStudioPage* page) {
        tap(page->getPanelCloseButton());
        settle();
    }
    PhotoMissionManager* photos = nullptr;
    std::vector<std::pair<PhotoItemType, int>> bought;
    std::vector<std::pair<int, size_t>> shots;
    int closed = 0;
};

// Follows mission 1 through a whole shot: refused while the panel is open, taken after it closes,
// kept after the editor has gone, and started afresh the second time.
TEST_F(PhotoStudioTest, AFirstShotTurnsTheRowAndTheBadgeAndAReShootStartsEmpty) {
    UIPhotoStudioPage* page = openStudio();
    EXPECT_FALSE(page->getDoneMark(0)->isVisible());
    EXPECT_TRUE(page->getShootButton(0)->isEnabled());
    EXPECT_FALSE(page->getPhotobookBadge()->isVisible());
    shoot(page, 0);
    EXPECT_FALSE(headerShown());
    EXPECT_EQ(footerAsk(), localizedOrEmpty("GAME_TXT_PHOTO_TABLE_EXIT_ASK"));
    EXPECT_TRUE(page->getOkCover()->isVisible());

    chooseType(page, PHOTO_ITEM_TYPE_DISHES);
    tap(page->getThumbnail(PHOTO_ITEM_TYPE_DISHES, 0));
    EXPECT_TRUE(page->getSelectionMark(PHOTO_ITEM_TYPE_DISHES, 0)->isVisible());
    // The cover follows the panel's close, not the tap.
    EXPECT_TRUE(page->getOkCover()->isVisible());
    // The cover is still over the button, so this tap must not produce a shot even though a dish
    // is already placed.
    tap(page->getOkButton());
    EXPECT_TRUE(shots.empty());
    closePanel(page);
    EXPECT_FALSE(page->getOkCover()->isVisible());
    EXPECT_TRUE(page->getTabMark(PHOTO_ITEM_TYPE_DISHES)->isVisible());
    snapshot("photo_editor");

    // This reference keeps the table alive after the editor closes, so the test decides when it
    // goes.
    engine::RefPtr<PhotoTableImage> table(page->getTable());
    tap(page->getOkButton());
    ASSERT_EQ(shots.size(), 1u);
    // Seven designs are handed over for mission 1, one for each type, although only a dish was
    // placed. The types left empty are included.
    EXPECT_EQ(shots[0], (std::pair<int, size_t>{1, 7}));
    EXPECT_EQ(page->getEditor(), nullptr);
    EXPECT_TRUE(headerShown());
    EXPECT_EQ(footerAsk(), "");
    EXPECT_TRUE(page->getDoneMark(0)->isVisible());
    EXPECT_EQ(page->getShootButton(0)->getNormalTextureName(), "btn_re_shoot_off.png");
    EXPECT_TRUE(page->getPhotobookBadge()->isVisible());
    // The shot keeps its own copies: the table going changes nothing stored.
    PhotoMission* mission = photos->getPhotoMission(1);
    ASSERT_TRUE(mission->isShoot());
    // Dropping the last reference held here and stepping lets the table be destroyed. A stored
    // shot that still pointed into it would fail the next check.
    table = nullptr;
    clock.step(2);
    EXPECT_NE(mission->getPhotoItemDesignInform(PHOTO_ITEM_TYPE_DISHES)->getPhotoItemData(), nullptr);

    // Shooting again does not load the earlier photo: all seven types start without an item.
    shoot(page, 0);
    for (int t = 0; t < PhotoTableImage::kTypeCount; ++t)
        EXPECT_EQ(page->getTable()->getPhotoItemDesignInform(static_cast<PhotoItemType>(t))->getPhotoItemData(), nullptr);
    // Leaving by the back button takes no shot, so the count stays at 1 and the stored photo is
    // not replaced.
    tap(page->getBackButton());
    EXPECT_EQ(page->getEditor(), nullptr);
    EXPECT_EQ(shots.size(), 1u);
}

// A type the mission does not offer keeps its tab, but the tab is grey and takes no touches. The
// loop checks both signs for all seven types.
TEST_F(PhotoStudioTest, TypesTheMissionLacksHaveGreyTabsThatTakeNoTaps) {
    UIPhotoStudioPage* page = openStudio();
    shoot(page, 0);  // mission 1: dishes and a mat
    for (int t = 0; t < PhotoTableImage::kTypeCount; ++t) {
        const bool has = t == PHOTO_ITEM_TYPE_DISHES || t == PHOTO_ITEM_TYPE_MAT;
        EXPECT_EQ(page->getTypeTab(t)->isTouchEnabled(), has) << t;
        // The colour is compared in both directions: grey exactly when the type is lacking, so a
        // usable tab that is grey fails as well.
        EXPECT_EQ(page->getTypeTab(t)->getColor() == engine::Color3B(128, 128, 128), !has) << t;
    }
    tap(page->getTypeTab(PHOTO_ITEM_TYPE_CUP));
    EXPECT_FALSE(page->getItemPanel()->isVisible());
    // The placed item tapped again comes off.
    chooseType(page, PHOTO_ITEM_TYPE_MAT);
    tap(page->getThumbnail(PHOTO_ITEM_TYPE_MAT, 0));
    ASSERT_NE(page->getTable()->getPhotoItemDesignInform(PHOTO_ITEM_TYPE_MAT)->getPhotoItemData(), nullptr);
    // The same thumbnail places and removes: the second tap clears both the table and the
    // selection mark.
    tap(page->getThumbnail(PHOTO_ITEM_TYPE_MAT, 0));
    EXPECT_EQ(page->getTable()->getPhotoItemDesignInform(PHOTO_ITEM_TYPE_MAT)->getPhotoItemData(), nullptr);
    EXPECT_FALSE(page->getSelectionMark(PHOTO_ITEM_TYPE_MAT, 0)->isVisible());
}

// Tests the boundary where the points equal the price: 30 points against a price of 30 must be
// enough and leave 0.
TEST_F(PhotoStudioTest, BuyingWithExactlyThePointsLeavesNoneAndPlacesTheItem) {
    // Adding the difference sets the total to 30 whatever it was before: from 100 it adds -70.
    gm()->addPoint(30 - gm()->getPoint());
    UIPhotoStudioPage* page = openStudio();
    shoot(page, 0);
    chooseType(page, PHOTO_ITEM_TYPE_DISHES);
    // Mission 1's dishes: picture 3 (free), then the one of 30 points.
    PhotoItem* priced = photos->getPhotoMission(1)->getPhotoItemList(PHOTO_ITEM_TYPE_DISHES)[1];
    ASSERT_FALSE(priced->isOwned());
    engine::ui::Button* thumb = page->getThumbnail(PHOTO_ITEM_TYPE_DISHES, 1);
    EXPECT_EQ(thumb->getNormalTextureName(), "thumbnail_point.png");
    // Two fingers open one question.
    const Vec2 at = testsupport::TouchInjector::centreOf(thumb);
    // Both touches begin before either ends, so each finger could count as a click on the
    // thumbnail.
    touch.down(at, 1);
    touch.down(at, 2);
    touch.up(at, 1);
    touch.up(at, 2);
    clock.step(1);
    int dialogs = 0;
    for (engine::Node* c : page->getChildren()) dialogs += dynamic_cast<UIDialogNode*>(c) != nullptr;
    EXPECT_EQ(dialogs, 1);
    ASSERT_NE(page->getBuyDialog(), nullptr);
    settle();
    EXPECT_TRUE(page->getBuyButton()->isEnabled());
    tap(page->getBuyButton());
    EXPECT_EQ(bought, (std::vector<std::pair<PhotoItemType, int>>{{PHOTO_ITEM_TYPE_DISHES, 4}}));
    EXPECT_EQ(gm()->getPoint(), 0);
    EXPECT_TRUE(priced->isOwned());
    EXPECT_EQ(page->getBuyDialog(), nullptr);
    EXPECT_EQ(thumb->getNormalTextureName(), "thumbnail.png");
    EXPECT_EQ(page->getEditorPointsLabel()->getString(), "0");
    EXPECT_TRUE(page->getSelectionMark(PHOTO_ITEM_TYPE_DISHES, 1)->isVisible());
    // The table must refer to the very data object of the bought item, so the pointers are
    // compared.
    EXPECT_EQ(page->getTable()->getPhotoItemDesignInform(PHOTO_ITEM_TYPE_DISHES)->getPhotoItemData(),
              priced->getPhotoItemData());
    // The change label is a sibling of the points label and is found by its tag. The cast gives
    // null if the tag is missing or belongs to another kind of node.
    auto* change = dynamic_cast<engine::Label*>(
        page->getEditorPointsLabel()->getParent()->getChildByTag(UIPhotoStudioPage::kPointChangeTag));
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->getString(), "-30");
}

// The buy callback does nothing here, as if the game had refused. The page must go by the item's
// real state afterwards and not take its own request for a success: price picture, empty table and
// 30 points all stay.
TEST_F(PhotoStudioTest, ARefusedPurchaseRebuildsNothing) {
    gm()->addPoint(30 - gm()->getPoint());
    UIPhotoStudioPage* page = UIPhotoStudioPage::create([] {}, [] {}, [](PhotoItemType, int) {},
                                                        [](int, std::vector<PhotoItemDesignInform*>) {});
    open(page);
    shoot(page, 0);
    chooseType(page, PHOTO_ITEM_TYPE_DISHES);
    engine::ui::Button* thumb = page->getThumbnail(PHOTO_ITEM_TYPE_DISHES, 1);
    tap(thumb);
    settle();
    tap(page->getBuyButton());
    EXPECT_EQ(thumb->getNormalTextureName(), "thumbnail_point.png");
    EXPECT_EQ(page->getTable()->getPhotoItemDesignInform(PHOTO_ITEM_TYPE_DISHES)->getPhotoItemData(), nullptr);
    EXPECT_EQ(page->getEditorPointsLabel()->getString(), "30");
}

// The page is taken away without its back button or a shot, so leaving the scene alone must bring
// the header back and clear the footer's question.
TEST_F(PhotoStudioTest, RemovedMidEditLeavesNoQuestionAndTheHeaderShown) {
    UIPhotoStudioPage* page = openStudio();
    shoot(page, 0);
    // These two checks make sure that the editor really changed the header and footer, as
    // otherwise the final checks would pass without proving anything.
    ASSERT_FALSE(headerShown());
    ASSERT_NE(footerAsk(), "");
    page->removeFromParent();
    clock.step(1);
    EXPECT_TRUE(headerShown());
    EXPECT_EQ(footerAsk(), "");
}

// Takes a real shot first, so that there is a new photo for the badge. The badge goes only after
// the photo has been opened and the book closed.
TEST_F(PhotoStudioTest, ThePhotobookOpensOnceAndItsCloseRefreshesTheBadge) {
    UIPhotoStudioPage* page = openStudio();
    shoot(page, 0);
    chooseType(page, PHOTO_ITEM_TYPE_DISHES);
    tap(page->getThumbnail(PHOTO_ITEM_TYPE_DISHES, 0));
    closePanel(page);
    tap(page->getOkButton());
    ASSERT_TRUE(page->getPhotobookBadge()->isVisible());
    tap(page->getPhotobookButton());
    UIPhotobookPage* book = page->getPhotobook();
    ASSERT_NE(book, nullptr);
    // The callback is called directly, because the open book may cover the button. A second call
    // must keep the first book and not stack another on it.
    page->photoBookBtnCallback();
    EXPECT_EQ(page->getPhotobook(), book);
    settle();
    tap(book->getPhotoButton(1));
    // Opening the photo clears its mark in the manager at once; the studio's badge is checked
    // after the book closes.
    EXPECT_FALSE(photos->hasNewPhoto());
    tap(book->getBackButton());
    EXPECT_EQ(book->getNewBadge(1), nullptr);
    tapAt(outside());
    EXPECT_EQ(page->getPhotobook(), nullptr);
    EXPECT_FALSE(page->getPhotobookBadge()->isVisible());
    settle();
    // The studio forgets the book as soon as it closes, while the node leaves the scene a little
    // later. The pointer is only compared here, so it may already be dangling.
    EXPECT_FALSE(inScene(book));
}

class PhotobookTest : public PagesTest {
protected:
    // Missions 1 to `n`, of which those listed are shot (and new).
    UIPhotobookPage* openBook(int n, const std::vector<int>& shot) {
        // This reloads the game, so the manager must be fetched after it, and an earlier book
        // should be removed before the next call.
        usePhotoMasterData(n);
        PhotoMissionManager* photos = gm()->photoMissionManager;
        for (int m : shot) {
            // The design lives on the stack and ends with each round of the loop. That works
            // because a shot keeps its own copy.
            PhotoItemDesignInform dish(photos->getPhotoItem(PHOTO_ITEM_TYPE_DISHES, 1)->getPhotoItemData());
            photos->shoot(m, {&dish});
        }
        UIPhotobookPage* book = UIPhotobookPage::create([] {});
        book->setPosition(Game::SCREEN_CENTER);
        scene->addChild(book, 3025);
        book->showFromLeft(0.3f);
        // The book slides in for 0.3 seconds, and taps need it at its final place.
        settle();
        return book;
    }
};

// A page of the album holds nine photos, so nine missions fill one page and the tenth opens a
// second. The arrow to the right is visible only if there is a page to go to.
TEST_F(PhotobookTest, NineMissionsOnePageNoArrowsTenGiveTwo) {
    struct Case {
        int missions;
        int pages;
        bool right;
    } cases[] = {{9, 1, false}, {10, 2, true}};
    for (const Case& c : cases) {
        UIPhotobookPage* book = openBook(c.missions, {1});
        EXPECT_EQ(book->getPageCount(), c.pages) << c.missions;
        EXPECT_FALSE(book->getAlbumArrow(false)->isVisible());
        EXPECT_EQ(book->getAlbumArrow(true)->isVisible(), c.right) << c.missions;
        // The first number counts the photos taken, here one, and the second counts the missions,
        // taken or not.
        EXPECT_EQ(book->getCountLabel()->getString(), "1");
        EXPECT_EQ(book->getTotalLabel()->getString(), std::to_string(c.missions));
        // Unshot slots cannot be opened.
        EXPECT_FALSE(book->getPhotoButton(2)->isEnabled());
        // The next round reloads the game, so the book built on the old data goes first.
        book->removeFromParent();
        clock.step(1);
    }
}

// Arrows in the detail view step through the taken photos only and wrap at both ends: from 5 to
// 10, on to 2, and back to 10. The album page follows: photo 10 lies on index 1, as (10 - 1) / 9
// is 1, and photo 2 on index 0.
TEST_F(PhotobookTest, SteppingWrapsAndPhotoTenShowsPageTwo) {
    UIPhotobookPage* book = openBook(10, {2, 5, 10});
    ASSERT_EQ(book->getShotList(), (std::vector<int>{2, 5, 10}));
    tap(book->getPhotoButton(5));
    EXPECT_EQ(book->getCurrentPhoto(), 5);
    EXPECT_TRUE(shown(book->getDetailRoot()));
    EXPECT_FALSE(shown(book->getAlbumRoot()));
    EXPECT_TRUE(book->getPhotoArrow(true)->isVisible());
    snapshot("photobook_detail");
    tap(book->getPhotoArrow(true));
    EXPECT_EQ(book->getCurrentPhoto(), 10);
    EXPECT_EQ(book->getCurrentPage(), 1);
    EXPECT_EQ(book->getPageView()->getCurrentPageIndex(), 1);
    tap(book->getPhotoArrow(true));
    EXPECT_EQ(book->getCurrentPhoto(), 2);
    EXPECT_EQ(book->getCurrentPage(), 0);
    tap(book->getPhotoArrow(false));
    EXPECT_EQ(book->getCurrentPhoto(), 10);
    // Badges are cleared as the photos are opened.
    EXPECT_FALSE(gm()->photoMissionManager->getPhotoMission(10)->hasNewPhoto());
    EXPECT_FALSE(gm()->photoMissionManager->getPhotoMission(2)->hasNewPhoto());
    tap(book->getBackButton());
    EXPECT_TRUE(shown(book->getAlbumRoot()));
    EXPECT_EQ(book->getNewBadge(10), nullptr);
}

// The finger goes down on a photo and moves 200 to the left in two moves before it lifts. That
// must turn the page and not click the photo.
TEST_F(PhotobookTest, SwipingTurnsThePageAndATapWhileDraggingOpensNothing) {
    UIPhotobookPage* book = openBook(10, {1});
    const Vec2 photo = testsupport::TouchInjector::centreOf(book->getPhotoButton(1));
    touch.down(photo);
    touch.move(photo + Vec2(-60, 0));
    touch.move(photo + Vec2(-200, 0));
    touch.up(photo + Vec2(-200, 0));
    // A current photo of 0 means that none is open, as missions are numbered from 1.
    EXPECT_EQ(book->getCurrentPhoto(), 0);
    EXPECT_TRUE(shown(book->getAlbumRoot()));
    // The page goes on sliding after the finger lifts, so the index and the arrows are read only
    // once it has come to rest.
    settle(0.6f);
    EXPECT_EQ(book->getCurrentPage(), 1);
    EXPECT_TRUE(book->getAlbumArrow(false)->isVisible());
    EXPECT_FALSE(book->getAlbumArrow(true)->isVisible());
    snapshot("photobook");
}
// A row's button in the scrolled list, then a button under the list: the second tap of the
// same finger id must click (the list that followed the first touch lets go of it).
TEST_F(PhotoStudioTest, ATapAfterARowButtonReachesAButtonBelowTheList) {
    UIPhotoStudioPage* page = openStudio();
    shoot(page, 0);
    tap(page->getBackButton());
    tap(page->getPhotobookButton());
    EXPECT_NE(page->getPhotobook(), nullptr);
    // A touch made only for asking, with finger id 0. The walk counts the widgets in the scene
    // that still hold that finger, and none may remain after the taps.
    engine::Touch t0(0, Vec2());
    int holding = 0;
    walk(scene, [&](engine::Node* n) {
        auto* w = dynamic_cast<engine::ui::Widget*>(n);
        // The null test stands first, so nodes that are not widgets add 0 and are never asked.
        holding += w != nullptr && w->holdsTouch(&t0);
    });
    EXPECT_EQ(holding, 0);
}
