#include "ui/core/UITutorialDialogNode.h"

#include <cstdio>

#include "app/Game.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "services/AudioManager.h"

UITutorialDialogNode* UITutorialDialogNode::create(int currIndex, int endIndex,
                                                   UITutorialDialogConstant::TutorialDialogType type,
                                                   const std::function<void()>& tap,
                                                   const std::function<void()>& hideDone) {
    auto* d = new UITutorialDialogNode();
    if (!d->init()) {
        delete d;
        return nullptr;
    }
    d->autorelease();
    d->setupBaseNode();
    d->tapCallback_ = tap;
    d->hideDoneCallback_ = hideDone;
    d->currIndex_ = currIndex;
    d->endIndex_ = endIndex;
    d->dialogType_ = type;
    const engine::Vec2 at(0, Game::SCREEN_SAFE_BOTTOM + 50);
    d->frameImg_ = engine::Sprite::createWithSpriteFrameName("op_tu_dialog.png");
    d->frameImg_->setPosition(at);
    d->getBaseNode()->addChild(d->frameImg_, 2000);
    d->msgImg_ = engine::Sprite::createWithSpriteFrameName(d->typeImage(currIndex));
    d->msgImg_->setPosition(at);
    d->msgImg_->setOpacity(0);
    d->getBaseNode()->addChild(d->msgImg_, 2005);
    d->tapBtn_ = engine::ui::Button::create("Game/bg/bg_black_150.png", "Game/bg/bg_black_150.png");
    d->tapBtn_->setTouchEnabled(true);
    d->tapBtn_->setScale(1.5f * Game::SCREEN_SIZE.width, 2.f * Game::SCREEN_SIZE.height);
    d->tapBtn_->setOpacity(0);
    d->tapBtn_->setVisible(false);
    d->tapBtn_->addClickEventListener([d](engine::Ref*) { d->tapBtnCallback(); });
    d->getBaseNode()->addChild(d->tapBtn_, 3000);
    return d;
}

std::string UITutorialDialogNode::typeImage(int index) const {
    char name[32];
    std::snprintf(name, sizeof(name), "tx_%s_%02d.png", dialogType_ == 0 ? "op" : "tu", index);
    return name;
}

void UITutorialDialogNode::setIndex(int curr, int end) {
    currIndex_ = curr;
    endIndex_ = end;
    msgImages_.clear();
    msgImg_->setSpriteFrame(typeImage(curr));
}

void UITutorialDialogNode::setMsgImage(const std::vector<std::string>& names, int first) {
    if (names.empty()) return;
    currIndex_ = first + 1;
    endIndex_ = first + static_cast<int>(names.size());
    msgImages_ = names;
    msgImg_->setSpriteFrame(names[0]);
    msgImageIndex_ = 1;
}

void UITutorialDialogNode::showMsg(bool showNext, float d) {
    stopAllActions();
    frameImg_->stopAllActions();
    frameImg_->setOpacity(255);
    tapBtn_->setVisible(false);
    rootNode->setVisible(true);
    showDummyBtn(d);
    runAction(engine::Sequence::create(engine::DelayTime::create(d),
                                       engine::CallFunc::create([this, showNext] { fadeInTxt(showNext); })));
}

void UITutorialDialogNode::fadeInTxt(bool showNext) {
    msgImg_->stopAllActions();
    msgImg_->runAction(engine::FadeIn::create(0.5f));
    if (showNext) {
        msgImg_->runAction(engine::Sequence::create(engine::DelayTime::create(1.5f),
                                                    engine::CallFunc::create([this] { tapBtn_->setVisible(true); })));
    }
}

void UITutorialDialogNode::showNextMsg(bool showNext) {
    if (currIndex_ == endIndex_) return;
    msgImg_->stopAllActions();
    msgImg_->runAction(engine::FadeOut::create(0.5f));
    tapBtn_->setVisible(false);
    runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([this, showNext] {
                                           ++currIndex_;
                                           if (!msgImages_.empty() && msgImageIndex_ < msgImages_.size()) {
                                               msgImg_->setSpriteFrame(msgImages_[msgImageIndex_++]);
                                           } else {
                                               msgImg_->setSpriteFrame(typeImage(currIndex_));
                                           }
                                           fadeInTxt(showNext);
                                       })));
}

void UITutorialDialogNode::hideMsg() {
    msgImg_->stopAllActions();
    msgImg_->runAction(engine::FadeOut::create(0.5f));
    tapBtn_->setVisible(false);
    frameImg_->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::FadeOut::create(0.5f),
                                                  engine::CallFunc::create([this] {
                                                      if (hideDoneCallback_) hideDoneCallback_();
                                                      hide(false);
                                                  })));
}

void UITutorialDialogNode::setBgOpacity(int opacity) { dimBackground->setOpacity(static_cast<uint8_t>(opacity)); }
void UITutorialDialogNode::setBgVisible(bool visible) { dimBackground->setVisible(visible); }

void UITutorialDialogNode::tapBtnCallback() {
    AudioManager::getInstance()->playSfx("sfx_btn_normal", false);
    if (tapCallback_) tapCallback_();
}
