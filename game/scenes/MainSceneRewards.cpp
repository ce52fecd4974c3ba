// The shop floor's reward birds, its pages and dialogs (daily missions, town memo, video
// offers) and sharing.
#include <cstdlib>

#include "app/Game.h"
#include "app/LocalizedText.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "model/managers/GameManager.h"
#include "model/managers/MissionManager.h"
#include "model/managers/TownVoiceManager.h"
#include "scenes/MainScene.h"
#include "services/AudioManager.h"
#include "services/DataManager.h"
#include "ui/core/UIDialogNode.h"
#include "ui/core/UIManager.h"
#include "ui/pages/kitchen/UIItemRewardPage.h"
#include "ui/pages/kitchen/UIMissionPage.h"
#include "ui/pages/rewards/UIBirdMovieRewardPage.h"
#include "ui/pages/town/UITownMemoPage.h"
#include "ui/widgets/BirdImage.h"
#include "ui/widgets/NewIconImage.h"
#include "widgets/SmartButton.h"

namespace {

// Shortens the cast for bird states that are passed as plain numbers in this file.
BirdConstant::BirdStatus status(int s) { return static_cast<BirdConstant::BirdStatus>(s); }

const engine::Color3B kRed(246, 0, 0);
const engine::Color3B kGreen(0, 119, 0);

// A page at the screen centre in the scene at `z`, popped in.
template <class Page> Page* openPage(engine::Node* scene, Page* page, int z, bool scaleIn = true) {
    if (!page) return nullptr;
    page->setPosition(Game::SCREEN_CENTER);
    scene->addChild(page, z);
    if (scaleIn) page->showByScale(false, 0.3f);
    return page;
}

}  // namespace

// ---- Badges ----

void MainScene::buildBadges() {
    townMemoNewIcon_ = NewIconImage::create();
    townMemoNewIcon_->setPosition(townMemoButton_->getPosition() + engine::Vec2(-30, 50));
    buttonLayer_->addChild(townMemoNewIcon_, Z_BADGE);
    refreshTownMemoBadge();
    missionNewIcon_ = NewIconImage::create();
    missionNewIcon_->setPosition(missionButton_->getPosition() + engine::Vec2(-30, 50));
    buttonLayer_->addChild(missionNewIcon_, Z_BADGE);
    refreshMissionBadge();
}

void MainScene::refreshMissionBadge() {
    MissionManager* missions = gameManager_->missionManager;
    // Shows for an unseen mission or for a reward waiting to be collected. Without a mission
    // manager the badge is hidden, and before buildBadges has run the call does nothing.
    if (missionNewIcon_) missionNewIcon_->setVisible(missions && (missions->hasNewMission() || missions->canReceiveReward()));
}

void MainScene::refreshTownMemoBadge() {
    TownVoiceManager* town = gameManager_->townVoiceManager;
    // Follows the same pattern as the mission badge, with new missions or new requests from the
    // town as the trigger.
    if (townMemoNewIcon_) townMemoNewIcon_->setVisible(town && (town->hasNewMission() || town->hasNewRequest()));
}

// ---- Birds ----

void MainScene::createBirds() {
    sellAllBird_ = BirdImage::create([this](engine::Ref*) { birdSellAllBtnCallback(); }, 1.0f);
    shopRootNode_->addChild(sellAllBird_, Z_BIRD);
    resetBirdImgSellAll();
    stampBird_ = BirdImage::create([this](engine::Ref*) { birdStampBtnCallback(); }, 1.0f);
    shopRootNode_->addChild(stampBird_, Z_BIRD);
    resetBirdImgStamp();
}

void MainScene::showBirdImgSellAllWithAnimation() {
    if (!sellAllBird_) return;
    // Drops a running hide first; its final Hide would otherwise make the bird vanish after it was
    // shown again.
    sellAllBird_->stopAllActions();
    sellAllBird_->setVisible(true);
    sellAllBird_->setBirdStatus(status(0));
    // After a reset the bird starts at an offset of -360 and rises 40 units to -320. Taps are
    // accepted once it has arrived, so the offer can't be opened during the move.
    sellAllBird_->runAction(engine::Sequence::create(
        engine::MoveTo::create(1.0f, shopCenter_ + engine::Vec2(-220, -320)), engine::CallFunc::create([this] {
            sellAllBird_->setBirdStatus(status(1));
            sellAllBird_->setTouchEnabled(true);
        })));
}

