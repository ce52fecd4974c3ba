// The photo table editor of the photo studio: the full-screen step in which the player dresses
// a table for one mission, buys items with points and takes the photo.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/Game.h"
#include "app/LocalizedText.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "model/data/PhotoItemData.h"
#include "model/data/PhotoItemTypeData.h"
#include "model/data/PhotoMissionData.h"
#include "model/managers/GameManager.h"
#include "model/managers/PhotoMissionManager.h"
#include "model/objects/PhotoItem.h"
#include "model/objects/PhotoMission.h"
#include "platform/CommonFunction.h"
#include "ui/core/UIDialogNode.h"
#include "ui/core/UIManager.h"
#include "ui/pages/town/UIPhotoStudioPage.h"
#include "ui/widgets/PhotoTableImage.h"
#include "widgets/SmartButton.h"

using namespace engine;

namespace {
// Side of one square thumbnail cell in an item row; the row's width, scrolling and button
// positions are derived from it.
const float kCell = 170.f;
// Tag of the hint's hop, by which a running hop is found and stopped before a new one starts.
const int kHintAction = 31;
// Turns a loop index into a type without a range check, so callers must pass 0 to kTypeCount - 1;
// editType_ at -1 must be ruled out first.
GameConstant::PhotoItemType typeAt(int t) { return static_cast<GameConstant::PhotoItemType>(t); }
const Color3B kGrey(128, 128, 128);

// Makes a fully transparent button stretched by sx and sy. It gets no tap handler, so it serves as
// a touch area and not as a control. The qualified call picks Node's scaling with separate factors
// for each axis.
ui::Button* fileButton(Node* parent, const Vec2& pos, int z, const Vec2& anchor, float sx, float sy) {
    ui::Button* b = ui::Button::create("Game/bg/bg_black.png", "Game/bg/bg_black.png", "Game/bg/bg_black.png");
    b->setAnchorPoint(anchor);
    b->setPosition(pos);
    b->Node::setScale(sx, sy);
    b->setCascadeOpacityEnabled(true);
    b->setOpacity(0);
    parent->addChild(b, z);
    return b;
}
}  // namespace

// Gives a sprite without a parent; the caller scales, places and adds it. Two dishes of mission 6,
// image indices 11 and 12, are drawn from a back and a front frame, the others from a single one.
Sprite* UIPhotoStudioPage::itemImage(int missionId, PhotoItem* item) {
    PhotoItemData* data = item->getPhotoItemData();
    const int type = data->getPhotoItemType();
    const bool twoPart = missionId == 6 && type == GameConstant::PHOTO_ITEM_TYPE_DISHES &&
                         (data->getImageIndex() == 11 || data->getImageIndex() == 12);
    std::string name = PhotoTableImage::itemFrameName(missionId, type, data->getImageIndex(), false);
    // The suffix goes before the last four characters, so the frame name must end in an extension
    // such as .png: "dish.png" becomes "dish_back.png".
    if (twoPart) name.insert(name.size() - 4, "_back");
    Sprite* image = Sprite::createWithSpriteFrameName(name);
    if (twoPart) {
        std::string front = PhotoTableImage::itemFrameName(missionId, type, data->getImageIndex(), false);
        front.insert(front.size() - 4, "_front");
        const Size s = image->getContentSize();
        // The front is a child centred on the back, so scaling or moving the returned sprite keeps
        // both parts aligned.
        pagekit::frame(image, front, Vec2(s.width / 2, s.height / 2), 2000);
    }
    return image;
}

