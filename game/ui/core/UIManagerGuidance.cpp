/*
 * Callbacks are stored on the manager and copied before they run, so that one may install its
 * successor. Two counters tie a fade-out of the message box to the message it was started for.
 * Banners form a chain: the type on screen stays at the front of noticeQueue_ until its animation
 * pops it and starts the next. Calls made while the nodes do not exist change only the stored
 * state.
 */
#include "ui/core/UIManager.h"

#include <algorithm>
#include <cstdio>

#include "app/Game.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "services/LocaleManager.h"
#include "ui/core/UITutorialDialogNode.h"

// The HUD's channels for guiding and informing the player: the tutorial message box, the
// finger pointer with its tap target and highlight, and the notice banners.

namespace {
const int kJapanese = 10;
const float kNoticeWidth = 520.f;
}  // namespace

// ---- Tutorial message box ----

void UIManager::showTutorialMsg(int first, int last, bool keepArrow, bool darkBg, bool bgVisible,
                                const std::function<void(int)>& tap) {
    // The flag is kept for tutorialDialogTapBtnCallback, which needs it when the last message
    // comes up. Flag and tap callback are stored even without a box; the message range is not.
    keepArrow_ = keepArrow;
    tutorialTapCallback_ = tap;
    if (!tutorialDialog_) return;
    tutorialDialog_->setIndex(first, last);
    tutorialDialog_->setBgOpacity(darkBg ? 255 : 0);
    tutorialDialog_->setBgVisible(bgVisible);
    // Outdates any fade still running. For example, a show makes this 1, a hide notes 1, and a new
    // show makes it 2, so the end of the old fade finds 1 against 2 and reports nothing.
    ++tutorialShowSerial_;
    // A range such as 3 to 5 passes true because more messages follow; a single message, 3 to 3,
    // passes keepArrow.
    tutorialDialog_->showMsg(first != last || keepArrow, 0.3f);
}

void UIManager::showTutorialMsg(const std::vector<std::string>& images, int base, bool keepArrow, bool darkBg,
                                bool bgVisible, const std::function<void(int)>& tap) {
    keepArrow_ = keepArrow;
    tutorialTapCallback_ = tap;
    if (!tutorialDialog_) return;
    tutorialDialog_->setMsgImage(images, base);
    tutorialDialog_->setBgOpacity(darkBg ? 255 : 0);
    tutorialDialog_->setBgVisible(bgVisible);
    ++tutorialShowSerial_;
    tutorialDialog_->showMsg(keepArrow, 0.3f);
}

// Only starts the fade: hideDone runs later, from tutorialDialogHideDoneBtnCallback, and only
// while the serial noted here is still current. Without a box, hideDone is stored but not run.
void UIManager::hideTutorialMsg(const std::function<void(int)>& hideDone) {
    tutorialHideDoneCallback_ = hideDone;
    tutorialHideSerial_ = tutorialShowSerial_;
    if (tutorialDialog_) tutorialDialog_->hideMsg();
}

void UIManager::hideTutorialMsg() {
    // A fade-out still running must not report or hide a message shown after this.
    ++tutorialShowSerial_;
    if (tutorialDialog_) tutorialDialog_->hide(false);
}

void UIManager::tutorialDialogTapBtnCallback() {
    if (!tutorialDialog_) return;
    // Read before the callback runs, so the callback gets the number of the message that was
    // tapped, not of the one that follows.
    const int current = tutorialDialog_->getCurrIndex();
    if (tutorialTapCallback_) {
        // The callback may replace itself; it runs from a copy.
        std::function<void(int)> tap = tutorialTapCallback_;
        tap(current);
    }
    if (current < tutorialDialog_->getEndIndex()) {
        // In a range 3 to 5, a tap on 3 brings up 4 with true, and a tap on 4 brings up the last
        // one, 5, with keepArrow_.
        const bool nextIsLast = current + 1 == tutorialDialog_->getEndIndex();
        tutorialDialog_->showNextMsg(!nextIsLast || keepArrow_);
    } else {
        tutorialTapCallback_ = nullptr;
    }
}

void UIManager::tutorialDialogHideDoneBtnCallback() {
    // A message shown (or hidden at once) since the fade began has taken the box over.
    if (tutorialHideSerial_ != tutorialShowSerial_) return;
    if (tutorialHideDoneCallback_ && tutorialDialog_) {
        // Run from a copy, since the callback may start another hide, which assigns the member
        // while it is executing.
        std::function<void(int)> done = tutorialHideDoneCallback_;
        done(tutorialDialog_->getCurrIndex());
    }
}

// ---- Pointer ----

void UIManager::showTutorialPointerImg(const engine::Vec2& point) {
    if (!pointerNode_) return;
    pointerNode_->setPosition(point);
    pointerNode_->setVisible(true);
    // This pointer only points. A tap button left visible by the other overload would still run
    // the callback stored there.
    pointerTapBtn_->setVisible(false);
}

void UIManager::showTutorialPointerImg(const engine::Vec2& point, const std::function<void()>& tap,
                                       engine::Sprite* highlight, const engine::Size& area) {
    pointerTapCallback_ = tap;
    if (!pointerNode_) return;
    pointerNode_->setPosition(point);
    pointerNode_->setVisible(true);
    pointerTapBtn_->setVisible(true);
    // The area is applied as scale factors, so it equals a size in points only for a button whose
    // unscaled size is 1 by 1.
    pointerTapBtn_->setScale(area.width, area.height);
    // Passing the current sprite again keeps it, as dropping it first could free it if this were
    // the last reference. Null leaves an existing highlight in place.
    if (highlight) {
        // One highlight at a time: a new one takes the old one's place.
        if (highlight != highlight_.get()) dropHighlight();
        highlight_ = highlight;
        // A sprite that already has a parent stays there with its own z-order; only a loose one is
        // put into the scene.
        if (currentScene_ && !highlight->getParent()) currentScene_->addChild(highlight, kZHighlight);
    }
}

