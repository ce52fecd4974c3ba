#include "ui/core/UICustomPage.h"

#include "app/Game.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/RefPtr.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "ui/core/AnimationManager.h"

namespace {

// Action tags on the page's own nodes, so that a new run can replace a pending one.
constexpr int kBlockerActionTag = 0x5A01;
constexpr int kRootAnimationTag = 0x5A02;

constexpr float kOffScreenFactor = 1.5f;
constexpr float kCoverFactor = 1.2f;
constexpr float kBaseScale = 0.9f;

// One of the page's full-screen or frame buttons: a one-pixel file image stretched by the
// scale, swallowing what it takes. Cascading opacity lets an opacity of 0 reach the image.
engine::ui::Button* makeStretchedButton(const std::string& image) {
    auto* button = engine::ui::Button::create(image, image, "", engine::ui::TextureResType::LOCAL);
    button->setCascadeOpacityEnabled(true);
    button->setPressedActionEnabled(false);
    return button;
}

engine::Size screen() { return Game::SCREEN_SIZE; }

}  // namespace

UICustomPage::~UICustomPage() = default;

void UICustomPage::setupBaseNode() {
    homePosition = engine::Vec2();
    backgroundTouchCallback = nullptr;
    isRemoving = false;

    const engine::Size s = screen();
    touchBlocker = makeStretchedButton("Game/bg/bg_black.png");
    touchBlocker->setPosition(Game::SCREEN_CENTER);
    touchBlocker->setScale(kCoverFactor * s.width, kCoverFactor * s.height);
    touchBlocker->setOpacity(0);
    touchBlocker->setVisible(false);
    addChild(touchBlocker, 3000);

    rootNode = engine::Node::create();
    addChild(rootNode, 2000);
    baseNode = engine::Node::create();
    rootNode->addChild(baseNode, 2000);

    dimBackground = makeStretchedButton("Game/bg/bg_black_150.png");
    dimBackground->addClickEventListener([this](engine::Ref*) { dummyBackBtnCallback(); });
    dimBackground->setPosition(Game::SCREEN_CENTER);
    dimBackground->setScale(kCoverFactor * s.width, kCoverFactor * s.height);
    addChild(dimBackground, 0);

    frameTouchArea = makeStretchedButton("Game/bg/bg_black_150.png");
    frameTouchArea->setOpacity(0);
    frameTouchArea->setVisible(false);
    baseNode->addChild(frameTouchArea, 0);

    setScale(kBaseScale);
    // Content laid out in screen coordinates inside the scaled base node ends up centred.
    homePosition = engine::Vec2(s.width * 0.5f * (1.f - kBaseScale), s.height * 0.5f * (1.f - kBaseScale));
    rootNode->setPosition(homePosition);
}

void UICustomPage::setPosition(const engine::Vec2& pos) {
    homePosition = pos;
    if (rootNode) rootNode->setPosition(pos);
}

void UICustomPage::setScale(float scale) {
    if (baseNode) baseNode->setScale(scale);
}

float UICustomPage::getScale() const { return baseNode ? baseNode->getScale() : 1.f; }

bool UICustomPage::isVisible() const { return rootNode && rootNode->isVisible(); }

void UICustomPage::setBackgroundTouch(std::function<void()> callback, const engine::Size& size,
                                      const engine::Vec2& pos) {
    backgroundTouchCallback = std::move(callback);
    if (!frameTouchArea) return;
    if (backgroundTouchCallback) {
        frameTouchArea->setPosition(pos);
        frameTouchArea->setScale(size.width, size.height);
        frameTouchArea->setVisible(true);
    } else {
        frameTouchArea->setVisible(false);
    }
}

void UICustomPage::dummyBackBtnCallback() {
    if (backgroundTouchCallback) {
        // The callback may close and release the page; keep it alive until it returns.
        engine::RefPtr<UICustomPage> keep(this);
        auto callback = backgroundTouchCallback;
        callback();
    }
}

void UICustomPage::blockTouches(float d) {
    if (!touchBlocker) return;
    touchBlocker->stopActionByTag(kBlockerActionTag);
    touchBlocker->setVisible(true);
    auto* run = engine::Sequence::create(engine::DelayTime::create(d), engine::Hide::create());
    run->setTag(kBlockerActionTag);
    touchBlocker->runAction(run);
}

void UICustomPage::tagRootAnimation(engine::Action* action) {
    if (action) action->setTag(kRootAnimationTag);
}

void UICustomPage::setDimBackgroundOpacity(int opacity) {
    if (dimBackground) dimBackground->setOpacity(static_cast<uint8_t>(opacity < 0 ? 0 : opacity > 255 ? 255 : opacity));
}

void UICustomPage::cascadeRootOpacity() {
    rootNode->setCascadeOpacityEnabled(true);
    baseNode->setCascadeOpacityEnabled(true);
}

void UICustomPage::show() {
    if (baseNode) baseNode->setVisible(true);
    if (touchBlocker) {
        touchBlocker->stopActionByTag(kBlockerActionTag);
        touchBlocker->setVisible(false);
    }
    if (dimBackground) dimBackground->setVisible(true);
}

