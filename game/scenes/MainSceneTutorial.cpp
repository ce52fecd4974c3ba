// The tutorial steps and one-time hints that take place on the shop floor.
#include "app/Game.h"
#include "app/LocalizedText.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "model/managers/GameManager.h"
#include "scenes/MainScene.h"
#include "services/DataManager.h"
#include "ui/widgets/NewIconImage.h"
#include "ui/core/UIDialogNode.h"
#include "ui/core/UIManager.h"
#include "widgets/SmartButton.h"
#include "ui/core/AnimationManager.h"

namespace {

// Saved as soon as the player has reached another shop, so the page-change tutorial doesn't start
// again after that.
const char* const kChangeBranchKey = "KEY_TUTORIAL_IS_SHOWN_CHANGE_BRANCH";
const char* const kWhiteImage = "Game/bg/bg_white.png";

// The pointing finger at `at`, bobbing by `delta` and back with a rest, forever.
engine::Sprite* makeFinger(const engine::Vec2& at, const engine::Vec2& anchor, bool flipped, const engine::Vec2& delta) {
    engine::Sprite* finger = engine::Sprite::createWithSpriteFrameName("finger_a_00.png");
    finger->setAnchorPoint(anchor);
    finger->setPosition(at);
    finger->setFlippedX(flipped);
    AnimationManager::bobForever(finger, delta);
    return finger;
}

}  // namespace

// Gives a button with the same image for its normal and pressed looks and no tap handler.
// Position, size, opacity and parent are up to the caller.
engine::ui::Button* MainScene::makeWhiteButton() {
    engine::ui::Button* white = engine::ui::Button::create(kWhiteImage, kWhiteImage, "");
    // Its fades and its invisible form must reach the image.
    white->setCascadeOpacityEnabled(true);
    white->setTouchEnabled(true);
    return white;
}

// Starts messages 1 to 3 with touch on the shop floor switched off. Its taps go to
// tutorialTapBtnCallback, where message 2 sends the player on to the town.
void MainScene::startFirstRunTutorial() {
    if (uiManager_) uiManager_->setEnabledMainTouch(false);
    float delay = 0.3f;
    // The white flash belongs to the very first start. Moving the index on to running means a
    // later entry skips it and waits 0.3 seconds instead of 0.8.
    if (gameManager_->getTutorialIndex() == GameConstant::TUTORIAL_INDEX_NEW) {
        gameManager_->setTutorialIndex(GameConstant::TUTORIAL_INDEX_RUNNING);
        delay = 0.8f;
        whiteButton_ = makeWhiteButton();
        whiteButton_->setPosition(Game::SCREEN_CENTER);
        // The screen size is used as the scale factor itself, so even an image one unit wide
        // covers the whole screen.
        whiteButton_->setScale(Game::SCREEN_SIZE.width, Game::SCREEN_SIZE.height);
        addChild(whiteButton_, Z_DIALOG);
        // The fade takes 0.5 seconds and so is over before the first message at 0.8. Hide then
        // takes the button out of view; it is not removed.
        whiteButton_->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::Hide::create()));
    }
    scheduleOnce(
        [this](float) {
            if (uiManager_) {
                uiManager_->showTutorialMsg(1, 3, false, false, true, [this](int index) { tutorialTapBtnCallback(index); });
            }
        },
        delay, "MainScene.firstRunMessages");
}

// Continues the first run with messages 12 to 14. Touch and buttons stay off until the tap on
// message 14 hides the messages and tutorialHideDoneCallback turns both back on.
void MainScene::startBackFromKitchenTutorial() {
    if (uiManager_) {
        uiManager_->setEnabledMainTouch(false);
        uiManager_->setEnabledAllButtons(false);
    }
    playSparkle();
    scheduleOnce(
        [this](float) {
            if (uiManager_) {
                uiManager_->showTutorialMsg(12, 14, true, false, true, [this](int index) { tutorialTapBtnCallback(index); });
            }
        },
        1.0f, "MainScene.backFromKitchenMessages");
}

void MainScene::startChangeBranchTutorial() {
    // Runs only from the first page, since its first step points at the arrow to the next shop,
    // and only while the key has not been saved.
    if (DataManager::getInstance()->loadData(kChangeBranchKey, false, true) || currentPosition_ != 0) return;
    // One node holds the parts of the overlay, so removing it ends the tutorial in one step. Its
    // pointer also tells changeBranchTutorialStep that the tutorial is running.
    changeBranchTutorialNode_ = engine::Node::create();
    shopRootNode_->addChild(changeBranchTutorialNode_, Z_TUTORIAL_OVERLAY);
    if (uiManager_) uiManager_->setEnabledAllButtons(false);
    fillChangeBranchOverlay(false);
}

