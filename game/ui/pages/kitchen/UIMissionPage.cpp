/*
 * Shows the missions as a scrolling list with two filter ticks, and lets the player claim rewards
 * or open the products that serve a mission. The filter state lives in the mission manager: a tick
 * writes it there and refresh() reads it back to rebuild the rows. Three vectors run parallel to
 * the rows, so one index gives a row's mission, receive button and recipe button. Claims are
 * passed to the owner's callbacks, while a product made in the page opened from a row comes back
 * through produceProductCreateCallback(), which updates the existing rows in place. The scroll
 * view's tag serves as the row counter during a rebuild.
 */
#include "ui/pages/kitchen/UIMissionPage.h"

#include <cstdio>

#include "app/Game.h"
#include "app/LocalizedText.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "model/data/MissionData.h"
#include "model/managers/GameManager.h"
#include "model/managers/MissionManager.h"
#include "model/objects/Mission.h"
#include "services/LocaleManager.h"
#include "ui/core/UIManager.h"
#include "ui/pages/kitchen/KitchenPageKit.h"
#include "ui/pages/kitchen/UIProduceProductPage.h"
#include "ui/widgets/NewIconImage.h"
#include "widgets/SmartButton.h"

using namespace engine;
using namespace kitchenkit;

namespace {
const float kRowHeight = 245.f;
// The recipe button of the mission with this id changes the scene instead of opening a product
// page.
const int kKitchenMission = 150;

// A row text: size 16 in a box, anchored middle-left or top-left.
Label* addRowText(Node* row, const std::string& text, const Size& box, TextVAlignment v, const Vec2& pos, bool shrink) {
    Label* label = addText(row, text, Game::getTxtFontName(), 16, kBrown, pos, 2000, box);
    label->setAlignment(TextHAlignment::LEFT, v);
    // The anchor sits on the left edge, so pos marks where the text begins however wide the box
    // is.
    label->setAnchorPoint(Vec2(0.f, v == TextVAlignment::TOP ? 1.f : 0.5f));
    // Text too long for its box is drawn smaller instead of spilling out; rows ask for this in the
    // condition and reward boxes.
    if (shrink) label->setOverflow(Label::Overflow::SHRINK);
    return label;
}
}  // namespace

UIMissionPage* UIMissionPage::create(std::function<void()> close, std::function<void(int)> receive,
                                     std::function<void()> receiveAll) {
    auto* page = new UIMissionPage();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    // Any of the three callbacks may be empty, as each is tested before it is called.
    page->setup(std::move(close), std::move(receive), std::move(receiveAll));
    page->autorelease();
    return page;
}

UIMissionPage::~UIMissionPage() = default;