void MainScene::hideBirdImgSellAllWithAnimation() {
    if (!sellAllBird_) return;
    sellAllBird_->stopAllActions();
    sellAllBird_->setBirdStatus(status(0));
    // Touch goes off at once, not at the end of the move, so a leaving bird can't open an offer.
    sellAllBird_->setTouchEnabled(false);
    sellAllBird_->runAction(engine::Sequence::create(
        engine::MoveTo::create(1.0f, engine::Vec2(shopCenter_.x - 220, 0)), engine::Hide::create()));
}

// Puts the bird away at once, without the walk-off of hideBirdImgSellAllWithAnimation. Stopping
// its actions first also cancels the callback that would turn touch back on.
void MainScene::resetBirdImgSellAll() {
    if (!sellAllBird_) return;
    sellAllBird_->stopAllActions();
    sellAllBird_->setPosition(shopCenter_ + engine::Vec2(-220, -360));
    sellAllBird_->setBirdStatus(status(0));
    sellAllBird_->setTouchEnabled(false);
    sellAllBird_->setVisible(false);
}

// Parks the bird one screen width to the left or right of the shop centre, picked at random, at a
// height of 330 to 429 above it. The next show starts from there.
void MainScene::resetBirdImgStamp() {
    if (!stampBird_) return;
    stampBird_->stopAllActions();
    const float width = Game::SCREEN_SIZE.width;
    const bool fromLeft = std::rand() % 2 == 1;
    const float y = shopCenter_.y + 330.f + static_cast<float>(std::rand() % 100);
    if (fromLeft) {
        stampBird_->setPosition(shopCenter_.x - width, y);
        stampBird_->setFlippedX(true);
    } else {
        stampBird_->setPosition(shopCenter_.x + width, y);
    }
    stampBird_->setBirdStatus(status(8));
    stampBird_->setTouchEnabled(false);
    stampBird_->setVisible(false);
}

void MainScene::showBirdImgStampWithAnimation() {
    if (!stampBird_) return;
    stampBird_->stopAllActions();
    // The side is worked out from the position, as the bird may come from a reset or from a hide,
    // which leaves it on the left. A negative x counts as the left side and turns the bird round
    // for the flight in.
    stampBird_->setFlippedX(stampBird_->getPositionX() < 0);
    stampBird_->setVisible(true);
    stampBird_->setBirdStatus(status(8));
    stampBird_->runAction(engine::Sequence::create(
        engine::MoveTo::create(3.0f, shopCenter_ + engine::Vec2(-210, 370)), engine::CallFunc::create([this] {
            stampBird_->setBirdStatus(status(3));
            stampBird_->setTouchEnabled(true);
            stampBird_->setFlippedX(false);
        })));
}

void MainScene::hideBirdImgStampWithAnimation() {
    if (!stampBird_) return;
    stampBird_->stopAllActions();
    stampBird_->setBirdStatus(status(8));
    stampBird_->setTouchEnabled(false);
    // A new random height is drawn for the exit, in the same range as the reset uses. The bird
    // leaves to the left whichever side it came from.
    const float y = shopCenter_.y + 330.f + static_cast<float>(std::rand() % 100);
    stampBird_->runAction(engine::Sequence::create(
        engine::MoveTo::create(1.0f, engine::Vec2(shopCenter_.x - Game::SCREEN_SIZE.width, y)), engine::Hide::create()));
}

// ---- Video offers ----

void MainScene::birdSellAllBtnCallback() {
    // Both birds tapped at once would otherwise put two offers on one page pointer.
    if (videoOfferPage_) return;
    videoOfferPage_ = openPage(this,
                               UIBirdMovieRewardPage::createSellAll([this] { videoPageCloseBtnCallback(); },
                                                                    [this] { videoRewardCallback(); }),
                               Z_PAGE);
    // The tag is how videoRewardCallback later tells which of the two offers was watched, since
    // both share one page pointer and one callback.
    if (videoOfferPage_) videoOfferPage_->setTag(OFFER_SELL_ALL);
}