// Puts the item picture, the price of an unowned item and a hidden selection mark on a thumbnail.
// It is used both when a row is built and after a purchase, when the thumbnail must first be
// emptied of its old contents.
void UIPhotoStudioPage::fillThumbnail(ui::Button* thumb, int missionId, PhotoItem* item, int type, int j) {
    const Size ts = thumb->getContentSize();
    Sprite* image = itemImage(missionId, item);
    const float w = image->getContentSize().width;
    // Leaves 20 free on either side: a thumbnail 160 wide and an image 240 wide give 120 / 240 =
    // 0.5. A zero width keeps the scale at 1 and avoids the division.
    float scale = w > 0 ? (ts.width - 40) / w : 1.f;
    Vec2 pos(ts.width / 2, ts.height / 2);
    if (!item->isOwned()) {
        const float h = image->getContentSize().height;
        // An unowned item is shrunk further and raised by 16 to make room for the price below. An
        // image 160 high takes the factor 128 / 160 = 0.8, so a scale of 0.5 becomes 0.4.
        if (h > 0) scale *= (h - 32) / h;
        pos.y += 16;
        Label* price = pagekit::text(thumb, std::to_string(item->getPhotoItemData()->getPrice()) + " pt",
                                     "fonts/japanese.ttc", 20, Color3B(255, 255, 255), Vec2(ts.width * 0.5f, 16), 2000);
        (void)price;
    }
    image->setScale(scale);
    image->setPosition(pos);
    thumb->addChild(image, 2000);
    Sprite* mark = pagekit::frame(thumb, "thumbnail_select.png", pos, 2010);
    mark->setVisible(false);
    // While a row is built, j equals the vector's size and the mark is appended. On a refill the
    // slot already exists and must be overwritten, since the mark it points to was removed with
    // the old contents.
    if (j < static_cast<int>(selectionMarks_[type].size())) {
        selectionMarks_[type][j] = mark;
    } else {
        selectionMarks_[type].push_back(mark);
    }
}