void UIMissionPage::setup(std::function<void()> close, std::function<void(int)> receive,
                          std::function<void()> receiveAll) {
    setupBaseNode();
    game_ = Game::getInstance()->getGameManager();
    missions_ = game_->missionManager;
    closeCallback_ = std::move(close);
    receiveCallback_ = std::move(receive);
    receiveAllCallback_ = std::move(receiveAll);
    Node* base = getBaseNode();

    Sprite* frame = addFrame(base, "frame_back.png", Vec2(0, 50), 0);
    const Vec2 framePos = frame->getPosition();
    addFrame(base, "frame_on.png", framePos, 10);
    closeBtn_ = addSmartButton(base, "btn_close_off.png", "btn_close_on.png", "", framePos + Vec2(0, -365), 2000,
                               [this] { closeBtnCallback(); });
    Sprite* header = addFrame(base, "tab_dailymission.png", framePos + Vec2(-150, 433), 5);

    char count[256];
    std::snprintf(count, sizeof count, "%s%d",
                  LocaleManager::getInstance()->getString("GAME_TXT_DAILY_MISSION_CLEAR_COUNT", "").c_str(),
                  missions_->getMissionDoneCount());
    Label* clear = addText(base, count, Game::getTxtFontName(), 22, Color3B(0, 173, 47), Vec2(-245, 415), 2000);
    clear->setAnchorPoint(Vec2(0.f, 0.5f));
    clear->setName("clearCount");
    const Vec2 firstBox = clear->getPosition() + Vec2(210, 5);
    // The ticks start from what the manager has stored, so they agree with the list that refresh()
    // builds below. The boxes stand at (-35, 420) and, 150 to the right, (115, 420).
    addFilter(firstBox, missions_->isSelectedShowNotDone(), "GAME_TXT_DAILY_MISSION_NOT_DONE", false);
    addFilter(firstBox + Vec2(150, 0), missions_->isSelectedShowDone(), "GAME_TXT_DAILY_MISSION_DONE", true);

    Sprite* login = addFrame(base, "loginday_frame.png", clear->getPosition() + Vec2(95, -60), 2000);
    Label* day = addText(base,
                         TextFormat::format(LocaleManager::getInstance()->getString("GAME_TXT_DAILY_MISSION_CURRENT_LOGIN_DAY", ""),
                                    {game_->getLoginDayCount()}),
                         Game::getTxtFontName(), 22, Color3B(255, 255, 255), login->getPosition(), 2005);
    day->setName("loginDay");

    receiveAllBtn_ = addButton(base, "btn_receive_in_bulk_off.png", "btn_receive_in_bulk_on.png", "",
                               login->getPosition() + Vec2(320, 3), 2000, [this] { receiveAllRewardBtnCallback(); });

    const Size viewSize(575, 610);
    scrollView_ = addListView(base, viewSize, framePos - Vec2(viewSize.width / 2, viewSize.height / 2) + Vec2(0, -30), 3000);
    scrollView_->setTag(0);
    // Has to come after the scroll view and the receive-all button exist: refresh() fills the
    // first and sets the visibility of the second without testing either for null.
    refresh();

    // Stretches the touch rectangle upwards to take in the header tab. A header 110 high gives
    // grow = 40: the area becomes 40 taller and its centre moves up 20, so the bottom edge stays
    // where the frame ends.
    const float grow = header->getContentSize().height - 70;
    setBackgroundTouch([this] { closeBtnCallback(); }, Size(frame->getContentSize().width, frame->getContentSize().height + grow), framePos + Vec2(0, grow / 2));
}

Node* UIMissionPage::addFilter(const Vec2& boxPos, bool checked, const char* textKey, bool showDone) {
    Node* base = getBaseNode();
    Sprite* box = addFrame(base, "box.png", boxPos, 2000);
    Sprite* check = addFrame(base, "check.png", boxPos + Vec2(5, 5), 2005);
    check->setVisible(checked);
    check->setName(showDone ? "checkDone" : "checkNotDone");
    // The tap area is half as large again as the box in both directions, which makes the small
    // tick easier to hit. The tick's own visibility is the on/off state that the callbacks flip.
    addTapArea(base, "Game/bg/bg_black.png", boxPos,
               Size(box->getContentSize().width * 1.5f, box->getContentSize().height * 1.5f), 2000,
               [this, check, showDone] {
                   if (showDone)
                       selectShowDoneBtnCallback(check);
                   else
                       selectShowNotDoneBtnCallback(check);
               });
    const bool english = LocaleManager::getInstance()->getLanguage() == 0;
    Label* text = addText(base, LocaleManager::getInstance()->getString(textKey, ""), Game::getTxtFontName(),
                          english ? 17 : 22, Color3B(78, 31, 0), boxPos + Vec2(30, 0), 2000);
    text->setAnchorPoint(Vec2(0.f, 0.5f));
    return check;
}

void UIMissionPage::refresh() {
    ++refreshCount_;
    // The baseline that produceProductCreateCallback() compares with to notice a newly completed
    // mission.
    doneCount_ = static_cast<int>(missions_->getMissionDoneList().size());
    // These vectors hold bare pointers to buttons inside the container, so they are emptied
    // together with it; otherwise they would point at destroyed rows.
    receiveBtns_.clear();
    recipeBtns_.clear();
    rowMissions_.clear();
    if (container_) {
        container_->removeAllChildren();
    } else {
        container_ = ui::Layout::create();
        scrollView_->addChild(container_, 2000);
    }
    // Both the counter and the height go back to zero because addInformToScrollView() takes its
    // position from the tag and grows the list row by row.
    scrollView_->setTag(0);
    fitListHeight(scrollView_, 0);
    const bool done = missions_->isSelectedShowDone();
    const bool notDone = missions_->isSelectedShowNotDone();
    // Stays empty when both ticks are off, which leaves a list without rows.
    std::vector<Mission*> chosen;
    if (done && notDone)
        chosen = missions_->getMissionAllList();
    else if (done)
        chosen = missions_->getMissionDoneList();
    else if (notDone)
        chosen = missions_->getMissionNotDoneList();
    // Walks backwards, so the manager's last mission becomes the top row.
    for (auto it = chosen.rbegin(); it != chosen.rend(); ++it) addInformToScrollView(*it);
    updateReceiveAll();
}