// Hides the pointer node alone; the highlight and the stored tap callback are left untouched.
void UIManager::hideTutorialPointerImg() {
    if (pointerNode_) pointerNode_->setVisible(false);
}

void UIManager::dropHighlight() {
    if (!highlight_) return;
    // Detached before the reference is released, because the release may free the sprite.
    highlight_->removeFromParent(true);
    highlight_.reset();
}

void UIManager::tutorialPointerBtnCallback() {
    // The pointer and highlight are cleared before the callback runs, so that it can show the next
    // pointer and highlight without having them removed again here.
    if (pointerNode_) pointerNode_->setVisible(false);
    dropHighlight();
    if (pointerTapCallback_) {
        std::function<void()> tap = pointerTapCallback_;
        tap();
    }
}

// ---- Notices ----

void UIManager::showNoticeMsg(GameConstant::NoticeType type) {
    // The type on screen is still at the front of the queue, so this refuses a repeat of it as
    // well as of a waiting one.
    if (std::find(noticeQueue_.begin(), noticeQueue_.end(), type) != noticeQueue_.end()) return;
    noticeQueue_.push_back(type);
    // Only the first type starts the chain. With one banner showing, a second type makes the size
    // 2 and is started when the first one ends.
    if (noticeQueue_.size() == 1 && !isShowingNotice_) showNextNoticeMsg();
}

void UIManager::showNextNoticeMsg() {
    // Without the banner layer the notice waits in the queue for the HUD to be built.
    if (noticeQueue_.empty() || !noticeLayer_) return;
    const int type = noticeQueue_.front();
    char image[32];
    // Type 3 gives notice_03.png, while the text lookup below gets 2, one lower.
    std::snprintf(image, sizeof(image), "notice_%02d.png", type);
    const std::string text = LocaleManager::getInstance()->getString("GAME_TXT_NOTICE_MSG", {type - 1}, "");
    showNoticeMsg(std::string(image), text);
}

// Shows a banner at once without adding to the queue. The image is used for Japanese only, the
// text for the other languages.
void UIManager::showNoticeMsg(const std::string& image, const std::string& text) {
    if (!noticeLayer_) return;
    isShowingNotice_ = true;
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("notice_frame.png");
    // Anchored at its top centre, the frame rests with its top edge on the top of the screen.
    frame->setAnchorPoint(engine::Vec2(0.5f, 1));
    const engine::Vec2 rest(Game::SCREEN_CENTER.x, Game::SCREEN_SIZE.height);
    frame->setPosition(rest);
    noticeLayer_->addChild(frame, 2000);
    const engine::Size size = frame->getContentSize();
    const engine::Vec2 middle(size.width / 2, size.height / 2);
    if (LocaleManager::getInstance()->getLanguage() == kJapanese) {
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(image);
        picture->setPosition(middle);
        frame->addChild(picture, 2000);
    } else {
        engine::Label* label = engine::Label::createWithTTF(text, Game::getTxtFontName(), 26);
        label->setPosition(middle + engine::Vec2(10, -35));
        label->setTextColor(engine::Color4B(76, 43, 18, 255));
        label->enableOutline(engine::Color4B(255, 255, 255, 255), 3);
        label->enableBold();
        const float width = label->getContentSize().width;
        // Long texts are only ever shrunk: a width of 650 gives a scale of 0.8, while one of 400
        // stays as it is.
        if (width > kNoticeWidth) label->setScale(kNoticeWidth / width);
        frame->addChild(label, 2000);
    }
    // One frame height higher is just out of view: with a screen 1000 high and a frame of 120, the
    // top edge waits at 1120 and the bottom edge at 1000.
    const engine::Vec2 above = rest + engine::Vec2(0, size.height);
    // Three sequences run side by side on the frame. This one drops it in during the first 0.4
    // seconds, hidden until it has been placed above the screen.
    frame->runAction(engine::Sequence::create(engine::Hide::create(), engine::Place::create(above),
                                              engine::Show::create(),
                                              engine::EaseBounceOut::create(engine::MoveTo::create(0.4f, rest))));
    // Starts 2.4 seconds in, long after the drop has ended, so the two moves never compete for the
    // position.
    frame->runAction(engine::Sequence::create(engine::DelayTime::create(2.4f),
                                              engine::EaseIn::create(engine::MoveTo::create(0.4f, above), 3.f),
                                              engine::Hide::create()));
    // The next banner starts at 2.4 seconds, dropping in while this one slides out. The further
    // 0.4 seconds let that slide finish before the frame is removed at 2.8.
    frame->runAction(engine::Sequence::create(engine::DelayTime::create(2.4f), engine::CallFunc::create([this] {
                                                  if (!noticeQueue_.empty()) noticeQueue_.pop_front();
                                                  isShowingNotice_ = false;
                                                  showNextNoticeMsg();
                                              }),
                                              engine::DelayTime::create(0.4f), engine::RemoveSelf::create(true)));
}
