/*
 * Builds the studio page and handles its lower layer: the mission list, the point balance and the
 * photobook. The setup step stores the owner's callbacks and adds one row per mission; each row's
 * shoot button hides the header and opens the table editor, whose methods belong to the same class
 * and share its members. After a shot the editor calls markShot and then its back handler, which
 * ends in refresh. Two pointers act as state: a set editorRoot_ means the editor is open, and a
 * set photobook_ means the book is open.
 */
#include "ui/pages/town/UIPhotoStudioPage.h"

#include <cstdio>

#include "app/Game.h"
#include "app/LocalizedText.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "model/data/PhotoMissionData.h"
#include "model/managers/GameManager.h"
#include "model/managers/PhotoMissionManager.h"
#include "model/objects/PhotoMission.h"
#include "ui/core/UIManager.h"
#include "ui/pages/town/UIPhotobookPage.h"
#include "ui/widgets/NewIconImage.h"

using namespace engine;

UIPhotoStudioPage* UIPhotoStudioPage::create(const std::function<void()>& close,
                                             const std::function<void()>& pointMissions,
                                             const BuyItemCallback& buyItem, const ShootCallback& shoot) {
    return adoptPage(new UIPhotoStudioPage(), close, pointMissions, buyItem, shoot);
}

// The photobook holds a close callback that captures this page. onExitTransitionDidStart has
// already cleared photobook_ when it ran, so this covers a page destroyed while still holding a
// book.
UIPhotoStudioPage::~UIPhotoStudioPage() {
    if (photobook_) photobook_->detachOwner();
}

void UIPhotoStudioPage::setup(const std::function<void()>& close, const std::function<void()>& pointMissions,
                              const BuyItemCallback& buyItem, const ShootCallback& shoot) {
    setupBaseNode();
    gm_ = Game::getInstance()->getGameManager();
    photos_ = gm_->photoMissionManager;
    close_ = close;
    pointMissions_ = pointMissions;
    buyItem_ = buyItem;
    shoot_ = shoot;
    Node* base = getBaseNode();

    Sprite* frame = pagekit::frame(base, "frame_back.png", Vec2(0, 50), 0);
    // The rest of the layout is offset from f, so moving the frame moves the tab, plate, list and
    // back button with it.
    const Vec2 f = frame->getPosition();
    pagekit::frame(base, "frame_on.png", f, 10);
    pagekit::button(base, "btn_head_back_off.png", "btn_head_back_on.png", "", f + Vec2(0, -365), 2000,
                    [this] { closeBtnCallback(); });
    pagekit::frame(base, "tab_photostudio.png", f + Vec2(-150, 433), 5);
    Sprite* plate = pagekit::frame(base, "point_base.png", f + Vec2(-140, 360), 2000);
    pointsLabel_ = pagekit::text(base, "", "fonts/japanese.ttc", 25, Color3B(255, 255, 255),
                                 plate->getPosition() + Vec2(90, -2), 2005, Vec2(1.f, 0.5f));
    pointsLabel_->enableOutline(Color4B(0, 140, 92, 255), 3);
    pointMissionBtn_ = pageparts::addButton(base, "btn_open_daily_mission.png", "btn_open_daily_mission_on.png", "",
                                            Vec2(plate->getPositionX() + plate->getContentSize().width * 0.5f,
                                                 plate->getPositionY()),
                                            2005, [this] { pointMissionBtnCallback(); });
    ui::Button* book = pageparts::addButton(base, "btn_photobook_off.png", "btn_photobook_on.png", "",
                                            plate->getPosition() + Vec2(310, 0), 2000, [this] { photoBookBtnCallback(); });
    photobookBtn_ = book;
    const Size bs = book->getContentSize();
    // Half a button width to the left and half a height up puts the badge on the button's upper
    // left corner.
    photobookBadge_ = pagekit::newMark(base, book->getPosition() + Vec2(-bs.width / 2, bs.height / 2), 2005);

    const Size view(575, 655);
    // The corner lies half a view left of and below the frame position, then 5 lower: with f at
    // (0, 50) it is (-287.5, -282.5).
    list_ = pageparts::createScrollList(base, view, f - Vec2(view.width / 2, view.height / 2) + Vec2(0, -5));
    for (PhotoMission* mission : photos_->getPhotoMissionList()) addInformToScrollView(mission);
    refresh();
    setBackgroundTouch([this] { closeBtnCallback(); }, frame->getContentSize(), f);
}