void UIMissionPage::updateReceiveAll() { receiveAllBtn_->setVisible(missions_->canReceiveReward()); }

// Appends one row below those already there. The caller must have reset the scroll view's tag, and
// each call pushes exactly one entry to each of the three row vectors to keep their indexes
// matched.
void UIMissionPage::addInformToScrollView(Mission* mission) {
    MissionData* data = mission->getMissionData();
    const int id = data->getIndex();
    rowMissions_.push_back(mission);
    const int n = scrollView_->getTag();
    const float width = scrollView_->getContentSize().width;
    Node* row = Node::create();
    // Rows hang downwards from the container's origin: the first is centred at -122.5, the second
    // at -367.5. They land inside the list only because the container is moved to the top edge at
    // the end of this method.
    row->setPosition(width / 2, -(n + 0.5f) * kRowHeight);
    container_->addChild(row, 0);

    addFrame(row, "dailymission_frame.png", Vec2(), 0);
    if (!mission->hasRead()) {
        NewIconImage* badge = NewIconImage::create();
        badge->setPosition(-230, 95);
        row->addChild(badge, 2005);
    }
    const bool seasonal = static_cast<int>(data->getDailyMissionType()) != 0;
    // A seasonal mission gets a narrower title, ending at x = 160 instead of 255, so that it stays
    // clear of the tag centred at x = 210.
    Label* title = addRowText(row, data->getTitle(), Size(seasonal ? 345 : 440, 35), TextVAlignment::CENTER, Vec2(-185, 98), false);
    if (seasonal) addFrame(row, "tag_dm_seasononly.png", title->getPosition() + Vec2(395, 0), 2000);
    Label* content = addRowText(row, data->getContent(), Size(350, 90), TextVAlignment::TOP, Vec2(-80, 20), false);
    // Replaces the top-left anchor set by addRowText(), so the 350 by 90 box is centred on its
    // position and spans x from -255 to 95.
    content->setAnchorPoint(Vec2(0.5f, 0.5f));
    content->setLineHeight(19);
    Sprite* conditions = addFrame(row, "conditions_frame.png", Vec2(-80, -65), 2000);
    addRowText(row, data->getMission(), Size(335, 40), TextVAlignment::CENTER, conditions->getPosition() + Vec2(-165, -9), true);
    Sprite* reward = addFrame(row, "reward_frame.png", Vec2(180, -65), 2000);
    addRowText(row, data->getReward(), Size(140, 40), TextVAlignment::CENTER, reward->getPosition() + Vec2(-65, -9), true);
    Sprite* stamp = addFrame(row, "mission_clear.png", Vec2(), 2050);

    // The receive and recipe buttons share one spot, so at most one of them may be visible at a
    // time.
    ui::Button* receive = ui::Button::create("btn_receive_small_off.png", "btn_receive_small_on.png", "", ui::TextureResType::PLIST);
    receive->setPosition(185, 20);
    row->addChild(receive, 2000);
    ui::Button* recipe = ui::Button::create("btn_mission_recipe_off.png", "btn_mission_recipe_on.png", "", ui::TextureResType::PLIST);
    recipe->setPosition(185, 20);
    row->addChild(recipe, 2000);
    // The captured buttons and stamp are children of the same row as the button that uses them, so
    // they go away together.
    receive->addClickEventListener([this, id, receive, stamp](Ref*) { receiveRewardBtnCallback(id, receive, stamp); });
    recipe->addClickEventListener([this, id, recipe, receive](Ref*) { recipeBtnCallback(id, recipe, receive); });
    receiveBtns_.push_back(receive);
    recipeBtns_.push_back(recipe);

    // A row is in one of three states: not completed shows the recipe button, completed but
    // unclaimed shows the receive button, and claimed shows only the stamp.
    if (!mission->isCompleted()) {
        recipe->setVisible(true);
        receive->setVisible(false);
        stamp->setVisible(false);
    } else {
        recipe->setVisible(false);
        stamp->setVisible(mission->hasReceivedReward());
        receive->setVisible(!stamp->isVisible());
    }
    scrollView_->setTag(n + 1);
    const float height = kRowHeight * (n + 1);
    fitListHeight(scrollView_, height);
    // Repeated for each row because the inner height grows with the list. With three rows and an
    // inner height of 735, the last row's centre lies at 735 - 612.5 = 122.5, half a row above the
    // bottom.
    container_->setPosition(Vec2(0, scrollView_->getInnerContainerSize().height));
}