// Builds the whole editor under one node, so removing that node removes everything except the buy
// dialog. Positions are relative to the screen centre, hence the subtractions of centre.y. The
// table has to be placed before the tabs and the flip and zoom buttons, which take their positions
// from it.
void UIPhotoStudioPage::setupPhotoTableSelectUI(PhotoMission* mission) {
    if (editorRoot_ || !mission) return;
    const int m = mission->getPhotoMissionData()->getIndex();
    const Size screen = Game::SCREEN_SIZE;
    const Vec2 centre = Game::SCREEN_CENTER;
    const bool tablet = CommonFunction::getInstance()->isTablet();
    UIManager* ui = Game::getInstance()->getUIManager();
    // Without a UI manager the footer height falls back to 240 above the safe bottom;
    // buildItemPanel uses the same rule, and the two must agree for the OK button and the panel to
    // line up.
    const float footer = ui ? static_cast<float>(ui->getFooterHeight()) : Game::SCREEN_SAFE_BOTTOM + 240;

    editorRoot_ = Node::create();
    rootNode->addChild(editorRoot_, 3005);
    Node* root = editorRoot_;
    // A transparent area a fifth larger than the screen factors lies above the background and
    // below the editor's controls.
    fileButton(root, Vec2(), 5, Vec2(0.5f, 0.5f), 1.2f * screen.width, 1.2f * screen.height);
    Sprite* bg = pagekit::frame(root, "cm_bg.png", Vec2(), 0);
    const Size bgs = bg->getContentSize();
    // Tablets fit the background to the screen width, other devices to its height. A frame of zero
    // size is left unscaled.
    if (bgs.height > 0 && bgs.width > 0) bg->setScale(tablet ? screen.width / bgs.width : screen.height / bgs.height);
    // The last term lowers the header by the unsafe strip at the top. With a screen 1280 high, its
    // centre at 640 and a safe top of 1240, the lower edge lies at 640 - 69 - 40 = 531.
    Sprite* header = pagekit::frame(root, "header_table_edit.png",
                                    Vec2(0, centre.y - 69 - (screen.height - Game::SCREEN_SAFE_TOP)), 2000,
                                    Vec2(0.5f, 0.f));
    if (tablet && bgs.width > 0) header->setScaleX(screen.width / bgs.width);
    SmartButton* back = pagekit::button(root, "btn_head_back_off.png", "btn_head_back_on.png", "",
                                        header->getPosition() + Vec2(-245, 35), 2000,
                                        [this] { photoTableBackBtnCallback(true); });
    backBtn_ = back;
    Sprite* plate = pagekit::frame(root, "point_base.png", back->getPosition() + Vec2(440, 0), 2000);
    editorPoints_ = pagekit::text(root, Game::getNumToCommaString(gm_->getPoint(), 3, ","), "fonts/japanese.ttc", 25,
                                  Color3B(255, 255, 255), plate->getPosition() + Vec2(105, -2), 2005, Vec2(1.f, 0.5f));
    editorPoints_->enableOutline(Color4B(0, 140, 92, 255), 3);

    table_ = PhotoTableImage::create(m);
    table_->setPosition(Vec2(0, 280));
    root->addChild(table_, 2005);

    char off[48], on[48], disabled[48];
    for (int i = 0; i < kTypeCount; ++i) {
        const bool has = mission->hasPhotoItemType(typeAt(i));
        std::snprintf(off, sizeof off, "btn_table_category_%02d_off.png", i + 1);
        std::snprintf(on, sizeof on, "btn_table_category_%02d_on.png", i + 1);
        // The tab of the open type is put in the disabled state, so for a usable type the disabled
        // picture is the highlighted one. A type the mission lacks shows the normal picture,
        // greyed below.
        std::snprintf(disabled, sizeof disabled, "btn_table_category_%02d_%s.png", i + 1, has ? "on" : "off");
        const Vec2 pos = table_->getPosition() + Vec2(190.f * (i % 3) - 190.f, -60.f * (i / 3) - 270.f);
        const GameConstant::PhotoItemType type = typeAt(i);
        ui::Button* tab = pageparts::addButton(root, off, on, disabled, pos, 2000,
                                               [this, type] { photoTableItemTypeBtnCallback(type); });
        const Size s = tab->getContentSize();
        // This highlighted overlay has two uses: with the panel open it marks the type being
        // edited, with the panel closed it marks the types that have an item.
        tabMarks_[i] = pagekit::frame(tab, on, Vec2(s.width / 2, s.height / 2), 2005);
        tabMarks_[i]->setVisible(false);
        if (!has) {
            tab->setEnabled(false);
            // Touch being off is also the lasting sign of an unusable type. The loops that open
            // and close the panel test it and skip such tabs, while setEnabled changes as the
            // player moves between types.
            tab->setTouchEnabled(false);
            tab->setColor(kGrey);
            for (Sprite* r : {tab->getRendererNormal(), tab->getRendererClicked(), tab->getRendererDisabled()})
                if (r) r->setColor(kGrey);
        }
        tabs_[i] = tab;
    }

    okBtn_ = pageparts::addButton(root, "btn_ok_off.png", "btn_ok_on.png", "",
                                  Vec2(0, Game::SCREEN_SAFE_BOTTOM - centre.y + footer + 60), 2000,
                                  [this] { photoTableConfirmBtnCallback(); });
    // The grey cover is more than decoration: while it is visible, photoTableConfirmBtnCallback
    // refuses the shot. It starts visible, and closing the item panel is what re-evaluates it.
    okCover_ = pagekit::frame(root, "btn_ok_off.png", okBtn_->getPosition(), 2005);
    okCover_->setColor(kGrey);
    selectHint_ = pagekit::frame(root, "please_select_tabledeco.png", okBtn_->getPosition() + Vec2(0, 90), 2005);
    // The tag stores the resting height in whole units, so that an interrupted hop can be put back
    // there.
    selectHint_->setTag(static_cast<int>(selectHint_->getPositionY()));

    // Both flip buttons share one spot, and both zoom buttons the spot 65 below.
    // showFlipZoomButtons shows at most one of each pair.
    const Vec2 flipAt = table_->getPosition() + Vec2(-245, 170);
    unflipBtn_ = pageparts::addButton(root, "btn_roll_r_off.png", "btn_roll_r_on.png", "", flipAt, 2000,
                                      [this] { photoTableItemChangeFlipBtnCallback(false); });
    flipBtn_ = pageparts::addButton(root, "btn_roll_l_off.png", "btn_roll_l_on.png", "", flipAt, 2000,
                                    [this] { photoTableItemChangeFlipBtnCallback(true); });
    zoomBtn_ = pageparts::addButton(root, "btn_scale_wide_off.png", "btn_scale_wide_on.png", "", flipAt + Vec2(0, -65),
                                    2000, [this] { photoTableItemChangeZoomBtnCallback(true); });
    unzoomBtn_ = pageparts::addButton(root, "btn_scale_small_off.png", "btn_scale_small_on.png", "",
                                      flipAt + Vec2(0, -65), 2000, [this] { photoTableItemChangeZoomBtnCallback(false); });
    for (ui::Button* b : {unflipBtn_, flipBtn_, zoomBtn_, unzoomBtn_}) b->setVisible(false);

    buildItemPanel(mission);
}