// Adds the parts for one of two steps: on the main shop the finger points at the right arrow, on
// another shop at the left arrow that leads back.
void MainScene::fillChangeBranchOverlay(bool onBranch) {
    whiteButton_ = makeWhiteButton();
    // The badge gives the position when it exists, with the button itself as the fallback. The
    // strip is invisible, 1.5 screen widths wide as a scale and 250 high.
    whiteButton_->setPosition(townMemoNewIcon_ ? townMemoNewIcon_->getPosition() : townMemoButton_->getPosition());
    whiteButton_->setScale(1.5f * Game::SCREEN_SIZE.width, 250.f);
    whiteButton_->setOpacity(0);
    changeBranchTutorialNode_->addChild(whiteButton_, Z_TUTORIAL_OVERLAY);
    engine::Sprite* text =
        engine::Sprite::createWithSpriteFrameName(onBranch ? "tu_tx_brunch_store_02.png" : "tu_tx_brunch_store_01.png");
    text->setPosition(shopCenter_);
    changeBranchTutorialNode_->addChild(text, Z_TUTORIAL_OVERLAY);
    // The finger touches the arrow with a top corner: the left one for the left arrow, and the
    // right one, with the image flipped, for the right arrow.
    engine::Sprite* finger =
        onBranch ? makeFinger(leftArrowButton_->getPosition(), engine::Vec2(0, 1), false, engine::Vec2(-20, 20))
                 : makeFinger(rightArrowButton_->getPosition(), engine::Vec2(1, 1), true, engine::Vec2(-20, -20));
    changeBranchTutorialNode_->addChild(finger, Z_TUTORIAL_OVERLAY);
}

// Moves the tutorial on according to the page now shown. Away from page 0 it asks the player to
// come back, and on page 0 it ends. Without an overlay it does nothing.
void MainScene::changeBranchTutorialStep() {
    if (!changeBranchTutorialNode_) return;
    if (currentPosition_ != 0) {
        // Saved on the way out, not on the return, so leaving the game between the two steps
        // doesn't start the tutorial over.
        DataManager::getInstance()->saveData(kChangeBranchKey, true, true);
        fillChangeBranchOverlay(true);
        return;
    }
    // Back at the main shop: the tutorial is over. The overlay goes with its pointer, so later
    // page moves find nothing to refill.
    changeBranchTutorialNode_->removeFromParent();
    changeBranchTutorialNode_ = nullptr;
    // The button was a child of the overlay and went with it, so its pointer must not be kept.
    whiteButton_ = nullptr;
    if (uiManager_) uiManager_->setEnabledAllButtons(true);
}

// Shows the picture first, then the pointer at the header's product count together with a notice.
// createProductTutorialImage_ stays set in the meantime and marks this tutorial for
// dialogCloseBtnCallback.
void MainScene::showTutorialCreateProduct() {
    gameApp_->isShowingCreateProductTutorial = true;
    if (uiManager_) {
        uiManager_->setEnabledMainTouch(false);
        uiManager_->setEnabledAllButtons(false);
        uiManager_->setEnabledHeaderAutoHide(false);
    }
    const float height = Game::SCREEN_SIZE.height;
    createProductTutorialImage_ = engine::Sprite::create("Game/1_Shop/bg_makesweets_01.png");
    createProductTutorialImage_->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    // The screen height cancels out, which leaves the top edge of the picture 60 above the safe
    // top. With a height of 1280 and a safe top of 1236 it is 1280 + 129 - 69 - 44 = 1296.
    createProductTutorialImage_->setPosition(Game::SCREEN_CENTER.x,
                                             height + 129.f - 69.f - (height - Game::SCREEN_SAFE_TOP));
    createProductTutorialImage_->setOpacity(0);
    addChild(createProductTutorialImage_, Z_CREATE_PRODUCT_PICTURE);
    createProductTutorialImage_->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f), engine::FadeIn::create(0.3f), engine::CallFunc::create([this] {
            if (uiManager_) uiManager_->showTutorialPointerImg(uiManager_->getHeaderCreateProductCountPosition());
            // If another dialog is already open, no second one is made. Closing that one then ends
            // the tutorial, since the picture is already set.
            if (messageDialog_) return;
            UIDialogNode* dialog = UIDialogNode::createNoticeDialog([this] { dialogCloseBtnCallback(); });
            if (dialog) dialog->setBgOpacity(0);
            messageDialog_ = openColouredDialog(dialog, "GAME_TXT_TUTORIAL_CREATE_PRODUCT", false);
        })));
}

