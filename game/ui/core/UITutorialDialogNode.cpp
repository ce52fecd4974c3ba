/*
 * Shows tutorial or story messages one image at a time in a frame, driven by short timed actions.
 * A drop-in or a step to the next message runs as a tagged action on the box, while hiding runs as
 * one on the frame, so each kind can be cancelled without touching the other. showMsg and
 * showNextMsg both end in fadeInTxt, which alone brings up the next mark and the tap area;
 * fadeOutTxt takes them away again. The index range decides when stepping stops, and the image
 * comes from the name list if one is set, otherwise from the index. setup has to run before the
 * other calls, since they use the sprites it creates.
 */
#include "ui/core/UITutorialDialogNode.h"

#include <cstdio>

#include "app/Game.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "ui/core/AnimationManager.h"
#include "ui/core/UIParts.h"

namespace {

// Tags of the box's own timed steps, so that a new step can replace a pending one.
constexpr int kStepActionTag = 0x7B01;     // on the box: the fade-in after a drop or a step
constexpr int kHideActionTag = 0x7B02;     // on the frame: the fade-out of hideMsg
// Also the wait before showNextMsg swaps the image and before hideMsg fades the frame, so both
// happen once the text has faded out.
constexpr float kTextFade = 0.5f;
// Counted from the start of the fade-in, so the mark appears 1.0 s after the text is fully
// visible.
constexpr float kNextMarkDelay = 1.5f;

}  // namespace

UITutorialDialogNode* UITutorialDialogNode::create(int currIndex, int endIndex,
                                                   UITutorialDialogConstant::TutorialDialogType type,
                                                   std::function<void()> tap, std::function<void()> hideDone) {
    return adoptPage(new UITutorialDialogNode(), currIndex, endIndex, type, std::move(tap), std::move(hideDone));
}

UITutorialDialogNode::~UITutorialDialogNode() = default;

void UITutorialDialogNode::setup(int curr, int end, UITutorialDialogConstant::TutorialDialogType type,
                                 std::function<void()> tap, std::function<void()> hideDone) {
    setupBaseNode();
    tapCallback = std::move(tap);
    hideDoneCallback = std::move(hideDone);
    currIndex = curr;
    endIndex = end;
    dialogType = type;
    msgImageIndex = 0;
    msgImages.clear();

    const engine::Vec2 framePos(0, Game::SCREEN_SAFE_BOTTOM + 50);
    frameImg = engine::Sprite::createWithSpriteFrameName("op_tu_dialog.png");
    frameImg->setPosition(framePos);
    baseNode->addChild(frameImg, 2000);

    // typeImageName reads dialogType, so the type has to be stored before this line.
    msgImg = engine::Sprite::createWithSpriteFrameName(typeImageName(currIndex));
    msgImg->setPosition(framePos);
    // The text starts transparent and appears through fadeInTxt once the frame has dropped in.
    msgImg->setOpacity(0);
    baseNode->addChild(msgImg, 2005);

    nextImg = engine::Sprite::createWithSpriteFrameName("btn_next_off.png");
    nextImg->setPosition(framePos + engine::Vec2(175, -125));
    // The blink runs for the box's whole life, one second a cycle. Because it keeps changing the
    // opacity, the mark is switched on and off by visibility instead.
    nextImg->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeIn::create(0.5f), engine::FadeOut::create(0.5f))));
    nextImg->setVisible(false);
    baseNode->addChild(nextImg, 2005);

    const std::string image = "Game/bg/bg_black_150.png";
    tapBtn = engine::ui::Button::create(image, image, "", engine::ui::TextureResType::LOCAL);
    tapBtn->setCascadeOpacityEnabled(true);
    tapBtn->addClickEventListener([this](engine::Ref*) { tapBtnCallback(); });
    // The scale factors are the screen size itself, which suits a tiny image stretched over
    // everything. At z 3000 the button lies above the frame, the text and the mark.
    tapBtn->setScale(1.5f * Game::SCREEN_SIZE.width, 2.f * Game::SCREEN_SIZE.height);
    // With cascading on, opacity 0 reaches the button's images too, while the button stays able to
    // take taps once it is visible.
    tapBtn->setOpacity(0);
    tapBtn->setVisible(false);
    baseNode->addChild(tapBtn, 3000);
}

// Pads to at least two digits: index 3 of the opening gives "tx_op_03.png", and index 100 keeps
// its three digits. The longest possible name is far below the 64 characters.
std::string UITutorialDialogNode::typeImageName(int index) const {
    char name[64];
    std::snprintf(name, sizeof name, "tx_%s_%02d.png",
                  dialogType == UITutorialDialogConstant::TUTORIAL_DIALOG_TYPE_OPENING ? "op" : "tu", index);
    return name;
}

void UITutorialDialogNode::showImage(const std::string& name) { msgImg->setSpriteFrame(name); }