// Builds the sliding panel in its closed state, hidden below its resting place. The holder fixes
// the resting place at the footer's top edge, so the panel itself just moves between y 0 when open
// and minus its height when closed.
void UIPhotoStudioPage::buildItemPanel(PhotoMission* mission) {
    const Size screen = Game::SCREEN_SIZE;
    UIManager* ui = Game::getInstance()->getUIManager();
    const float footer = ui ? static_cast<float>(ui->getFooterHeight()) : Game::SCREEN_SAFE_BOTTOM + 240;
    Node* holder = Node::create();
    holder->setPosition(Vec2(0, footer - Game::SCREEN_CENTER.y));
    editorRoot_->addChild(holder, 2010);
    panel_ = Node::create();
    panel_->setVisible(false);
    holder->addChild(panel_, 2000);

    Sprite* bar = pagekit::frame(panel_, "footer_table_edit.png", Vec2(), 2000, Vec2(0.5f, 0.f));
    const Size fs = bar->getContentSize();
    if (screen.width > fs.width && fs.width > 0) bar->setScaleX(screen.width / fs.width);
    panelClose_ = pageparts::addButton(panel_, "btn_close_footer_off.png", "btn_close_footer_on.png", "",
                                       Vec2(270, fs.height), 2000, [this] { photoTableItemTypeCloseBtnCallback(); });
    // Anchored at its bottom centre, the close button stands on the bar's upper edge and adds its
    // own height to the panel's.
    panelClose_->setAnchorPoint(Vec2(0.5f, 0.f));
    const int h = static_cast<int>(fs.height + panelClose_->getContentSize().height);
    // The tag keeps the full height for the closing slide and for buildItemRow, so it must be set
    // before the rows are built. A bar of 200 and a close button of 60 give 260, and the panel
    // starts at y -260.
    panel_->setTag(h);
    panel_->setPosition(Vec2(0, static_cast<float>(-h)));
    fileButton(panel_, Vec2(), 0, Vec2(0.5f, 0.f), screen.width, fs.height);
    // The blocker lies above the rows and the close button and covers the full panel height. Its
    // visibility also tells the handlers that a slide is in progress.
    panelBlocker_ = fileButton(panel_, Vec2(), 2100, Vec2(0.5f, 0.f), screen.width, static_cast<float>(h));
    panelBlocker_->setVisible(false);
    for (int t = 0; t < kTypeCount; ++t) buildItemRow(mission, t);
}

// Makes the hidden horizontal row of one type. Type t has its own entry in itemRows_ even when the
// mission has no items for it; the row is then empty and does not scroll.
void UIPhotoStudioPage::buildItemRow(PhotoMission* mission, int t) {
    const Size screen = Game::SCREEN_SIZE;
    const int m = mission->getPhotoMissionData()->getIndex();
    const std::vector<PhotoItem*> items = mission->getPhotoItemList(typeAt(t));
    const int c = static_cast<int>(items.size());
    // Taking the close button off the tagged height gives back the bar's height, within which the
    // row is centred vertically.
    const float fh = panel_->getTag() - panelClose_->getContentSize().height;
    ui::ScrollView* row = ui::ScrollView::create();
    row->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    row->setAnchorPoint(Vec2());
    row->setContentSize(Size(screen.width, kCell));
    row->setInnerContainerSize(Size(kCell * c, kCell));
    Vec2 pos(-screen.width / 2, (fh - kCell) / 2);
    row->setBounceEnabled(true);
    row->setScrollBarEnabled(true);
    row->setScrollBarWidth(10);
    row->setScrollBarPositionFromCorner(Vec2(0, 5));
    row->setScrollBarColor(Color3B(232, 160, 35));
    row->setScrollBarOpacity(255);
    // On a screen 640 wide, three items need 510, so the row stays fixed and moves 65 right to be
    // centred. Four need 680, so it starts at the left edge and scrolls.
    const bool scrolls = kCell * c > screen.width;
    row->setTouchEnabled(scrolls);
    if (!scrolls) pos.x += (screen.width - kCell * c) / 2;
    row->setPosition(pos);
    row->setVisible(false);
    panel_->addChild(row, 2005);
    itemRows_[t] = row;

    for (int j = 0; j < c; ++j) {
        PhotoItem* item = items[j];
        const char* image = item->isOwned() ? "thumbnail.png" : "thumbnail_point.png";
        // Cell centres lie at 85, 255, 425 and so on. The handler captures j, which must remain
        // the item's index in both thumbnails_ and selectionMarks_ for as long as the editor is
        // open.
        SmartButton* thumb = pagekit::button(row, image, image, image, Vec2(kCell * (j + 0.5f), kCell / 2), 0,
                                             [this, m, item, j] { photoTableItemSelectBtnCallback(m, item, j, true); });
        thumbnails_[t].push_back(thumb);
        fillThumbnail(thumb, m, item, t, j);
    }
}

