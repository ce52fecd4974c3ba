/*
 * Shows the coins and product counts in a top bar and passes taps on to two callbacks. The coin
 * counter has a shown and a target value: setCoin makes them equal, while addCoin sets only the
 * target and a speed, and update then closes the gap step by step. Setup sets the content size
 * before it places anything else, because the positions are offsets from the bar's centre.
 */
#include "ui/core/UITopHeaderNode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/Game.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "services/AudioManager.h"
#include "widgets/SmartButton.h"

namespace {
const char* const kFont = "fonts/japanese.ttc";
const engine::Color3B kCoinColour(238, 220, 25);
const engine::Vec2 kCoinOffset(-85, -28);

// Negative values become 0 first, as converting a negative double to an unsigned type is
// undefined. The cast drops the fraction, so 1234.9 shows as 1,234 while the counter is running.
std::string commaText(double value) {
    return Game::getNumToCommaString(static_cast<unsigned long long>(std::max(0.0, value)), 3, ",");
}
}  // namespace

UITopHeaderNode* UITopHeaderNode::create(const std::function<void()>& recipe, const std::function<void()>& touch) {
    auto* node = new UITopHeaderNode();
    if (!node->init() || !node->setup(recipe, touch)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

UITopHeaderNode::~UITopHeaderNode() = default;

engine::Vec2 UITopHeaderNode::centre() const {
    return engine::Vec2(getContentSize().width / 2, getContentSize().height / 2);
}

engine::Label* UITopHeaderNode::makeLabel(const engine::Vec2& anchor, const engine::Vec2& offset,
                                          const engine::Color3B& colour) {
    engine::Label* label = engine::Label::createWithTTF("0", kFont, 24);
    label->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
    label->enableOutline(engine::Color4B(79, 32, 0, 255), 2);
    label->setAnchorPoint(anchor);
    label->setPosition(centre() + offset);
    addChild(label, 2000);
    return label;
}

bool UITopHeaderNode::setup(const std::function<void()>& recipe, const std::function<void()>& touch) {
    recipeCallback_ = recipe;
    touchCallback_ = touch;
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("header.png");
    const engine::Size size = background->getContentSize();
    background->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    addChild(background, 0);
    setContentSize(size);

    // The anchors decide which way a number grows. The coins keep their right edge and grow to the
    // left; the two product counts grow away from the gap between 90 and 110, so longer numbers do
    // not run into each other.
    coinLabel_ = makeLabel(engine::Vec2(1, 0.5f), kCoinOffset, kCoinColour);
    currentProductLabel_ = makeLabel(engine::Vec2(1, 0.5f), engine::Vec2(90, -28), engine::Color3B(212, 40, 29));
    totalProductLabel_ = makeLabel(engine::Vec2(0, 0.5f), engine::Vec2(110, -28), engine::Color3B(255, 239, 234));

    recipeBtn_ = SmartButton::create("btn_recipe.png", "btn_recipe.png", "btn_recipe.png", engine::TextureResType::PLIST);
    if (!recipeBtn_) return false;
    recipeBtn_->setPosition(centre() + engine::Vec2(245, -55));
    recipeBtn_->setTouchEnabled(true);
    recipeBtn_->addClickEventListener([this](engine::Ref*) { recipeBtnCallback(); });
    addChild(recipeBtn_, 2005);

    touchArea_ = engine::ui::Button::create("Game/bg/bg_black.png", "Game/bg/bg_black.png");
    // The bar's size is used as a scale factor, so a picture of one unit by one unit is stretched
    // to cover just the bar; a larger picture would reach past it.
    touchArea_->setScale(size.width, size.height);
    touchArea_->setCascadeOpacityEnabled(true);
    touchArea_->setOpacity(0);
    touchArea_->setPosition(centre());
    touchArea_->setTouchEnabled(true);
    touchArea_->addClickEventListener([this](engine::Ref*) { touchBtnCallback(); });
    // Stays below the recipe button at 2005, so that a tap on the button goes to the button and
    // not to the bar.
    addChild(touchArea_, 2000);
    return true;
}

// With both values equal, update has nothing left to do, so this also ends a count still in
// progress.
void UITopHeaderNode::setCoin(int coins) {
    shownCoin_ = targetCoin_ = coins;
    refreshCoin();
}

void UITopHeaderNode::addCoin(int change, int newTotal) {
    targetCoin_ = newTotal;
    // Twice the distance per second closes any gap in half a second: from 1000 to 1500 the speed
    // is 1000 a second. A call during a running count measures from the value shown at that
    // moment.
    countSpeed_ = 2.0 * std::fabs(targetCoin_ - shownCoin_);
    char text[48];
    // The sign is written separately and the amount goes through llabs, whose wider type also
    // holds the magnitude of the smallest int. A change of 0 reads "+0".
    std::snprintf(text, sizeof(text), "%s%s", change < 0 ? "-" : "+",
                  Game::getNumToCommaString(static_cast<unsigned long long>(std::llabs(change)), 3, ",").c_str());
    engine::Label* label = engine::Label::createWithTTF(text, kFont, 24);
    label->setTextColor(engine::Color4B(kCoinColour.r, kCoinColour.g, kCoinColour.b, 255));
    label->enableOutline(engine::Color4B(79, 32, 0, 255), 2);
    label->setAnchorPoint(engine::Vec2(1, 0.5f));
    const engine::Vec2 at = coinLabel_->getPosition();
    // A gain rises toward the counter, from 50 below it to 30 below; a loss or a zero change sinks
    // the other way.
    const bool gain = change > 0;
    label->setPosition(at + engine::Vec2(0, gain ? -50.f : -30.f));
    addChild(label, 2005);
    label->runAction(engine::Sequence::create(engine::MoveTo::create(0.5f, at + engine::Vec2(0, gain ? -30.f : -50.f)),
                                              engine::RemoveSelf::create(true)));
    // Runs beside the move and ends with it, 0.3 + 0.2 = 0.5 s, so the label has faded out when
    // RemoveSelf takes it away.
    label->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), engine::FadeOut::create(0.2f)));
}

