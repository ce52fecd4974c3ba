/*
 * Builds the album from two overlaid views that must stay in step: the page view is what the
 * player swipes, and followPageView copies its offset to the table that draws the slots. A mission
 * id is its place in missions_ plus one, and that number picks the page, the node tags and the
 * mission to open. Album and detail view are sibling nodes, one hidden while the other shows.
 * currentPage_ is shared by swipes, arrows and the detail view; code that turns the page itself
 * sets it first, so scrollViewCallback finds no change and plays no second sound.
 */
#include "ui/pages/town/UIPhotobookPage.h"

#include <algorithm>
#include <cstdio>

#include "app/Game.h"
#include "app/LocalizedText.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TableView.h"
#include "model/data/PhotoMissionData.h"
#include "model/managers/GameManager.h"
#include "model/managers/PhotoMissionManager.h"
#include "model/objects/PhotoMission.h"
#include "services/LocaleManager.h"
#include "ui/pages/town/PageParts.h"
#include "ui/widgets/PhotoTableImage.h"
#include "widgets/SmartButton.h"

using namespace engine;

namespace {
// Button and badge of one mission are children of the same cell, so each kind needs its own tag
// range: mission 12 has button 1012 and badge 5012.
const int kPhotoButtonTagBase = 1000;
const int kBadgeTagBase = 5000;
// Tied to the three by three loops in tableCellAtIndex and to the page size, which is three slots
// each way (3 * 170 = 510, 3 * 190 = 570). Changing one means changing all.
const int kSlotsPerPage = 9;
}  // namespace

UIPhotobookPage* UIPhotobookPage::create(const std::function<void()>& close) {
    return adoptPage(new UIPhotobookPage(), close);
}

UIPhotobookPage::~UIPhotobookPage() = default;

// Dropping close_ also releases whatever the owner's callback captured; closeBtnCallback tests
// detached_ first and then hides the page by itself.
void UIPhotobookPage::detachOwner() {
    detached_ = true;
    close_ = nullptr;
}

// The order matters: the frame comes first because the other parts are placed from its position,
// and the album comes before the detail view, which reads pageView_ and shotList_.
void UIPhotobookPage::setup(const std::function<void()>& close) {
    setupBaseNode();
    gm_ = Game::getInstance()->getGameManager();
    photos_ = gm_->photoMissionManager;
    ui_ = Game::getInstance()->getUIManager();
    close_ = close;
    Node* base = getBaseNode();
    frame_ = pagekit::frame(base, "frame_photobook.png", Vec2(-60, 60), 0);
    pagekit::button(base, "btn_close_off.png", "btn_close_on.png", "", Vec2(0, frame_->getPositionY() - 315), 2000,
                    [this] { closeBtnCallback(); });
    pagekit::frame(base, "tab_photobook.png", frame_->getPosition() + Vec2(-100, 414), 1999);
    createAlbumPage();
    createDetailPage();
    setBackgroundTouch([this] { closeBtnCallback(); }, frame_->getContentSize(), frame_->getPosition());
}

