/*
 * Lists the point missions in a scroll view and lets the player go to a task, watch a video for
 * one, or collect rewards. The mission manager holds the progress; the page keeps only widgets,
 * and showRowState sets a row from the mission's current state after each change. Rewards are
 * granted by the callbacks passed to setup, so the receive methods read the points before and
 * after the call and give the difference to showPoints. Visibility doubles as permission: a
 * receive handler does nothing while its button is hidden.
 */
#include "ui/pages/town/UIPointMissionPage.h"

#include <cstdlib>

#include "app/Game.h"
#include "app/LocalizedText.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "model/data/PointMissionData.h"
#include "model/managers/GameManager.h"
#include "model/managers/MissionManager.h"
#include "model/objects/PointMission.h"
#include "ui/core/UIManager.h"
#include "ui/pages/rewards/UIBirdMovieRewardPage.h"

using namespace engine;

namespace {
// A plain cast without a range check; the loops that call it stay between 0 and kMissionCount - 1.
GameConstant::PointMissionIndex missionAt(int index) { return static_cast<GameConstant::PointMissionIndex>(index); }

// Shared by the points total and the floating change label, so the two look alike.
void outlineWhite(Label* label) {
    label->setTextColor(Color4B(255, 255, 255, 255));
    label->enableOutline(Color4B(0, 140, 92, 255), 3);
}
}  // namespace

UIPointMissionPage* UIPointMissionPage::create(const std::function<void()>& close, const ReceiveCallback& receive,
                                               const std::function<void()>& receiveAll) {
    return adoptPage(new UIPointMissionPage(), close, receive, receiveAll);
}

UIPointMissionPage::~UIPointMissionPage() = default;

// The frame's position is the origin for the rest of the layout, and list_ has to exist before the
// rows are added to it.
void UIPointMissionPage::setup(const std::function<void()>& close, const ReceiveCallback& receive,
                               const std::function<void()>& receiveAll) {
    setupBaseNode();
    Game* game = Game::getInstance();
    gm_ = game->getGameManager();
    missions_ = gm_->missionManager;
    ui_ = game->getUIManager();
    close_ = close;
    receiveOne_ = receive;
    receiveAll_ = receiveAll;
    Node* base = getBaseNode();

    Sprite* frame = pagekit::framedWindow(base, "tab_dailymission.png", Vec2(-150, 433), [this] { closeBtnCallback(); });
    const Vec2 f = frame->getPosition();
    Sprite* plate = pagekit::frame(base, "point_base.png", f + Vec2(-140, 360), 2000);
    pointsLabel_ = pagekit::text(base, Game::getNumToCommaString(gm_->getPoint(), 3, ","), "fonts/japanese.ttc", 25,
                                 Color3B(255, 255, 255), plate->getPosition() + Vec2(90, -2), 2005, Vec2(1.f, 0.5f));
    outlineWhite(pointsLabel_);
    receiveAllBtn_ = pageparts::addButton(base, "btn_receive_in_bulk_off.png", "btn_receive_in_bulk_on.png", "",
                                          plate->getPosition() + Vec2(310, 0), 2000,
                                          [this] { receiveAllRewardBtnCallback(); });
    receiveAllBtn_->setVisible(missions_->canReceiveRewardPointMission());
    Label* desc = pagekit::text(base, localizedOrEmpty("GAME_TXT_POINT_MISSION_DESC"), Game::getTxtFontName(), 18,
                                pagekit::bodyColour(), Vec2(f.x, receiveAllBtn_->getPositionY() - 55), 2000);
    desc->setMaxLineWidth(520);

    const Size view(575, 610);
    // Takes half the view, (287.5, 305), off the frame's centre to get from a centre to a lower
    // left corner, then moves the list 30 down.
    list_ = pageparts::createScrollList(base, view, f - Vec2(view.width / 2, view.height / 2) + Vec2(0, -30));
    for (int i = 0; i < kMissionCount; ++i) addInformToScrollView(missionAt(i));

    setBackgroundTouch([this] { closeBtnCallback(); }, frame->getContentSize(), f);
}

