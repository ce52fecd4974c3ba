/*
 * Keeps a whole-number percent between 0 and a maximum and draws it as a ball position and a
 * cropped progress image. layout() derives both from the percent and the content size, so changes
 * to either end there. Touches pass through the Widget handlers first, then percentFromTouch()
 * turns the finger's position into a percent, and fire() tells the listener. Setting the percent
 * from code moves the ball without an event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

namespace engine::ui {

Slider* Slider::create() {
    auto* s = new Slider();
    s->init();
    s->autorelease();
    return s;
}

Slider* Slider::create(const std::string& barTexture, const std::string& normalBallTexture, TextureResType type) {
    Slider* s = create();
    s->loadBarTexture(barTexture, type);
    s->loadSlidBallTextures(normalBallTexture, "", "", type);
    return s;
}

bool Slider::init() {
    bar_ = Sprite::create();
    progress_ = Sprite::create();
    ball_ = Sprite::create();
    // Anchored at its left edge, so narrowing the image trims it from the right.
    progress_->setAnchorPoint(Vec2(0.f, 0.5f));
    addChild(bar_, -2);
    addChild(progress_, -1);
    addChild(ball_, 1);
    setTouchEnabled(true);
    return Widget::init();
}

void Slider::loadInto(Sprite* sprite, const std::string& file, TextureResType type) {
    type_ = type;
    if (file.empty())
        sprite->setSpriteFrame(static_cast<SpriteFrame*>(nullptr));
    else if (type == TextureResType::PLIST)
        sprite->setSpriteFrame(file);
    else
        sprite->setTexture(file);
}

void Slider::loadBarTexture(const std::string& file, TextureResType type) {
    barFile_ = file;
    loadInto(bar_, file, type);
    setContentSize(bar_->getContentSize());
}

void Slider::loadProgressBarTexture(const std::string& file, TextureResType type) {
    progressFile_ = file;
    // Makes layout() record the full rectangle again, even when the new image lies in the same
    // texture as the old one.
    progressTexture_ = nullptr;
    loadInto(progress_, file, type);
    layout();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                  TextureResType type) {
    ballNormal_ = normal;
    ballPressed_ = pressed;
    ballDisabled_ = disabled;
    // The normal image goes in first, so a pressed or disabled state without its own image still
    // shows a ball.
    loadInto(ball_, normal, type);
    pressStateChanged();
    layout();
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, maxPercent_);
    layout();
}

void Slider::setMaxPercent(int maxPercent) {
    // At least 1, because layout() divides by it. The percent is then clamped again: 80 with a new
    // maximum of 50 becomes 50.
    maxPercent_ = std::max(1, maxPercent);
    setPercent(percent_);
}

void Slider::layout() {
    if (!bar_) return;
    const Size& cs = getContentSize();
    float fraction = static_cast<float>(percent_) / static_cast<float>(maxPercent_);
    bar_->setPosition(cs.width * 0.5f, cs.height * 0.5f);
    ball_->setPosition(cs.width * fraction, cs.height * 0.5f);
    progress_->setPosition(0.f, cs.height * 0.5f);
    // The progress image shows its left part only, up to the ball.
    if (Texture* t = progress_->getTexture()) {
        SpriteFrame* f = progress_->getSpriteFrame();
        Rect full = f && !f->isRotated() ? f->getRect() : Rect(Vec2(), t->getContentSize());
        if (progressFull_.size.isEmpty() || progressTexture_ != t) {
            progressFull_ = full;
            progressTexture_ = t;
        }
        // Scales the saved full width, not the last cropped one, so going from 50 to 100 percent
        // restores the whole image.
        progress_->setTextureRect(Rect(progressFull_.origin, Size(progressFull_.size.width * fraction, progressFull_.size.height)));
    }
}

Node* Slider::getVirtualRenderer() const { return bar_; }
Size Slider::getVirtualRendererSize() const { return bar_->getContentSize(); }

void Slider::fire(EventType type) {
    if (sliderCallback_) {
        // The listener may drop the last other reference to the slider or replace the callback, so
        // both are held until the call returns.
        RefPtr<Widget> self(this);
        ccSliderCallback running = sliderCallback_;
        running(this, type);
    }
}

void Slider::percentFromTouch(const Vec2& worldPoint) {
    float width = getContentSize().width;
    if (width <= 0.f) return;
    float x = convertToNodeSpace(worldPoint).x;
    // Rounds to the nearest step: with width 200 and maximum 10, x = 47 gives 2.35 and so 2, while
    // x = 50 gives 2.5 and so 3. Touches beyond either end count as that end.
    int p = static_cast<int>(std::lround(std::clamp(x / width, 0.f, 1.f) * static_cast<float>(maxPercent_)));
    if (p == percent_) return;
    setPercent(p);
    fire(EventType::ON_PERCENTAGE_CHANGED);
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
    if (!Widget::onTouchBegan(touch, event)) return false;
    // Runs before the press event, so a press that moves the ball reports the percentage change
    // first.
    percentFromTouch(touch->getLocation());
    fire(EventType::ON_SLIDEBALL_DOWN);
    return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
    Widget::onTouchMoved(touch, event);
    percentFromTouch(touch->getLocation());
}

void Slider::onTouchEnded(Touch* touch, Event* event) {
    Widget::onTouchEnded(touch, event);
    fire(EventType::ON_SLIDEBALL_UP);
}

void Slider::onTouchCancelled(Touch* touch, Event* event) {
    Widget::onTouchCancelled(touch, event);
    fire(EventType::ON_SLIDEBALL_CANCEL);
}

void Slider::onPressStateChangedToNormal() { loadInto(ball_, ballNormal_, type_); }

void Slider::onPressStateChangedToPressed() {
    if (!ballPressed_.empty()) loadInto(ball_, ballPressed_, type_);
}

void Slider::onPressStateChangedToDisabled() {
    if (!ballDisabled_.empty()) loadInto(ball_, ballDisabled_, type_);
}

void Slider::copySpecialProperties(const Widget* model) {
    const auto* s = dynamic_cast<const Slider*>(model);
    if (!s) return;
    loadBarTexture(s->barFile_, s->type_);
    loadProgressBarTexture(s->progressFile_, s->type_);
    loadSlidBallTextures(s->ballNormal_, s->ballPressed_, s->ballDisabled_, s->type_);
    // Must precede setPercent(), which would otherwise clamp to the clone's old maximum: 150 of
    // 200 would become 100.
    maxPercent_ = s->maxPercent_;
    setPercent(s->percent_);
    sliderCallback_ = s->sliderCallback_;
}

}  // namespace engine::ui