void UIPhotobookPage::createAlbumPage() {
    const Vec2 f = frame_->getPosition();
    albumRoot_ = Node::create();
    getBaseNode()->addChild(albumRoot_, 2010);
    Sprite* counter = pagekit::frame(albumRoot_, "photo_complete.png", f + Vec2(305, 320), 2000, Vec2(1.f, 0.5f));
    const Size cs = counter->getContentSize();
    Label* slash = pagekit::text(counter, "/", "fonts/japanese.ttc", 18, Color3B(255, 255, 255),
                                 Vec2(cs.width - 35, cs.height * 0.5f), 2000);
    // The total is anchored at its left edge and the done count at its right edge, so both grow
    // away from the slash as they gain digits.
    totalLabel_ = pagekit::text(counter, std::to_string(photos_->getTotalPhotoMission()), "fonts/japanese.ttc", 18,
                                Color3B(255, 255, 255), slash->getPosition() + Vec2(5, 0), 2000, Vec2(0.f, 0.5f));
    doneLabel_ = pagekit::text(counter, std::to_string(photos_->getPhotoMissionDoneCount()), "fonts/japanese.ttc", 18,
                               Color3B(149, 251, 118), slash->getPosition() + Vec2(-5, 0), 2000, Vec2(1.f, 0.5f));

    missions_ = photos_->getPhotoMissionList();
    const int n = static_cast<int>(missions_.size());
    // Rounds up, so a partly filled last page still counts: 9 missions give 17 / 9 = 1 page, 10
    // give 18 / 9 = 2, and none give 0.
    pageCount_ = (n + kSlotsPerPage - 1) / kSlotsPerPage;

    pageView_ = ui::PageView::create();
    pageView_->setContentSize(Size(kPageWidth, kPageHeight));
    pageView_->setAnchorPoint(Vec2(0.5f, 0.5f));
    pageView_->setPosition(Vec2(f.x + 50, f.y));
    pageView_->setIndicatorEnabled(false);
    for (int p = 0; p < pageCount_; ++p) {
        ui::Layout* page = ui::Layout::create();
        page->setContentSize(Size(kPageWidth, kPageHeight));
        // Collects the shot missions in list order for the detail view's arrows. The stored
        // getIndex values are compared with currentPhoto_ and passed to photoBtnCallback, so they
        // have to match the ids built in tableCellAtIndex.
        for (int s = p * kSlotsPerPage; s < n && s < (p + 1) * kSlotsPerPage; ++s)
            if (missions_[s]->isShoot()) shotList_.push_back(missions_[s]->getPhotoMissionData()->getIndex());
        ui::Button* swipe = ui::Button::create("Game/bg/bg_black.png", "Game/bg/bg_black.png", "");
        swipe->setPosition(Vec2(kPageWidth / 2, kPageHeight / 2));
        // The qualified call runs Node's own setScale, not an override in the button class. Width
        // and height become scale factors, stretching the image to cover the page.
        swipe->Node::setScale(kPageWidth, kPageHeight);
        swipe->setCascadeOpacityEnabled(true);
        // Zero opacity hides the stretched image while the button stays a visible node in the
        // page.
        swipe->setOpacity(0);
        page->addChild(swipe, 3000);
        pageView_->insertPage(page, p);
    }
    pagekit::attachPageView(albumRoot_, 3000, pageView_, [this](Ref* s, int e) { scrollViewCallback(s, e); });

    const Vec2 pv = pageView_->getPosition();
    albumLeft_ = pagekit::swingingArrow(albumRoot_, Vec2(pv.x - kPageWidth * 0.5f, pv.y), 3015, false,
                                        [this](Ref* s) { arrowBtnCallback(s); });
    albumRight_ = pagekit::swingingArrow(albumRoot_, Vec2(pv.x + kPageWidth * 0.5f, pv.y), 3015, true,
                                         [this](Ref* s) { arrowBtnCallback(s); });

    // A fixed window around the table: the inner container is as large as the view, so it has
    // nothing to scroll, and its touch is off as well.
    ui::ScrollView* clip = ui::ScrollView::create();
    clip->setContentSize(Size(kPageWidth, kPageHeight));
    clip->setInnerContainerSize(Size(kPageWidth, kPageHeight));
    clip->setAnchorPoint(Vec2(0.5f, 0.5f));
    clip->setPosition(pv);
    clip->setBounceEnabled(false);
    clip->setTouchEnabled(false);
    albumRoot_->addChild(clip, 3000);
    // The table asks this page for its cells, and the answers come from missions_ and pageCount_,
    // so both are filled before it is created.
    table_ = ui::TableView::create(this, Size(kPageWidth, kPageHeight));
    table_->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    table_->setVerticalFillOrder(ui::TableView::VerticalFillOrder::TOP_DOWN);
    table_->setBounceEnabled(false);
    table_->setSwallowTouches(false);
    // The page view below takes the swipes; the table only draws the pages and holds the
    // photo buttons, which do not swallow either.
    table_->setTouchEnabled(false);
    table_->setDelegate(this);
    table_->setAnchorPoint(Vec2());
    table_->setPosition(Vec2());
    clip->addChild(table_, 3000);
    table_->reloadData();
    pageView_->setCurrentPageIndex(currentPage_);
    showAlbumArrows();
}

Size UIPhotobookPage::cellSizeForTable(ui::TableView*) { return Size(kPageWidth, kPageHeight); }