// Opens the panel on a type or, if it is already open, switches the row without a slide. A tap
// during a slide in either direction plays the sound but changes nothing else.
void UIPhotoStudioPage::photoTableItemTypeBtnCallback(GameConstant::PhotoItemType type) {
    if (!editorRoot_) return;
    pageparts::playSfx("sfx_btn_normal");
    if (panel_->isVisible()) {
        if (panelBlocker_->isVisible()) return;
    } else {
        panel_->setVisible(true);
        panel_->runAction(EaseExponentialOut::create(MoveTo::create(0.3f, Vec2())));
        panelBlocker_->setVisible(true);
        // The blocker hides itself after the same 0.3 seconds the slide takes. If one duration
        // changes, the other must follow, or taps are accepted too early or too late.
        panelBlocker_->runAction(Sequence::create(DelayTime::create(0.3f), Hide::create()));
    }
    selectHint_->setVisible(false);
    for (int i = 0; i < kTypeCount; ++i) {
        if (!tabs_[i]->isTouchEnabled()) continue;
        // Disabling the open type's tab keeps it from being tapped again and shows its highlighted
        // disabled picture; the other usable tabs are enabled again.
        tabs_[i]->setEnabled(i != type);
        tabMarks_[i]->setVisible(i == type);
        itemRows_[i]->setVisible(i == type);
    }
    editType_ = type;
    showFlipZoomButtons();
}

// Offers the change opposite to the item's present state: a flipped type shows unflipBtn_, an
// unflipped one flipBtn_. It needs editType_ to be set. Without type data both flags are false and
// all four buttons are hidden.
void UIPhotoStudioPage::showFlipZoomButtons() {
    PhotoItemTypeData* data = photos_->getPhotoItemTypeData(typeAt(editType_));
    PhotoItemDesignInform* inform = table_->getPhotoItemDesignInform(typeAt(editType_));
    const bool flip = data && data->canFlip();
    const bool zoom = data && data->canZoom();
    unflipBtn_->setVisible(flip && inform->isFlip());
    flipBtn_->setVisible(flip && !inform->isFlip());
    zoomBtn_->setVisible(zoom && !inform->isZoom());
    unzoomBtn_->setVisible(zoom && inform->isZoom());
}

void UIPhotoStudioPage::photoTableItemTypeCloseBtnCallback() {
    // Ignored during a slide, so opening and closing never run against each other, and ignored
    // when the panel is already closed.
    if (!editorRoot_ || panelBlocker_->isVisible() || !panel_->isVisible()) return;
    pageparts::playSfx("sfx_btn_normal");
    const float h = static_cast<float>(panel_->getTag());
    // Hide runs after the move, so the panel counts as visible until the slide ends; together with
    // the blocker this makes the type tabs ignore taps meanwhile.
    panel_->runAction(Sequence::create(EaseExponentialOut::create(MoveTo::create(0.3f, Vec2(0, -h))), Hide::create()));
    panelBlocker_->setVisible(true);
    panelBlocker_->runAction(Sequence::create(DelayTime::create(0.3f), Hide::create()));
    for (int i = 0; i < kTypeCount; ++i) {
        if (!tabs_[i]->isTouchEnabled()) continue;
        tabs_[i]->setEnabled(true);
        // With no type open, the mark changes its meaning from the type being edited to a type
        // with an item on the table.
        tabMarks_[i]->setVisible(table_->getPhotoItemDesignInform(typeAt(i))->getPhotoItemData() != nullptr);
    }
    for (ui::Button* b : {unflipBtn_, flipBtn_, zoomBtn_, unzoomBtn_}) b->setVisible(false);
    // Selections made while the panel is open do not touch the OK cover, so this is the point
    // where adding or removing a required item allows or bars the shot.
    const bool cannot = !table_->isSelectedAllRequiredItemType();
    okCover_->setVisible(cannot);
    selectHint_->setVisible(cannot);
}