// Adds one row and stores its state widgets under the mission's index. An index without a mission
// adds no row and leaves its entries unset, which showRowState and receiveRewardBtnCallback check
// for.
void UIPointMissionPage::addInformToScrollView(GameConstant::PointMissionIndex index) {
    PointMission* mission = missions_->getPointMission(index);
    if (!mission) return;
    PointMissionData* data = mission->getPointMissionData();
    ui::Layout* row = pageparts::addScrollRow(list_, kRowHeight);
    const Color3B body = pagekit::bodyColour();
    const std::string font = Game::getTxtFontName();
    Sprite* plate = pagekit::frame(row, "frame_small_task.png", Vec2(), 0);
    pagekit::frame(row, data->getImageName(), Vec2(-193, -19), 2000);
    Label* text = pagekit::text(row, data->getDescription(), font, 18, body, Vec2(-255, 57), 2000, Vec2(0.f, 0.5f));
    pageparts::fitWidth(text, 510);
    // Anchored at its right edge, so the tag ends 10 inside the plate's right border whatever its
    // own width.
    pagekit::frame(row, "tag_daily.png", Vec2(plate->getContentSize().width * 0.5f - 10, text->getPositionY()), 2000,
                   Vec2(1.f, 0.5f));
    Sprite* get = pagekit::frame(row, "get_point.png", Vec2(-20, -35), 2000);
    pagekit::text(row, localizedFormat("GAME_TXT_UNIT_POINT", {data->getRewardValue()}), font, 18, body,
                  get->getPosition() + Vec2(-90, -10), 2005, Vec2(0.f, 0.5f));
    const int i = static_cast<int>(index);
    // The detail button, the receive button and the cleared mark share one position; showRowState
    // leaves exactly one of them visible.
    detail_[i] = pageparts::addButton(row, data->getButtonOffImageName(), data->getButtonOnImageName(), "",
                                      Vec2(175, -20), 2000, [this, index] { detailBtnCallback(index); });
    receive_[i] = pageparts::addButton(row, "btn_receive_small_off.png", "btn_receive_small_on.png", "",
                                       detail_[i]->getPosition(), 2000, [this, index] { receiveRewardBtnCallback(index); });
    done_[i] = pagekit::frame(row, "clear_small.png", detail_[i]->getPosition(), 2000);
    showRowState(i);
}

// Not completed shows the detail button, completed but not received the receive button, and both
// the cleared mark. The received flag counts only once the mission is completed.
void UIPointMissionPage::showRowState(int i) {
    PointMission* mission = missions_->getPointMission(missionAt(i));
    if (!mission || !detail_[i]) return;
    const bool completed = mission->isCompleted();
    const bool received = mission->hasReceivedReward();
    detail_[i]->setVisible(!completed);
    receive_[i]->setVisible(completed && !received);
    done_[i]->setVisible(completed && received);
}

// Reached from the window's close button and from a touch on the background; without a callback
// only the sound plays.
void UIPointMissionPage::closeBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    if (close_) close_();
}

void UIPointMissionPage::detailBtnCallback(GameConstant::PointMissionIndex index) {
    switch (index) {
        case GameConstant::POINT_MISSION_INDEX_COOK:
            // Set before the jump, so the flag is already in place when the scene changes; the
            // town memo case below follows the same order.
            gm_->isJumpToProduceTab = true;
            if (ui_) ui_->jumpToScene(GameConstant::TOP_MENU_TYPE_KITCHEN);
            break;
        case GameConstant::POINT_MISSION_INDEX_REPAY_DEBT:
            if (ui_) ui_->jumpToScene(GameConstant::TOP_MENU_TYPE_OFFICE);
            break;
        case GameConstant::POINT_MISSION_INDEX_TOWN_MEMO:
            gm_->isJumpToTownMemo = true;
            if (ui_) ui_->jumpToScene(GameConstant::TOP_MENU_TYPE_SHOP);
            break;
        // Every index without a case of its own ends here and opens the video offer on top of this
        // page.
        default:
            // One offer at a time, also under two fingers.
            if (videoPage_) return;
            videoPage_ = UIBirdMovieRewardPage::createPointMission([this] { videoPageCloseBtnCallback(); },
                                                                   [this] { videoRewardCallback(); });
            if (!videoPage_) return;
            videoPage_->setPosition(Game::SCREEN_CENTER);
            addChild(videoPage_, 3020);
            break;
    }
}

