#include "ui/widgets/SwipeBtnImage.h"

#include "engine/actions/IntervalActions.h"
#include "engine/scene/ClippingNode.h"
#include "ui/core/UIParts.h"

namespace {
// The knob's centre sits this far in from either end of the track.
constexpr float kKnobInset = 15.f;
constexpr float kSlide = 0.1f;
}  // namespace

SwipeBtnImage* SwipeBtnImage::create(bool on) { return UIParts::adoptNode(new SwipeBtnImage(), on); }

SwipeBtnImage::~SwipeBtnImage() = default;

void SwipeBtnImage::setup(bool on) {
    isOn = on;
    setCascadeOpacityEnabled(true);
    baseImg = engine::Sprite::createWithSpriteFrameName("base_off.png");
    const engine::Size track = baseImg->getContentSize();
    baseImg->setPosition(track.width / 2, track.height / 2);
    baseImg->setCascadeOpacityEnabled(true);
    addChild(baseImg, 2000);

    // The on colour shows exactly where the mask is; the mask's x scale (0 or 1) reveals it
    // from the left end.
    auto* stencil = engine::Node::create();
    onFillMaskImg = engine::Sprite::createWithSpriteFrameName("base_on.png");
    onFillMaskImg->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    stencil->addChild(onFillMaskImg, -1);
    auto* clip = engine::ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.05f);
    clip->setCascadeOpacityEnabled(true);
    clip->setPosition(baseImg->getPositionX() - track.width / 2, baseImg->getPositionY());
    auto* onFill = engine::Sprite::createWithSpriteFrameName("base_on.png");
    onFill->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    clip->addChild(onFill, 2000);
    addChild(clip, 2005);

    knobImg = engine::Sprite::createWithSpriteFrameName("btn_on_off.png");
    knobImg->setPosition(knobPosition(true));
    addChild(knobImg, 2010);
    if (!on) {
        knobImg->setPosition(knobPosition(false));
        onFillMaskImg->setScaleX(0.f);
    }
    setContentSize(track);
}

engine::Vec2 SwipeBtnImage::knobPosition(bool on) const {
    const engine::Size track = baseImg->getContentSize();
    const engine::Vec2 onEnd = baseImg->getPosition() + engine::Vec2(track.width / 2 - kKnobInset, 2);
    return on ? onEnd : onEnd - engine::Vec2(track.width - 2 * kKnobInset, 0);
}

void SwipeBtnImage::setIsBtnOn(bool on, bool animate) {
    if (on == isOn) return;
    isOn = on;
    knobImg->stopAllActions();
    onFillMaskImg->stopAllActions();
    // To the end positions rather than by the slide's length: a switch back during a slide
    // would otherwise leave the knob off its end.
    if (animate) {
        onFillMaskImg->runAction(engine::ScaleTo::create(kSlide, on ? 1.f : 0.f, 1.f));
        knobImg->runAction(engine::MoveTo::create(kSlide, knobPosition(on)));
    } else {
        onFillMaskImg->setScale(on ? 1.f : 0.f, 1.f);
        knobImg->setPosition(knobPosition(on));
    }
}