// An unowned item leads to the purchase question and leaves the selection alone. An owned one is
// toggled, with at most one item marked per type.
void UIPhotoStudioPage::photoTableItemSelectBtnCallback(int missionId, PhotoItem* item, int j, bool withSound) {
    if (!editorRoot_ || !item) return;
    if (withSound) pageparts::playSfx("sfx_btn_normal");
    if (!item->isOwned()) {
        // One purchase question at a time, also under two fingers.
        if (buyDialog_) return;
        PhotoItemData* data = item->getPhotoItemData();
        buyDialog_ = UIDialogNode::createDialog();
        if (!buyDialog_) return;
        buyDialog_->setPosition(Game::SCREEN_CENTER + Vec2(0, 40));
        // The dialog is a child of the page and not of editorRoot_, so it does not vanish with the
        // editor; photoTableBackBtnCallback hides it separately.
        addChild(buyDialog_, 3025);
        Node* content = Node::create();
        content->setPosition(buyDialog_->getContentTxtLabel()->getPosition() + Vec2(0, -50));
        buyDialog_->addContentNode(content, 2010);
        pagekit::button(content, "btn_close_circle_off.png", "btn_close_circle_on.png", "", Vec2(225, 160), 2000,
                        [this] { dialogCancelBtnCallback(); });
        const Color3B body = pagekit::bodyColour();
        pagekit::text(content, localizedOrEmpty("GAME_TXT_SHOP_BUY_ASK_POINT"), Game::getTxtFontName(), 22, body,
                      Vec2(0, 140), 2000);
        Sprite* itemPlate = pagekit::frame(content, "list_frame_small.png", Vec2(0, 40), 2000);
        buyBtn_ = pageparts::addButton(content, "btn_buy_sml_off.png", "btn_buy_sml_on.png", "", Vec2(0, -100), 2000,
                                       [this, missionId, item, j] { dialogPhotoItemBuyBtnCallback(missionId, item, j); });
        // A balance equal to the price is enough: 100 points enable the purchase of an item
        // costing 100.
        buyBtn_->setEnabled(gm_->getPoint() >= data->getPrice());
        const Vec2 c(itemPlate->getContentSize().width / 2, itemPlate->getContentSize().height / 2);
        Sprite* image = itemImage(missionId, item);
        // Brings the picture to a width of 120, so one 240 wide is halved; a zero width is left
        // unscaled.
        if (image->getContentSize().width > 0) image->setScale(120 / image->getContentSize().width);
        image->setPosition(c + Vec2(-140, 0));
        itemPlate->addChild(image, 2000);
        pageparts::fitWidth(pagekit::text(itemPlate, data->getName(), Game::getTxtFontName(), 23, body,
                                          c + Vec2(-60, 62), 2000, Vec2(0.f, 0.5f)),
                            255);
        Sprite* cost = pagekit::frame(itemPlate, "point_base_cost.png", c + Vec2(120, -40), 2000);
        Label* price = pagekit::text(itemPlate, Game::getNumToCommaString(data->getPrice(), 3, ","), "fonts/japanese.ttc",
                                     23, Color3B(255, 255, 255), cost->getPosition() + Vec2(60, -10), 2005,
                                     Vec2(1.f, 0.5f));
        price->enableOutline(Color4B(42, 154, 101, 255), 3);
        buyDialog_->showByScale(false, 0.3f);
        return;
    }
    const int t = item->getPhotoItemData()->getPhotoItemType();
    std::vector<Sprite*>& marks = selectionMarks_[t];
    // Tapping item 2 while item 0 is marked hides mark 0, shows mark 2 and hands the new data to
    // the table. Tapping item 2 again hides its mark and removes the type's item.
    for (int k = 0; k < static_cast<int>(marks.size()); ++k) {
        if (k != j) {
            marks[k]->setVisible(false);
            continue;
        }
        if (marks[k]->isVisible()) {
            marks[k]->setVisible(false);
            table_->removePhotoItemData(typeAt(t));
        } else {
            marks[k]->setVisible(true);
            table_->setPhotoItemData(item->getPhotoItemData());
        }
    }
}