// Shared by the mission notice, the empty reward text and the product tutorial. Whether the
// tutorial picture exists decides between a plain close and the end of that tutorial.
void MainScene::dialogCloseBtnCallback() {
    if (!messageDialog_) return;
    UIDialogNode* dialog = messageDialog_;
    // Cleared before the hiding starts, so a second tap finds nothing and a new dialog can be
    // opened.
    messageDialog_ = nullptr;
    if (!createProductTutorialImage_) {
        dialog->hideByScale(false, true, 0.3f);
        return;
    }
    dialog->hide(true);
    if (uiManager_) uiManager_->hideTutorialPointerImg();
    // The picture goes with its pointer: later dialogs must not run this branch again.
    createProductTutorialImage_->runAction(
        engine::Sequence::create(engine::FadeOut::create(0.3f), engine::RemoveSelf::create()));
    createProductTutorialImage_ = nullptr;
    if (uiManager_) {
        uiManager_->setEnabledHeaderAutoHide(true);
        // With the notice gone, the footer's kitchen button becomes the next target.
        uiManager_->setFooterTutorialTargetBtn(GameConstant::TOP_MENU_TYPE_KITCHEN);
    }
}

// Shown until it has been read, and only once the photo studio is available. The buttons are
// switched off during the 1.5 second wait as well, so the player can't leave before the hint
// appears.
void MainScene::startPhotoStudioHint() {
    if (gameManager_->hasReadTutorialMsg(GameConstant::TUTORIAL_MSG_INDEX_26) || !gameManager_->canShowPhotoStudio()) {
        return;
    }
    if (uiManager_) uiManager_->setEnabledAllButtons(false);
    scheduleOnce(
        [this](float) {
            if (uiManager_) {
                // The two pictures are numbered from a base of 300, well apart from the tutorial
                // messages, so both kinds can share tutorialTapBtnCallback. Index 302 ends the
                // hint.
                uiManager_->showTutorialMsg(std::vector<std::string>{"tx_tu_photostudio_01.png", "tx_tu_photostudio_02.png"},
                                            300, true, false, true, [this](int index) { tutorialTapBtnCallback(index); });
            }
        },
        1.5f, "MainScene.photoStudioHint");
}

// Common tap handler for the tutorial messages and the hints. Indices without a case need nothing
// done here.
void MainScene::tutorialTapBtnCallback(int index) {
    switch (index) {
        case 2:
            scheduleOnce(
                [this](float) {
                    if (uiManager_) uiManager_->setFooterTutorialTargetBtn(GameConstant::TOP_MENU_TYPE_TOWN);
                },
                0.5f, "MainScene.footerToTown");
            break;
        case 14:
            // The tutorial is finished in the callback, once the message has been hidden, and not
            // at the moment of the tap.
            if (uiManager_) uiManager_->hideTutorialMsg([this](int index) { tutorialHideDoneCallback(index); });
            break;
        case 15:
            gameManager_->setTutorialMsgHasRead(GameConstant::TUTORIAL_MSG_INDEX_15);
            if (uiManager_) uiManager_->hideTutorialMsg();
            break;
        case 302:
            // Undoes the lock from startPhotoStudioHint before the jump to the town, so the
            // buttons aren't left disabled.
            if (uiManager_) uiManager_->setEnabledAllButtons(true);
            gameManager_->setTutorialMsgHasRead(GameConstant::TUTORIAL_MSG_INDEX_26);
            if (uiManager_) uiManager_->jumpToScene(GameConstant::TOP_MENU_TYPE_TOWN);
            break;
        default:
            break;
    }
}

// The end of the first run: lifts the locks on touch and buttons, and stores the finished index.
// The cross promotion is created last, so it doesn't appear during the tutorial.
void MainScene::tutorialHideDoneCallback(int) {
    if (uiManager_) {
        uiManager_->setEnabledMainTouch(true);
        uiManager_->setEnabledAllButtons(true);
    }
    gameManager_->setTutorialIndex(GameConstant::TUTORIAL_INDEX_FINISHED);
    gameApp_->createCrossPromotionAd();
}