// The clamp makes the counter land exactly on the target: at 1490 of 1500 with speed 1000, a step
// of 0.016 s would give 1506 and is cut to 1500. The values are then equal, and later calls return
// without touching the label.
void UITopHeaderNode::update(float dt) {
    if (targetCoin_ > shownCoin_) {
        shownCoin_ = std::min(targetCoin_, shownCoin_ + countSpeed_ * dt);
    } else if (targetCoin_ < shownCoin_) {
        shownCoin_ = std::max(targetCoin_, shownCoin_ - countSpeed_ * dt);
    } else {
        return;
    }
    refreshCoin();
}

void UITopHeaderNode::refreshCoin() { coinLabel_->setString(commaText(shownCoin_)); }

void UITopHeaderNode::setProductCurrentValue(int count) { currentProductLabel_->setString(std::to_string(count)); }

void UITopHeaderNode::setProductTotalValue(int count) { totalProductLabel_->setString(std::to_string(count)); }

void UITopHeaderNode::setTouchEnabledAllButtons(bool enabled) { recipeBtn_->setTouchEnabled(enabled); }

bool UITopHeaderNode::isTouchEnabledAllButtons() const { return recipeBtn_->isTouchEnabled(); }

// World position of the label's anchor, which is the middle of the number's right edge and so does
// not shift as digits are added.
engine::Vec2 UITopHeaderNode::getCreateProductCountPosition() const {
    return currentProductLabel_->convertToWorldSpaceAR(engine::Vec2());
}

engine::Vec2 UITopHeaderNode::getRecipeBtnPosition() const { return recipeBtn_->convertToWorldSpaceAR(engine::Vec2()); }

void UITopHeaderNode::recipeBtnCallback() {
    AudioManager::getInstance()->playSfx("sfx_btn_recipe", false);
    if (recipeCallback_) recipeCallback_();
}

void UITopHeaderNode::touchBtnCallback() {
    if (touchCallback_) touchCallback_();
}