ssize_t UIPhotobookPage::numberOfCellsInTableView(ui::TableView*) { return pageCount_; }

// Builds one whole album page as a single cell. updateCellAtIndex comes back here, which is how a
// cleared new mark disappears from the album.
ui::TableViewCell* UIPhotobookPage::tableCellAtIndex(ui::TableView* table, ssize_t idx) {
    ui::TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = ui::TableViewCell::create();
    // A dequeued cell still holds the buttons, labels and badges of the page it showed before.
    cell->removeAllChildren();
    cell->setContentSize(Size(kPageWidth, kPageHeight));
    const int n = static_cast<int>(missions_.size());
    char number[16];
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 3; ++k) {
            // Row by row from the top left: page index 1, row 1, column 2 gives 9 + 3 + 2 = 14,
            // the mission with id 15. Places past the end of the list on the last page stay blank.
            const int s = static_cast<int>(idx) * kSlotsPerPage + r * 3 + k;
            if (s >= n) continue;
            PhotoMission* mission = missions_[s];
            // Row 0 is the top row although y grows upward, hence the subtraction: the first
            // slot's centre is (85, 475), the last one's (425, 95).
            const Vec2 centre(kSlotWidth * (k + 0.5f), kPageHeight - kSlotHeight * (r + 0.5f));
            const int id = s + 1;
            SmartButton* thumb = pagekit::button(cell, "thumbnail_photo.png", "thumbnail_photo.png",
                                                 "thumbnail_photo.png", centre + Vec2(0, 10), 2005,
                                                 [this, id] { photoBtnCallback(id, true); });
            thumb->setSwallowTouches(false);
            // A mission without a photo keeps its frame and number, but its button cannot open the
            // detail view.
            thumb->setEnabled(mission->isShoot());
            thumb->setTag(kPhotoButtonTagBase + id);
            if (mission->isShoot()) {
                PhotoTableImage* photo = PhotoTableImage::create(mission);
                const Size ts = thumb->getContentSize();
                // Fits the photo to the thumbnail's width; the test avoids dividing by zero when
                // the photo has no size.
                if (photo->getContentSize().width > 0) photo->setScale(ts.width / photo->getContentSize().width);
                photo->setPosition(Vec2(ts.width / 2, ts.height / 2));
                thumb->addChild(photo, 2000);
            }
            // At least three digits, so 7 reads No.007. Even the largest int needs only 14 bytes
            // with the terminator, within the 16 of the buffer.
            std::snprintf(number, sizeof number, "No.%03d", id);
            Label* label = pagekit::text(cell, number, "fonts/japanese.ttc", 20, Color3B(54, 0, 0),
                                         thumb->getPosition() + Vec2(0, -85), 2010);
            label->enableOutline(Color4B(255, 255, 255, 255), 3);
            if (mission->hasNewPhoto()) pagekit::newMark(cell, centre + Vec2(-50, 70), 2010)->setTag(kBadgeTagBase + id);
        }
    }
    return cell;
}

void UIPhotobookPage::scrollViewDidScroll(ui::ScrollView* view) {
    // Remembered for photoBtnCallback, which ignores a tap that is part of a drag.
    if (view == table_) dragging_ = table_->isDragging();
}

// Both views share one horizontal scale, so the offset is copied as it is, held between the first
// and last page. With three pages the range is -1020 to 0; with no pages both limits are 0.
void UIPhotobookPage::followPageView() {
    // Ends any movement of the table's own, which would otherwise work against the offset set
    // below.
    table_->stopDeceleration();
    // The pages run left to right only: the page view's bounce past its ends stays its own.
    const float minX = -kPageWidth * static_cast<float>(pageCount_ > 0 ? pageCount_ - 1 : 0);
    const float x = std::max(minX, std::min(0.f, pageView_->getInnerContainerPosition().x));
    table_->setContentOffset(Vec2(x, 0), false);
}