void UIPhotoStudioPage::photoTableItemChangeFlipBtnCallback(bool flip) {
    pageparts::playSfx("sfx_btn_normal");
    // A type is needed before anything can be flipped: editType_ is -1 until the first tab is
    // opened.
    if (!editorRoot_ || editType_ < 0) return;
    PhotoItemTypeData* data = photos_->getPhotoItemTypeData(typeAt(editType_));
    if (!data || !data->canFlip()) return;
    table_->setFlipItem(typeAt(editType_), flip);
    // After flipping, the button that undoes it takes the place of the one just tapped.
    unflipBtn_->setVisible(flip);
    flipBtn_->setVisible(!flip);
}

void UIPhotoStudioPage::photoTableItemChangeZoomBtnCallback(bool zoom) {
    pageparts::playSfx("sfx_btn_normal");
    if (!editorRoot_ || editType_ < 0) return;
    PhotoItemTypeData* data = photos_->getPhotoItemTypeData(typeAt(editType_));
    if (!data || !data->canZoom()) return;
    table_->setZoomItem(typeAt(editType_), zoom);
    // The pair works the other way round in name order: zoomBtn_ is offered while the item is not
    // zoomed, unzoomBtn_ while it is.
    zoomBtn_->setVisible(!zoom);
    unzoomBtn_->setVisible(zoom);
}

void UIPhotoStudioPage::dialogCancelBtnCallback() {
    if (!buyDialog_) return;
    pageparts::playSfx("sfx_btn_normal");
    buyDialog_->hideByScale(false, true, 0.3f);
    // Cleared at once rather than after the closing animation, so a second tap on cancel does
    // nothing and another item can be asked about.
    buyDialog_ = nullptr;
    buyBtn_ = nullptr;
}

// Leaves the purchase itself to the owner's callback and learns the outcome from item->isOwned().
// On success it redraws the thumbnail, updates the balance and puts the item on the table.
void UIPhotoStudioPage::dialogPhotoItemBuyBtnCallback(int missionId, PhotoItem* item, int j) {
    if (!buyDialog_) return;
    pageparts::playSfx("sfx_btn_buy");
    buyDialog_->hide(true);
    // The pointers are cleared before the owner is called, so a second tap on the buy button
    // returns at the first check and cannot buy twice.
    buyDialog_ = nullptr;
    buyBtn_ = nullptr;
    PhotoItemData* data = item->getPhotoItemData();
    // Read before the callback so that the label shows what was really charged: 500 before and 380
    // after give -120.
    const int before = gm_->getPoint();
    if (buyItem_) buyItem_(data->getPhotoItemType(), data->getIndex());
    // A refused purchase leaves the thumbnail, the table and the balance as they were.
    if (!item->isOwned() || !editorRoot_) return;
    const int t = data->getPhotoItemType();
    ui::Button* thumb = pagekit::at(thumbnails_[t], j);
    if (!thumb) return;
    // The button draws through its own renderer children; only what was put on it goes.
    std::vector<Node*> added;
    // Nodes are collected first and removed in a second loop, because removing a child changes the
    // list being walked.
    for (Node* c : thumb->getChildren())
        if (c != thumb->getRendererNormal() && c != thumb->getRendererClicked() && c != thumb->getRendererDisabled())
            added.push_back(c);
    for (Node* c : added) c->removeFromParent();
    thumb->loadTextures("thumbnail.png", "thumbnail.png", "thumbnail.png", ui::TextureResType::PLIST);
    // The item is owned by now, so it is drawn larger, centred and without a price, and its fresh
    // hidden mark replaces the old pointer in slot j.
    fillThumbnail(thumb, missionId, item, t, j);
    editorPoints_->setString(Game::getNumToCommaString(gm_->getPoint(), 3, ","));
    showPointChange(gm_->getPoint() - before);
    // The new mark is hidden, so the toggle selects the item and places it on the table. The sound
    // is left out because the purchase has already played one.
    photoTableItemSelectBtnCallback(missionId, item, j, false);
}

void UIPhotoStudioPage::showPointChange(int change) {
    const std::string text = std::string(change < 0 ? "-" : "+") +
                             Game::getNumToCommaString(static_cast<unsigned long long>(std::llabs(change)), 3, ",");
    Label* label = pagekit::text(editorPoints_->getParent(), text, "fonts/japanese.ttc", 25, Color3B(255, 255, 255),
                                 Vec2(), editorPoints_->getLocalZOrder() + 5, Vec2(1.f, 0.5f));
    label->enableOutline(Color4B(0, 140, 92, 255), 3);
    label->setTag(kPointChangeTag);
    const Vec2 p = editorPoints_->getPosition();
    // Points taken sink from 30 to 50 below the balance; points given rise.
    const bool sinking = change <= 0;
    label->setPosition(p + Vec2(0, sinking ? -30 : -50));
    label->runAction(Sequence::create(MoveTo::create(0.5f, p + Vec2(0, sinking ? -50 : -30)), RemoveSelf::create()));
    // Runs alongside the move: 0.3 seconds of waiting and 0.2 of fading end together with the 0.5
    // second slide, after which the label removes itself.
    label->runAction(Sequence::create(DelayTime::create(0.3f), FadeOut::create(0.2f)));
}