// Works like the sell-all offer, except that this page is opened without the scale-in.
void MainScene::birdStampBtnCallback() {
    if (videoOfferPage_) return;
    videoOfferPage_ = openPage(
        this,
        UIBirdMovieRewardPage::createStamp([this] { videoPageCloseBtnCallback(); }, [this] { videoRewardCallback(); }),
        Z_PAGE, false);
    if (videoOfferPage_) videoOfferPage_->setTag(OFFER_STAMP);
}

void MainScene::videoPageCloseBtnCallback() {
    if (!videoOfferPage_) return;
    engine::log("MainScene", "Ads Video Closed.");
    videoOfferPage_->hideByScale(false, true, 0.3f);
    // Cleared while the page is still shrinking, so a second close does nothing and a new offer
    // can be opened straight away.
    videoOfferPage_ = nullptr;
}

// Pays out the offer that is open, chosen by its tag. The guard keeps a repeated call from paying
// twice, because the pointer is cleared at the end.
void MainScene::videoRewardCallback() {
    if (!videoOfferPage_) return;
    if (videoOfferPage_->getTag() == OFFER_STAMP) {
        if (stampBird_) stampBird_->setVisible(false);
        gameManager_->receiveMoiveRewardStamp();
        resetBirdImgStamp();
    } else {
        // The hook has to go before the reward is received, so that sales made in that call don't
        // take sprites off the shelf one by one. showSellAllAnimation needs those sprites for its
        // own presentation, and createProductCallback puts the hook back.
        gameManager_->setSellProductCallback(nullptr);
        productRefreshTimer_ = 0.f;
        if (sellAllBird_) sellAllBird_->setVisible(false);
        sellAllBirdTimer_ = 0.f;
        // The ticket count is passed on to the animation, which spreads that many over the
        // products at random.
        const int tickets = gameManager_->receiveMoiveRewardSellAll();
        if (uiManager_) uiManager_->hideHeader(false);
        showSellAllAnimation(tickets);
    }
    // The page called this from its own handler: it hides now and goes at the end of the frame.
    videoOfferPage_->hide(true);
    videoOfferPage_ = nullptr;
}

// ---- Daily missions ----

UIDialogNode* MainScene::openColouredDialog(UIDialogNode* dialog, const char* textKey, bool centred) {
    if (!dialog) return nullptr;
    engine::Label* label = dialog->getContentTxtLabel();
    if (label) {
        label->setHorizontalAlignment(centred ? engine::TextHAlignment::CENTER : engine::TextHAlignment::LEFT);
        label->setVerticalAlignment(engine::TextVAlignment::CENTER);
        label->setLineHeight(35);
    }
    dialog->setContentTxt(localizedOrEmpty(textKey));
    // Runs after setContentTxt so that the colours are applied to the final text.
    if (label) Game::changeLabelColor(label, kRed, kGreen);
    return openPage(this, dialog, Z_DIALOG);
}

void MainScene::missionBtnCallback() {
    if (missionPage_) return;
    AudioManager::getInstance()->playSfx("sfx_btn_normal", false);
    missionPage_ = openPage(this,
                            UIMissionPage::create([this] { missionCloseCallback(); },
                                                  [this](int index) { missionReceiveRewardCallback(index); },
                                                  [this] { missionReceiveAllRewardCallback(); }),
                            Z_PAGE);
    // Comes after the page is created, so the page is built before the missions are marked as
    // read.
    if (gameManager_->missionManager) gameManager_->missionManager->readAllMission();
    DataManager* data = DataManager::getInstance();
    // The explanation is shown once. If another dialog is open the key is not saved, so the
    // explanation gets its chance the next time the page is opened.
    if (!data->loadData("KEY_DAILY_MISSION_IS_SHOWN_DESC", false, true) && !messageDialog_) {
        messageDialog_ = openColouredDialog(UIDialogNode::createNoticeDialog([this] { dialogCloseBtnCallback(); }),
                                            "GAME_TXT_DAILY_MISSION_START_DESC", false);
        data->saveData("KEY_DAILY_MISSION_IS_SHOWN_DESC", true, true);
    }
}