void UIPhotobookPage::scrollViewCallback(Ref*, int event) {
    // Runs for every event, ahead of the filters below, so the drawn pages also move while the
    // finger is still dragging.
    followPageView();
    if (event != static_cast<int>(ui::ScrollView::EventType::SCROLLING) &&
        event != static_cast<int>(ui::ScrollView::EventType::AUTOSCROLL_ENDED))
        return;
    // During a turn the view still reports the page it left; its turn report follows.
    if (pageView_->isAutoScrolling()) return;
    const int page = static_cast<int>(pageView_->getCurrentPageIndex());
    // Many scroll events arrive for one page; only the first with a new index plays the sound and
    // updates the arrows.
    if (page == currentPage_) return;
    pageparts::playSfx("sfx_btn_swipe_page");
    currentPage_ = page;
    showAlbumArrows();
}

void UIPhotobookPage::showAlbumArrows() {
    albumLeft_->setVisible(currentPage_ > 0);
    albumRight_->setVisible(currentPage_ < pageCount_ - 1);
}

void UIPhotobookPage::arrowBtnCallback(Ref* sender) {
    pageparts::playSfx("sfx_btn_swipe_page");
    const int page = static_cast<int>(pageView_->getCurrentPageIndex()) + (sender == albumLeft_ ? -1 : 1);
    if (page < 0 || page >= pageCount_) return;
    // Recorded before the scroll starts, so the arrows change at once and the events of the
    // animation count as no further page turn.
    currentPage_ = page;
    showAlbumArrows();
    pageView_->scrollToPage(page);
}

// Opens the detail view for a mission id, or swaps its content when it is already open.
// arrowPhotoBtnCallback passes false for the sound because it has already played its own.
void UIPhotobookPage::photoBtnCallback(int id, bool withSound) {
    if (dragging_ || pageView_->isDragging()) return;
    PhotoMission* mission = photos_->getPhotoMission(id);
    if (!mission) return;
    if (withSound) pageparts::playSfx("sfx_btn_normal");
    albumRoot_->setVisible(false);
    detailRoot_->setVisible(true);
    currentPhoto_ = id;
    PhotoMissionData* data = mission->getPhotoMissionData();
    title_->setString(data->getTitle());
    // The label is reused, so the scale left by a longer title is undone before the new one is
    // fitted to 300.
    title_->setScale(1.f);
    pageparts::fitWidth(title_, 300);
    description_->setString(data->getDescription());
    // The label already has SHRINK from the previous description; passing through NONE makes the
    // second call a real change, so the mode is applied afresh to the new text.
    description_->setOverflow(Label::Overflow::NONE);
    description_->setOverflow(Label::Overflow::SHRINK);
    // The parent node holds the photo and detailPhoto_ only points to it, so the old one is taken
    // out before the pointer is replaced.
    if (detailPhoto_) detailPhoto_->removeFromParent();
    detailPhoto_ = PhotoTableImage::create(mission);
    const Size bs = photoBase_->getContentSize();
    detailPhoto_->setPosition(Vec2(bs.width / 2, bs.height / 2));
    photoBase_->addChild(detailPhoto_, 2000);
    if (mission->hasNewPhoto()) {
        // The flag is cleared before the cell is rebuilt, since tableCellAtIndex reads it to
        // decide on the badge.
        photos_->setHasNewPhoto(id, false);
        table_->updateCellAtIndex(currentPage_);
    }
}

