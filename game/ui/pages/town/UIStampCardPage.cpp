/*
 * Shows a stamp card and plays the stamping of new stamps on it. setup places a sprite for each
 * stamp, with the newest at the end of the list and hidden, and shows the counts as they were
 * before those stamps. showNewStampAnimation then schedules the whole sequence in advance on one
 * running time, revealing the stamps one by one. When slot 20 is filled the card counter goes up,
 * and if more stamps follow, the full card is cleared for the next. The close button stays hidden
 * until that sequence ends.
 */
#include "ui/pages/town/UIStampCardPage.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/Game.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "model/managers/GameManager.h"
#include "services/LocaleManager.h"
#include "ui/pages/town/PageParts.h"
#include "widgets/SmartButton.h"

using namespace engine;

namespace {

const int kSlots = 20;

// Slots count from 1, five to a row, from the top left. Slot 7 is row 1, column 1 and gives (-105,
// 20); slot 20 gives (210, -120).
Vec2 slotOffset(int slot) {
    const int r = (slot - 1) / 5;
    const int c = (slot - 1) % 5;
    return Vec2(-210.f + 105.f * static_cast<float>(c), 90.f - 70.f * static_cast<float>(r));
}

std::string numberText(int value) { return std::to_string(value); }

Label* countStyleLabel(const std::string& text) {
    Label* label = Label::createWithTTF(text, "fonts/japanese.ttc", 24);
    label->setTextColor(Color4B(117, 51, 28, 255));
    label->enableOutline(Color4B(255, 255, 255, 255), 3);
    return label;
}

}  // namespace

UIStampCardPage* UIStampCardPage::create(const std::function<void()>& close, bool daily, std::vector<int> stamps,
                                         int newStamps) {
    return adoptPage(new UIStampCardPage(), close, daily, stamps, newStamps);
}

// Expects newStamps to be part of stamps, not added to it: with 22 stamps and 3 new, the first 19
// are visible.
void UIStampCardPage::setup(const std::function<void()>& close, bool daily, const std::vector<int>& stamps,
                            int newStamps) {
    setupBaseNode();
    game_ = Game::getInstance();
    gameManager_ = game_->getGameManager();
    closeCallback_ = close;
    newStamps_ = newStamps;
    daily_ = daily;
    stamps_ = stamps;
    const int cards = gameManager_ != nullptr ? gameManager_->getStampCardCount() : 0;
    const int n = static_cast<int>(stamps.size());

    Node* base = getBaseNode();
    container_ = Node::create();
    // Card, stamps and count labels share this container so that they slide in together. Opacity
    // is cascaded because the fade runs on the container alone. The button and the card counter
    // sit on the base node and stay put.
    base->addChild(container_, 2000);
    container_->setCascadeOpacityEnabled(true);
    card_ = pageparts::addFrame(container_, "stampcard_base.png", Vec2(0, Game::SCREEN_SAFE_BOTTOM + 100), 2000);
    const Vec2 cardAt = card_->getPosition();

    for (int j = 0; j < n; ++j) {
        char name[32];
        std::snprintf(name, sizeof(name), "stamp_%02d.png", stamps[static_cast<size_t>(j)]);
        // Stamps past 20 wrap around to slot 1 and lie over the first card's places, hidden as
        // long as they are new.
        const int slot = j % kSlots + 1;
        Sprite* stamp = pageparts::addFrame(container_, name, cardAt + slotOffset(slot), 2005);
        stamp->setTag(slot);
        stamp->setVisible(j < n - newStamps);
        stampSprites_.push_back(stamp);
    }

    countLabel_ = countStyleLabel(numberText(n - newStamps));
    countLabel_->setAnchorPoint(Vec2(1, 0.5f));
    countLabel_->setPosition(cardAt + Vec2(210, 183));
    container_->addChild(countLabel_, 2005);
    Label* capacity = countStyleLabel(numberText(kSlots));
    capacity->setAnchorPoint(Vec2(0, 0.5f));
    capacity->setPosition(countLabel_->getPosition() + Vec2(15, 0));
    container_->addChild(capacity, 2005);

    const char* kind = daily ? "ok" : "close";
    closeButton_ = pageparts::addSmartButton(base, std::string("btn_") + kind + "_off.png",
                                             std::string("btn_") + kind + "_on.png", "", cardAt + Vec2(0, -400), 2000,
                                             [this] { closeBtnCallback(); });
    Sprite* plate = pageparts::addFrame(base, "full_stampcard_number.png", cardAt + Vec2(0, -275), 2000);
    // The manager's count is taken to include the cards this list fills, so they are subtracted
    // here and added back by the animation. With 5 cards and 22 stamps it starts at 5 - 1 = 4.
    const int cardsBefore = cards - n / kSlots;
    cardCounter_ = Label::createWithCharMap("Game/4_Town/num_full_stampcard.png", 22, 28, '/');
    cardCounter_->setString(numberText(cardsBefore));
    // The tag holds the number shown, and the animation counts up from it.
    cardCounter_->setTag(cardsBefore);
    cardCounter_->setAnchorPoint(Vec2(1, 0.5f));
    Vec2 counterAt = plate->getPosition() + Vec2(155, 2);
    if (LocaleManager::getInstance()->getLanguage() == 0) counterAt.x += 40;
    cardCounter_->setPosition(counterAt);
    base->addChild(cardCounter_, 2005);
    if (daily) pageparts::addFrame(base, "tx_daily_login.png", cardAt + Vec2(0, 260), 2010);
}