// Shows what a receive call returned: a plain text dialog for an empty list, an item page
// otherwise. The reward has been received by the time this runs, so an early return skips the
// display and not the reward.
void MainScene::showMissionRewards(const std::vector<std::pair<Item*, int>>& items) {
    if (items.empty()) {
        if (messageDialog_) return;
        UIDialogNode* dialog = UIDialogNode::createDialog([this] { dialogCloseBtnCallback(); });
        if (dialog) dialog->setBgOpacity(0);
        messageDialog_ = openColouredDialog(dialog, "GAME_TXT_RECEIVED_REWARD", true);
        return;
    }
    // One item page at a time, as its close callback works through this single pointer.
    if (itemRewardPage_) return;
    itemRewardPage_ =
        openPage(this, UIItemRewardPage::create(items, [this] { itemRewardPageCloseCallback(); }, false), Z_DIALOG);
}

void MainScene::missionReceiveRewardCallback(int index) {
    showMissionRewards(gameManager_->receiveMissionReward(index, true));
}

void MainScene::missionReceiveAllRewardCallback() {
    showMissionRewards(gameManager_->receiveMissionRewardAll());
    // Collecting everything changes several missions at once, so the open page is redrawn from the
    // new state.
    if (missionPage_) missionPage_->refresh();
}

void MainScene::missionCloseCallback() {
    if (!missionPage_) return;
    missionPage_->hideByScale(false, true, 0.3f);
    missionPage_ = nullptr;
    // Opening the page read the missions and rewards may have been collected, so the badge is
    // worked out again.
    refreshMissionBadge();
}

// Closes the item page alone; the mission page below stays open for further rewards.
void MainScene::itemRewardPageCloseCallback() {
    if (!itemRewardPage_) return;
    itemRewardPage_->hideByScale(false, true, 0.3f);
    itemRewardPage_ = nullptr;
}

// Takes the mission page away at once instead of shrinking it, but clears the pointer and updates
// the badge just as a normal close does.
void MainScene::showBonusCallback() {
    if (!missionPage_) return;
    missionPage_->removeFromParent();
    missionPage_ = nullptr;
    refreshMissionBadge();
}

// ---- Town memo ----

void MainScene::townMemoBtnCallback(bool withSound) {
    if (townMemoPage_) return;
    if (withSound) AudioManager::getInstance()->playSfx("sfx_btn_normal", false);
    townMemoPage_ = openPage(this, UITownMemoPage::create([this] { townMemoCloseBtnCallback(); }), Z_PAGE);
    // The hint comes back on each opening until its tap reaches case 15 of tutorialTapBtnCallback,
    // which marks it as read.
    if (uiManager_ && !gameManager_->hasReadTutorialMsg(GameConstant::TUTORIAL_MSG_INDEX_15)) {
        uiManager_->showTutorialMsg(15, 15, true, true, true, [this](int index) { tutorialTapBtnCallback(index); });
    }
    if (gameManager_->missionManager) gameManager_->missionManager->addMissionCount(GameConstant::POINT_MISSION_INDEX_TOWN_MEMO);
}

void MainScene::townMemoCloseBtnCallback() {
    if (!townMemoPage_) return;
    townMemoPage_->hideByScale(false, true, 0.3f);
    townMemoPage_ = nullptr;
    // Reading the memo can use up what was new, so the badge is checked again on closing.
    refreshTownMemoBadge();
}

// ---- Share ----

void MainScene::shareBtnCallback() {
    // The flag stays set until one of the two share callbacks clears it, which blocks a second
    // share in the meantime.
    if (gameApp_->isSharing) return;
    AudioManager::getInstance()->playSfx("sfx_btn_normal", false);
    // The birds, the header and the button layer are put away before the screenshot is requested,
    // so that they stay out of the picture. The sell-all timer restarts along with its bird.
    resetBirdImgStamp();
    resetBirdImgSellAll();
    sellAllBirdTimer_ = 0.f;
    gameApp_->isSharing = true;
    if (uiManager_) uiManager_->hideHeader(false);
    buttonLayer_->setVisible(false);
    gameApp_->shareScreenshot(localizedOrEmpty("GAME_TXT_SHARE"), "");
}

// Ends the sharing state and brings back the buttons that shareBtnCallback hid.
void MainScene::onSocialShareSuccess() {
    gameApp_->isSharing = false;
    buttonLayer_->setVisible(true);
}

// Does the same as a success: a failed or abandoned share must not leave the buttons hidden or
// sharing blocked.
void MainScene::onSocialShareFailed() {
    gameApp_->isSharing = false;
    buttonLayer_->setVisible(true);
}