void UIPhotobookPage::createDetailPage() {
    const Vec2 f = frame_->getPosition();
    detailRoot_ = Node::create();
    detailRoot_->setVisible(false);
    getBaseNode()->addChild(detailRoot_, 2005);
    backBtn_ = pagekit::button(detailRoot_, "arrrow.png", "arrrow.png", "", Vec2(-240, f.y - 290), 2000,
                               [this] { backBtnCallback(); });
    const bool simplified = LocaleManager::getInstance()->getLanguage() == 2;
    const char* share = simplified ? "btn_twt_share_notext_sh.png" : "btn_twt_share_notext.png";
    pagekit::button(detailRoot_, share, share, "", f + Vec2(275, 320), 2010, [this] { shareBtnCallback(); });
    Sprite* plate = pagekit::frame(detailRoot_, "photo_title.png", f + Vec2(-20, 320), 2005);
    const std::string font =
        LocaleManager::getInstance()->getLanguage() == 0 ? "fonts/HiraginoMarugo_ProN_W4.ttc" : Game::getTxtFontName();
    title_ = pagekit::text(detailRoot_, "", font, 26, Color3B(255, 255, 255), plate->getPosition(), 2008);
    photoBase_ = pagekit::frame(detailRoot_, "base_photo.png", f + Vec2(45, 50), 2000);
    description_ = Label::createWithTTF("", Game::getTxtFontName(), 19, Size(470, 100), TextHAlignment::LEFT,
                                        TextVAlignment::TOP);
    description_->setTextColor(Color4B(34, 0, 0, 255));
    description_->setOverflow(Label::Overflow::SHRINK);
    description_->setPosition(photoBase_->getPosition() + Vec2(5, -285));
    detailRoot_->addChild(description_, 2020);
    const Vec2 pv = pageView_->getPosition();
    photoLeft_ = pagekit::swingingArrow(detailRoot_, Vec2(pv.x - kPageWidth * 0.5f, pv.y), 3015, false,
                                        [this](Ref* s) { arrowPhotoBtnCallback(s); });
    photoRight_ = pagekit::swingingArrow(detailRoot_, Vec2(pv.x + kPageWidth * 0.5f, pv.y), 3015, true,
                                         [this](Ref* s) { arrowPhotoBtnCallback(s); });
    // With a single shot photo both arrows would lead back to that same photo.
    const bool several = shotList_.size() >= 2;
    photoLeft_->setVisible(several);
    photoRight_->setVisible(several);
}

void UIPhotobookPage::arrowPhotoBtnCallback(Ref* sender) {
    pageparts::playSfx("sfx_btn_swipe_page");
    int id = currentPhoto_;
    const int n = static_cast<int>(shotList_.size());
    for (int i = 0; i < n; ++i) {
        if (shotList_[i] != currentPhoto_) continue;
        // Wraps round at both ends: with three photos, left from place 0 gives (0 + 3 - 1) % 3 =
        // 2, and right from place 2 gives 0. If the current photo is not in the list, id keeps its
        // value and the same photo is opened again.
        id = sender == photoLeft_ ? shotList_[(i + n - 1) % n] : shotList_[(i + 1) % n];
        break;
    }
    photoBtnCallback(id, false);
    // Turns the hidden album to the page of the new photo, so that going back lands there: id 9
    // gives 17 / 9 - 1 = 0, id 10 gives 18 / 9 - 1 = 1.
    currentPage_ = (id + kSlotsPerPage - 1) / kSlotsPerPage - 1;
    showAlbumArrows();
    pageView_->setCurrentPageIndex(currentPage_);
    // The page view has just jumped without a swipe, so the table is moved here directly instead
    // of waiting for a scroll event.
    followPageView();
}

void UIPhotobookPage::backBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    // The detail arrows may have turned the album after photoBtnCallback refreshed the earlier
    // page, so the page about to be shown is rebuilt while still hidden.
    table_->updateCellAtIndex(pageView_->getCurrentPageIndex());
    albumRoot_->setVisible(true);
    detailRoot_->setVisible(false);
}

void UIPhotobookPage::shareBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    PhotoMission* mission = photos_->getPhotoMission(currentPhoto_);
    if (!mission) return;
    Game::getInstance()->shareScreenshot(mission->getPhotoMissionData()->getDescription(),
                                         localizedOrEmpty("TEXT_SHARE_HASHTAG_PHOTO"));
}

// Serves both the close button and a touch on the background.
void UIPhotobookPage::closeBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    if (detached_) {
        hideToLeft(true, 0.3f);
        return;
    }
    if (close_) close_();
}

ui::Button* UIPhotobookPage::getPhotoButton(int id) const {
    if (!table_) return nullptr;
    // Ids start at 1, so 1 to 9 are on page 0 and 10 is the first on page 1. A page whose cell the
    // table does not hold now gives null.
    ui::TableViewCell* cell = table_->cellAtIndex((id - 1) / kSlotsPerPage);
    return cell ? dynamic_cast<ui::Button*>(cell->getChildByTag(kPhotoButtonTagBase + id)) : nullptr;
}

// Also null when the mission has no new photo, since the badge is only added for those.
Node* UIPhotobookPage::getNewBadge(int id) const {
    if (!table_) return nullptr;
    ui::TableViewCell* cell = table_->cellAtIndex((id - 1) / kSlotsPerPage);
    return cell ? cell->getChildByTag(kBadgeTagBase + id) : nullptr;
}