void UIPointMissionPage::videoPageCloseBtnCallback() {
    if (!videoPage_) return;
    videoPage_->hideByScale(false, true, 0.3f);
    // Cleared as soon as the hiding starts, so a new offer can be opened and a later callback from
    // the old one stops at the null test.
    videoPage_ = nullptr;
}

// Counts at most one video per offer: the first call clears videoPage_, and a repeated one returns
// before addMissionCount.
void UIPointMissionPage::videoRewardCallback() {
    if (!videoPage_) return;
    missions_->addMissionCount(GameConstant::POINT_MISSION_INDEX_WATCH_VIDEO);
    // The count may not have been taken, or may not reach the target yet: show what it did.
    showRowState(GameConstant::POINT_MISSION_INDEX_WATCH_VIDEO);
    receiveAllBtn_->setVisible(missions_->canReceiveRewardPointMission());
    videoPage_->hide(true);
    videoPage_ = nullptr;
}

void UIPointMissionPage::receiveRewardBtnCallback(GameConstant::PointMissionIndex index) {
    const int i = static_cast<int>(index);
    // The visibility test stops a second tap: once the reward is taken, showRowState has hidden
    // the button and the owner's callback is not called again.
    if (i < 0 || i >= kMissionCount || !receive_[i] || !receive_[i]->isVisible()) return;
    pageparts::playSfx("sfx_btn_receive");
    // Read before the owner's callback, which is what changes the points: 1200 before and 1250
    // after make showPoints float +50.
    const int before = gm_->getPoint();
    if (receiveOne_) receiveOne_(index);
    showRowState(i);
    // This may have been the last open reward, in which case the bulk button has to go too.
    receiveAllBtn_->setVisible(missions_->canReceiveRewardPointMission());
    showPoints(gm_->getPoint() - before);
}

void UIPointMissionPage::receiveAllRewardBtnCallback() {
    if (!receiveAllBtn_->isVisible()) return;
    pageparts::playSfx("sfx_btn_receive");
    const int before = gm_->getPoint();
    if (receiveAll_) receiveAll_();
    // One bulk receive can change several missions, so every row is read again.
    for (int i = 0; i < kMissionCount; ++i) showRowState(i);
    receiveAllBtn_->setVisible(missions_->canReceiveRewardPointMission());
    showPoints(gm_->getPoint() - before);
}

// Sets the total from the manager, not by adding the change, so the label cannot drift from the
// real value. The change itself appears on a short-lived label below it.
void UIPointMissionPage::showPoints(int change) {
    pointsLabel_->setString(Game::getNumToCommaString(gm_->getPoint(), 3, ","));
    // The sign is written separately because the number is passed as unsigned: -1500 becomes "-"
    // and 1500. llabs widens to long long first, so even the smallest int has a valid absolute
    // value. A change of 0 shows as +0.
    const std::string text = std::string(change < 0 ? "-" : "+") +
                             Game::getNumToCommaString(static_cast<unsigned long long>(std::llabs(change)), 3, ",");
    Label* label = pagekit::text(pointsLabel_->getParent(), text, "fonts/japanese.ttc", 25, Color3B(255, 255, 255),
                                 Vec2(), pointsLabel_->getLocalZOrder() + 5, Vec2(1.f, 0.5f));
    outlineWhite(label);
    label->setTag(kPointChangeTag);
    const Vec2 p = pointsLabel_->getPosition();
    // A gain starts 50 below the total and rises to 30 below; a loss or no change starts at 30 and
    // sinks to 50.
    const bool rising = change >= 1;
    label->setPosition(p + Vec2(0, rising ? -50 : -30));
    label->runAction(
        Sequence::create(MoveTo::create(0.5f, p + Vec2(0, rising ? -30 : -50)), RemoveSelf::create()));
    // Runs alongside the move: 0.3 s of waiting and 0.2 s of fading end with its 0.5 s, so the
    // label is transparent when RemoveSelf takes it away.
    label->runAction(Sequence::create(DelayTime::create(0.3f), FadeOut::create(0.2f)));
}