// Adds one button to shootButtons_ and one mark to doneMarks_ per call, so the same index means
// the same row in both. markShot relies on this pairing.
void UIPhotoStudioPage::addInformToScrollView(PhotoMission* mission) {
    PhotoMissionData* data = mission->getPhotoMissionData();
    const int id = data->getIndex();
    ui::Layout* row = pageparts::addScrollRow(list_, kRowHeight);
    const Color3B body = pagekit::bodyColour();
    const std::string font = Game::getTxtFontName();
    pagekit::frame(row, "frame_large.png", Vec2(), 0);
    pagekit::frame(row, "img_photostudio.png", Vec2(-210, -19), 2000);
    char title[256];
    std::snprintf(title, sizeof title, "No.%d %s", id, data->getTitle().c_str());
    pageparts::fitWidth(pagekit::text(row, title, font, 18, body, Vec2(-270, 83), 2000, Vec2(0.f, 0.5f)), 510);
    Sprite* plate = pagekit::frame(row, "sweets_list.png", Vec2(5, -17), 2000);
    Label* products = Label::createWithTTF(data->getRequiredProducts(), font, 16, Size(276, 140), TextHAlignment::LEFT,
                                           TextVAlignment::TOP);
    products->setTextColor(Color4B(body.r, body.g, body.b, 255));
    products->setLineHeight(19);
    products->setOverflow(Label::Overflow::SHRINK);
    products->setPosition(plate->getPosition() + Vec2(3, -15));
    row->addChild(products, 2005);

    ui::Button* shoot = pageparts::addButton(row, "btn_shoot_off.png", "btn_shoot_on.png", "", Vec2(215, -55), 2000,
                                             [this, mission] { takePhotoBtnCallback(mission); });
    // The tag carries the mission id, because a row's index in the list need not equal it.
    shoot->setTag(id);
    shootButtons_.push_back(shoot);
    Sprite* done = pagekit::frame(row, "clear_small.png", Vec2(210, 82), 2010);
    done->setTag(id);
    doneMarks_.push_back(done);
    // A mission already shot keeps its button enabled and gets the re-shoot pictures. One not yet
    // shot hides the done mark and is enabled only if the manager allows the shot.
    if (mission->isShoot()) {
        shoot->loadTextureNormal("btn_re_shoot_off.png", ui::TextureResType::PLIST);
        shoot->loadTexturePressed("btn_re_shoot_on.png", ui::TextureResType::PLIST);
    } else {
        done->setVisible(false);
        shoot->setEnabled(photos_->canShoot(id));
    }
}

// Turns the row of a first shot into its re-shoot look without rebuilding the list. For a repeated
// shot the done mark is already visible, so no row changes and just the badge is touched.
void UIPhotoStudioPage::markShot(int missionId) {
    for (size_t i = 0; i < doneMarks_.size(); ++i) {
        if (doneMarks_[i]->getTag() != missionId || doneMarks_[i]->isVisible()) continue;
        shootButtons_[i]->loadTextureNormal("btn_re_shoot_off.png", ui::TextureResType::PLIST);
        shootButtons_[i]->loadTexturePressed("btn_re_shoot_on.png", ui::TextureResType::PLIST);
        doneMarks_[i]->setVisible(true);
        break;
    }
    photobookBadge_->setVisible(true);
}

void UIPhotoStudioPage::refresh() {
    photobookBadge_->setVisible(photos_->hasNewPhoto());
    pointsLabel_->setString(Game::getNumToCommaString(gm_->getPoint(), 3, ","));
}

void UIPhotoStudioPage::closeBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    if (close_) close_();
}

void UIPhotoStudioPage::pointMissionBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    if (pointMissions_) pointMissions_();
}

void UIPhotoStudioPage::photoBookBtnCallback() {
    // The book is added to the page's parent, so a page without one cannot open it. A book already
    // open blocks a second.
    if (photobook_ || !getParent()) return;
    pageparts::playSfx("sfx_btn_normal");
    photobook_ = UIPhotobookPage::create([this] { photobookCloseCallback(); });
    if (!photobook_) return;
    photobook_->setPosition(getPosition());
    // As a sibling five levels above the page, the book covers it but is not removed along with
    // it, which is why leaving the page detaches it.
    getParent()->addChild(photobook_.get(), getLocalZOrder() + 5);
    photobook_->showFromLeft(0.3f);
}

void UIPhotoStudioPage::photobookCloseCallback() {
    if (!photobook_) return;
    photobook_->hideToLeft(true, 0.3f);
    // Clearing the reference lets photoBookBtnCallback open a book again; the refresh then brings
    // the badge in line with the manager's new-photo state.
    photobook_ = nullptr;
    refresh();
}

void UIPhotoStudioPage::takePhotoBtnCallback(PhotoMission* mission) {
    // A second shoot button tapped while the editor is open is ignored. The header and footer
    // changes below are undone by photoTableBackBtnCallback or, if the page leaves first, by
    // onExitTransitionDidStart.
    if (editorRoot_) return;
    pageparts::playSfx("sfx_btn_normal");
    UIManager* ui = Game::getInstance()->getUIManager();
    if (ui) {
        ui->setHeaderVisible(false);
        ui->setFooterAskTxt(localizedOrEmpty("GAME_TXT_PHOTO_TABLE_EXIT_ASK"));
    }
    setupPhotoTableSelectUI(mission);
}

void UIPhotoStudioPage::onExitTransitionDidStart() {
    UIManager* ui = Game::getInstance()->getUIManager();
    if (ui) {
        ui->setFooterAskTxt("");
        // Removed mid-edit (a new day, a scene change): the next scene gets its header back.
        if (editorRoot_) ui->setHeaderVisible(true);
    }
    // The photobook stands beside the studio in the owner; it must not call back a studio gone.
    if (photobook_) photobook_->detachOwner();
    photobook_ = nullptr;
    UICustomPage::onExitTransitionDidStart();
}