void UIMissionPage::closeBtnCallback() {
    sfx("sfx_btn_normal");
    if (closeCallback_) closeCallback_();
}

void UIMissionPage::selectShowDoneBtnCallback(Node* check) {
    sfx("sfx_btn_normal");
    check->setVisible(!check->isVisible());
    // Must be stored before refresh(), which chooses the missions from the manager's flags and not
    // from the tick.
    missions_->setSelectedShowDone(check->isVisible());
    refresh();
}

void UIMissionPage::selectShowNotDoneBtnCallback(Node* check) {
    sfx("sfx_btn_normal");
    check->setVisible(!check->isVisible());
    missions_->setSelectedShowNotDone(check->isVisible());
    refresh();
}

void UIMissionPage::receiveRewardBtnCallback(int missionId, ui::Button* button, Node* stamp) {
    if (!button->isVisible()) return;
    sfx("sfx_btn_receive");
    // Hidden before the owner runs, so a second finger on the same button finds it gone.
    button->setVisible(false);
    stamp->setVisible(true);
    // From this call on, neither button nor stamp is used, since a refresh() made by the owner
    // would remove the row they belong to. The receive-all button is updated afterwards so that it
    // reflects the claim.
    if (receiveCallback_) receiveCallback_(missionId);
    updateReceiveAll();
}

// Leaves the rows as they are; showing the claimed stamps takes a refresh() once the owner has
// handed out the rewards.
void UIMissionPage::receiveAllRewardBtnCallback() {
    sfx("sfx_btn_receive");
    if (receiveAllCallback_) receiveAllCallback_();
}

void UIMissionPage::recipeBtnCallback(int missionId, ui::Button*, ui::Button*) {
    // One product page at a time: while the pointer is set, further taps on recipe buttons do
    // nothing.
    if (producePage_) return;
    if (missionId == kKitchenMission) {
        if (UIManager* hud = Game::getInstance()->getUIManager()) hud->jumpToScene(GameConstant::TopMenuType(1));
        return;
    }
    sfx("sfx_btn_normal");
    MissionData* data = missions_->getMissionData(missionId);
    // Without data for the mission the page still opens, with the product name flag false.
    producePage_ = UIProduceProductPage::create(
        game_->getProductListByMission(missionId), data && data->isShowProductName(),
        [this] { produceProductCloseCallback(); }, [this](int productId) { produceProductCreateCallback(productId); });
    if (!producePage_) return;
    producePage_->setPosition(Game::SCREEN_CENTER);
    producePage_->setTag(missionId);
    addChild(producePage_, 3020);
    producePage_->showByScale(false, 0.3f);
}

void UIMissionPage::produceProductCloseCallback() {
    if (!producePage_) return;
    producePage_->hideByScale(false, true, 0.3f);
    // Cleared at once, while the hiding may still be running, so a second close is ignored and a
    // recipe button can open a new page.
    producePage_ = nullptr;
}

// Reacts only when the number of done missions has grown, for example from 4 to 5, and then swaps
// the buttons in the existing rows. As the list is not rebuilt, a mission just completed keeps its
// row even if only the unfinished ones are ticked.
void UIMissionPage::produceProductCreateCallback(int) {
    const int done = static_cast<int>(missions_->getMissionDoneList().size());
    if (done <= doneCount_) return;
    doneCount_ = done;
    for (size_t i = 0; i < rowMissions_.size(); ++i) {
        // A visible recipe button marks a row that was unfinished when last drawn, so claimed rows
        // and those already waiting for a claim are passed over.
        if (recipeBtns_[i]->isVisible() && rowMissions_[i]->isCompleted()) {
            recipeBtns_[i]->setVisible(false);
            receiveBtns_[i]->setVisible(true);
        }
    }
    // Shown without asking the manager, because a mission has just been completed and its reward
    // is still to be claimed.
    receiveAllBtn_->setVisible(true);
}