// Clearing the list matters: showNextMsg prefers a list whenever one is present and would ignore
// the new range's own images.
void UITutorialDialogNode::setIndex(int curr, int end) {
    currIndex = curr;
    endIndex = end;
    msgImages.clear();
    msgImageIndex = 0;
    showImage(typeImageName(curr));
}

// Three names with first = 4 give the range 5 to 7. The first name is shown at once and
// msgImageIndex becomes 1, so the next step takes the second name.
void UITutorialDialogNode::setMsgImage(const std::vector<std::string>& names, int first) {
    // An empty list has no first image to show and no range to give.
    if (names.empty()) return;
    currIndex = first + 1;
    endIndex = first + static_cast<int>(names.size());
    msgImages = names;
    showImage(msgImages.front());
    msgImageIndex = 1;
}

void UITutorialDialogNode::cancelHideMsg() {
    frameImg->stopActionByTag(kHideActionTag);
    // A cancelled fade may have left the frame partly transparent, so full opacity is restored
    // here.
    frameImg->setOpacity(255);
}

// Starts from a clean state: a running hide is stopped, and mark and tap area go away until the
// text is back. The root node then moves from 1.5 screen heights down to its home position in `d`
// seconds, and the text fades in when that time is up.
void UITutorialDialogNode::showMsg(bool showNext, float d) {
    cancelHideMsg();
    nextImg->setVisible(false);
    tapBtn->setVisible(false);
    AnimationManager::moveWithEaseOut(rootNode, engine::Vec2(homePosition.x, 1.5f * Game::SCREEN_SIZE.height),
                                      homePosition, 0, d);
    showDummyBtn(d);
    stopActionByTag(kStepActionTag);
    auto* step = engine::Sequence::create(engine::DelayTime::create(d),
                                          engine::CallFunc::create([this, showNext] { fadeInTxt(showNext); }));
    step->setTag(kStepActionTag);
    runAction(step);
}

// Expects the mark and tap area to be hidden already, as showMsg and fadeOutTxt leave them; with
// `showNext` false it doesn't hide them itself. Stopping the old actions first also drops a mark
// still pending from an earlier call.
void UITutorialDialogNode::fadeInTxt(bool showNext) {
    msgImg->stopAllActions();
    msgImg->runAction(engine::FadeIn::create(kTextFade));
    if (showNext) {
        msgImg->runAction(engine::Sequence::create(engine::DelayTime::create(kNextMarkDelay),
                                                   engine::CallFunc::create([this] { nextImg->setVisible(true); }),
                                                   engine::CallFunc::create([this] { tapBtn->setVisible(true); })));
    }
}

void UITutorialDialogNode::fadeOutTxt() {
    // A next mark still pending would come back over the fading text.
    msgImg->stopAllActions();
    msgImg->runAction(engine::FadeOut::create(kTextFade));
    nextImg->setVisible(false);
    tapBtn->setVisible(false);
}

// The index moves when the fade-out is over, not at the call, so getCurrIndex gives the old
// message for 0.5 s. A second call in that time replaces the pending step, and the box advances
// once, not twice. The end test is an equality, so a range must not start above its end.
void UITutorialDialogNode::showNextMsg(bool showNext) {
    if (currIndex == endIndex) return;
    fadeOutTxt();
    stopActionByTag(kStepActionTag);
    auto advance = [this, showNext] {
        currIndex += 1;
        if (!msgImages.empty()) {
            // A list and its range end together: with three names and the range 5 to 7, the two
            // steps show names 1 and 2. Past the list the last image would stay.
            if (msgImageIndex < static_cast<int>(msgImages.size())) showImage(msgImages[msgImageIndex]);
            msgImageIndex += 1;
        } else {
            showImage(typeImageName(currIndex));
        }
        fadeInTxt(showNext);
    };
    auto* step = engine::Sequence::create(engine::DelayTime::create(kTextFade), engine::CallFunc::create(advance));
    step->setTag(kStepActionTag);
    runAction(step);
}

// The text fades for 0.5 s, then the frame for 0.5 s, so the callback runs about one second after
// the call. Calling it again restarts the wait, and the callback still runs once.
void UITutorialDialogNode::hideMsg() {
    fadeOutTxt();
    stopActionByTag(kStepActionTag);
    frameImg->stopActionByTag(kHideActionTag);
    auto done = [this] {
        if (hideDoneCallback) {
            // Running a copy lets the callback replace hideDoneCallback without destroying the
            // function being executed.
            auto callback = hideDoneCallback;
            callback();
        }
        hide(false);
    };
    auto* fade = engine::Sequence::create(engine::DelayTime::create(kTextFade), engine::FadeOut::create(kTextFade),
                                          engine::CallFunc::create(done));
    fade->setTag(kHideActionTag);
    frameImg->runAction(fade);
}

void UITutorialDialogNode::setBgOpacity(int opacity) { setDimBackgroundOpacity(opacity); }

void UITutorialDialogNode::setBgVisible(bool visible) { dimBackground->setVisible(visible); }

void UITutorialDialogNode::tapBtnCallback() { UIParts::runWithButtonSound(tapCallback); }