// Does nothing without new stamps, which leaves the close button visible. It uses the positions
// and sprites as setup left them.
void UIStampCardPage::showNewStampAnimation(bool slideIn) {
    if (newStamps_ < 1) return;
    closeButton_->setVisible(false);
    Node* base = getBaseNode();
    Sprite* push = pageparts::addFrame(base, "stamp_push.png", card_->getPosition() + Vec2(0, 300), 2010);
    push->setOpacity(0);

    float d = 0;
    if (slideIn) {
        const float height = Game::SCREEN_SIZE.height;
        // Starts one screen height up and moves down by the same height, so the container ends
        // where setup put it.
        container_->setPosition(container_->getPosition() + Vec2(0, height));
        container_->setOpacity(0);
        container_->runAction(EaseBackOut::create(MoveBy::create(0.3f, Vec2(0, -height))));
        container_->runAction(FadeIn::create(0.3f));
        d = 0.3f;
    }
    // The fade and the fall are separate actions that run side by side after the same delay.
    push->runAction(Sequence::create(DelayTime::create(d), FadeIn::create(0.2f), FadeOut::create(0.3f)));
    push->runAction(Sequence::create(DelayTime::create(d), MoveBy::create(0.3f, Vec2(0, -300))));

    // The time at which the next step starts. The first stamp waits until 0.1 seconds after the
    // push has landed: 0.4 without the slide, 0.7 with it.
    float e = d + 0.4f;
    const int total = static_cast<int>(stampSprites_.size());
    // Held at 0 in case more new stamps are given than there are sprites.
    const int first = std::max(0, total - newStamps_);
    for (int i = 0; first + i < total; ++i) {
        // The sprite is looked up now and captured, because removeFullCard later shifts the
        // indices of stampSprites_.
        Sprite* stamp = stampSprites_[static_cast<size_t>(first + i)];
        runAction(Sequence::create(DelayTime::create(e),
                                   CallFunc::create([this, stamp] { showAddStampEffectAnimation(stamp); })));
        e += 0.3f;
        // The tag is the slot, so the steps below run only for the stamp that fills a card. With
        // 22 stamps, 3 new and no slide, slot 20 is stamped at 0.4 and the card is counted at 0.7.
        if (stamp->getTag() != kSlots) continue;
        runAction(Sequence::create(DelayTime::create(e), CallFunc::create([this] {
                                       cardCounter_->setTag(cardCounter_->getTag() + 1);
                                       cardCounter_->setString(numberText(cardCounter_->getTag()));
                                   })));
        // A full card is cleared only when another stamp follows; if the last stamp fills it, it
        // stays on view.
        if (first + i < total - 1) {
            runAction(Sequence::create(DelayTime::create(e), CallFunc::create([this] {
                                           countLabel_->setString(numberText(0));
                                           removeFullCard();
                                       })));
        }
    }
    // After the loop e lies 0.3 seconds past the start of the last stamp, so in the example above
    // the button returns at 1.3.
    closeButton_->runAction(Sequence::create(DelayTime::create(e), Show::create()));
}

// Takes the oldest 20 sprites, or fewer if there are not that many, and moves the next card's
// stamps to the front of the list. It runs 0.3 seconds after slot 20 starts, when that stamp's own
// 0.2 second action is over.
void UIStampCardPage::removeFullCard() {
    const size_t count = std::min<size_t>(kSlots, stampSprites_.size());
    for (size_t i = 0; i < count; ++i) {
        stampSprites_[i]->setVisible(false);
        stampSprites_[i]->removeFromParent();
    }
    stampSprites_.erase(stampSprites_.begin(), stampSprites_.begin() + static_cast<long>(count));
}

// The effect is added to the base node at a position from the container, so the two match only
// while the container is at its resting place. The slide is over before the first stamp starts.
void UIStampCardPage::showAddStampEffectAnimation(Sprite* stamp) {
    Sprite* effect = pageparts::addFrame(getBaseNode(), "stamp_ef_01.png", stamp->getPosition(), 2006);
    effect->setVisible(false);
    Animation* animation = Animation::createWithFrameNames({"stamp_ef_01.png", "stamp_ef_02.png"}, 0.1f);
    effect->runAction(Sequence::create(Show::create(), Animate::create(animation), Hide::create(), RemoveSelf::create()));
    // The stamp appears after 0.2 seconds, as the effect's two frames of 0.1 end.
    stamp->runAction(Sequence::create(DelayTime::create(0.2f), Show::create(), CallFunc::create([this, stamp] {
                                          pageparts::playSfx("sfx_stamp_get");
                                          // The count comes from the slot, not from adding one, so
                                          // it restarts at 1 after a card has been cleared.
                                          countLabel_->setString(numberText(stamp->getTag()));
                                      })));
}

void UIStampCardPage::closeBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    if (closeCallback_) closeCallback_();
}