// With the cover visible a tap makes the hint hop and nothing is shot. Otherwise the photo goes to
// the owner, the mission's row is marked and the editor closes.
void UIPhotoStudioPage::photoTableConfirmBtnCallback() {
    if (!editorRoot_) return;
    if (okCover_->isVisible()) {
        pageparts::playSfx("sfx_btn_normal");
        selectHint_->stopActionByTag(kHintAction);
        // A hop stopped halfway leaves the hint too high. Without this reset, quick taps would
        // push it further up each time, since the moves are relative.
        selectHint_->setPositionY(static_cast<float>(selectHint_->getTag()));
        Action* hop = Sequence::create(MoveBy::create(0.1f, Vec2(0, 15)), MoveBy::create(0.2f, Vec2(0, -15)));
        hop->setTag(kHintAction);
        selectHint_->runAction(hop);
        return;
    }
    pageparts::playSfx("sfx_btn_shot");
    const int m = table_->getPhotoMissionIndex();
    std::vector<PhotoItemDesignInform*> informs;
    // One entry per type in type order, so an entry's position equals its type; a type without a
    // chosen item still has its entry.
    for (int t = 0; t < kTypeCount; ++t) informs.push_back(table_->getPhotoItemDesignInform(typeAt(t)));
    if (shoot_) shoot_(m, informs);
    markShot(m);
    // Comes last because it clears table_ and the other editor pointers; its refresh also sets the
    // photobook badge from the manager's state after the shot.
    photoTableBackBtnCallback(false);
}

// Shared exit of the back button and of a finished shot; the latter passes false, as the shutter
// sound has already played. A second call finds editorRoot_ null and does nothing.
void UIPhotoStudioPage::photoTableBackBtnCallback(bool withSound) {
    if (!editorRoot_) return;
    if (withSound) pageparts::playSfx("sfx_btn_normal");
    UIManager* ui = Game::getInstance()->getUIManager();
    if (ui) {
        ui->setHeaderVisible(true);
        ui->setFooterAskTxt("");
    }
    if (buyDialog_) buyDialog_->hide(true);
    buyDialog_ = nullptr;
    buyBtn_ = nullptr;
    // The back and OK buttons live in the editor: it goes at the end of the frame.
    editorRoot_->setVisible(false);
    editorRoot_->runAction(Sequence::create(DelayTime::create(0), RemoveSelf::create()));
    // The removal has to be queued first, as it goes through editorRoot_. From here on the page
    // counts as having no editor, although the hidden nodes still exist for a moment.
    forgetEditor();
    refresh();
}

// These raw pointers lead into the node tree being removed and would dangle if kept. Clearing
// editorRoot_ also lets a new editor open, and the getters for single nodes return null again.
void UIPhotoStudioPage::forgetEditor() {
    editorRoot_ = nullptr;
    panel_ = nullptr;
    editorPoints_ = nullptr;
    table_ = nullptr;
    okCover_ = nullptr;
    selectHint_ = nullptr;
    panelBlocker_ = nullptr;
    panelClose_ = nullptr;
    unflipBtn_ = flipBtn_ = zoomBtn_ = unzoomBtn_ = nullptr;
    okBtn_ = nullptr;
    backBtn_ = nullptr;
    for (int t = 0; t < kTypeCount; ++t) {
        tabs_[t] = nullptr;
        tabMarks_[t] = nullptr;
        itemRows_[t] = nullptr;
        // The lists must be empty before the next editor is built, because buildItemRow appends to
        // them and expects index 0 to be the first item of the new mission.
        thumbnails_[t].clear();
        selectionMarks_[t].clear();
    }
    // Back to no open type, so the flip and zoom handlers ignore calls until a tab is chosen.
    editType_ = -1;
}