void UICustomPage::slideIn(const engine::Vec2& from, float d, bool backOut) {
    if (!rootNode) return;
    const float duration = AnimationManager::resolveDuration(from, homePosition, d, backOut ? 1800.f : 900.f);
    rootNode->stopActionByTag(kRootAnimationTag);
    tagRootAnimation(backOut ? AnimationManager::moveWithBackOut(rootNode, from, homePosition, 0, duration)
                             : AnimationManager::moveWithEaseOut(rootNode, from, homePosition, 0, duration));
    blockTouches(duration);
    dimBackground->setVisible(true);
}

void UICustomPage::showFromTop(float d) {
    slideIn(engine::Vec2(homePosition.x, kOffScreenFactor * screen().height), d, true);
}

void UICustomPage::showFromLeft(float d) {
    slideIn(engine::Vec2(-kOffScreenFactor * screen().width, homePosition.y), d, false);
}

void UICustomPage::showFromRight(float d) {
    slideIn(engine::Vec2(kOffScreenFactor * screen().width, homePosition.y), d, false);
}

void UICustomPage::showByScale(bool fade, float d) {
    if (!rootNode) return;
    const float duration = d == -1.f ? 0.4f : d;
    rootNode->stopActionByTag(kRootAnimationTag);
    // Hidden at scale 0 from this frame on, not only from the first step on the next.
    rootNode->setVisible(false);
    rootNode->setScale(0.f);
    engine::FiniteTimeAction* grow = engine::EaseBackOut::create(engine::ScaleTo::create(duration, 1.f));
    if (fade) {
        cascadeRootOpacity();
        rootNode->setOpacity(0);
        grow = engine::Spawn::create(grow, engine::FadeIn::create(duration));
    }
    auto* run = engine::Sequence::create(engine::DelayTime::create(0), engine::Show::create(), grow);
    tagRootAnimation(rootNode->runAction(run));
    blockTouches(duration);
    dimBackground->setVisible(true);
}

void UICustomPage::showDummyBtn(float d) {
    if (!touchBlocker) return;
    blockTouches(d);
    dimBackground->setVisible(true);
}

void UICustomPage::hide(bool remove) {
    if (isRemoving) return;
    if (rootNode) {
        // A show still pending would bring the root back on its next step.
        rootNode->stopActionByTag(kRootAnimationTag);
        rootNode->setVisible(false);
    }
    if (touchBlocker) {
        touchBlocker->stopActionByTag(kBlockerActionTag);
        touchBlocker->setVisible(false);
    }
    if (dimBackground) dimBackground->setVisible(false);
    if (remove) removeUIFromParent(0);
}

void UICustomPage::hideToPoint(bool remove, float d, const engine::Vec2& target) {
    if (isRemoving || !rootNode) return;
    const float duration = AnimationManager::resolveDuration(homePosition, target, d, 1800.f);
    rootNode->stopActionByTag(kRootAnimationTag);
    auto* run = engine::Sequence::create(engine::DelayTime::create(0),
                                         engine::EaseIn::create(engine::MoveTo::create(duration, target), 3.f),
                                         engine::Hide::create());
    tagRootAnimation(rootNode->runAction(run));
    blockTouches(duration);
    dimBackground->setVisible(false);
    if (remove) removeUIFromParent(duration);
}

void UICustomPage::hideToTop(bool remove, float d) {
    hideToPoint(remove, d, engine::Vec2(homePosition.x, kOffScreenFactor * screen().height));
}

void UICustomPage::hideToLeft(bool remove, float d) {
    hideToPoint(remove, d, engine::Vec2(-kOffScreenFactor * screen().width, homePosition.y));
}

void UICustomPage::hideToRight(bool remove, float d) {
    hideToPoint(remove, d, engine::Vec2(kOffScreenFactor * screen().width, homePosition.y));
}

void UICustomPage::hideByScale(bool fade, bool remove, float d) {
    if (isRemoving || !rootNode) return;
    const float duration = d == -1.f ? 1.f / 3.f : d;
    rootNode->stopActionByTag(kRootAnimationTag);
    engine::FiniteTimeAction* shrink = engine::EaseBackIn::create(engine::ScaleTo::create(duration, 0.f));
    if (fade) {
        cascadeRootOpacity();
        shrink = engine::Spawn::create(shrink, engine::FadeOut::create(duration));
    }
    tagRootAnimation(rootNode->runAction(engine::Sequence::create(engine::DelayTime::create(0), shrink)));
    blockTouches(duration);
    dimBackground->setVisible(false);
    if (remove) removeUIFromParent(duration);
}

void UICustomPage::hideDummyBtn(float d) {
    if (isRemoving || !touchBlocker) return;
    blockTouches(d);
    dimBackground->setVisible(false);
}

void UICustomPage::removeUIFromParent(float d) {
    isRemoving = true;
    auto* leave = engine::CallFunc::create([this] {
        engine::RefPtr<UICustomPage> keep(this);
        removeFromParentAndCleanup(true);
        // Posted so that it runs once the page itself is gone at the end of this frame's
        // actions: its own sheets then have no user left and go too.
        engine::MainThreadQueue::getInstance().post(
            [] { engine::TextureCache::getInstance().removeUnusedTextures(); });
    });
    runAction(engine::Sequence::create(engine::DelayTime::create(d), leave));
}
