/*
 * Plays a timed opening, asks for an interstitial and then uncovers a screen-wide close button.
 * init builds the nodes and gives the bird a sequence that ends in showInterstitialAds, so nothing
 * else has to start the ad. With the header's times the ad is requested after 1.65 + 0.2 = 1.85
 * seconds and the button shows 3 seconds later. Leaving hangs on the game manager's
 * isShowingCommercial flag, which must be set for backToPrevScene to do anything.
 */
#include "scenes/CommercialScene.h"

#include <cstdio>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "app/Game.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/app/Director.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "model/managers/GameManager.h"

namespace {
// Ranks above the background at 0. The 2000 given to the caption and the bird only orders them
// inside the background.
const int kCloseButtonZOrder = 3000;

std::vector<std::string> frameNames(const char* format, int count) {
    std::vector<std::string> names;
    // Frame files are numbered from 1: "tx_cm_%02d.png" with a count of 4 gives tx_cm_01.png to
    // tx_cm_04.png.
    for (int i = 1; i <= count; ++i) {
        char name[32];
        // Bounded by the buffer: a name longer than 31 characters would be cut, not overflow.
        std::snprintf(name, sizeof(name), format, i);
        names.emplace_back(name);
    }
    return names;
}
}  // namespace

CommercialScene* CommercialScene::create() { return scenefactory::create<CommercialScene>(); }

bool CommercialScene::init() {
    if (!Scene::init()) return false;
    // A screen-wide, invisible tap area; hidden until the interstitial has had its chance.
    closeButton_ = engine::ui::Button::create("Game/bg/bg_black.png", "Game/bg/bg_black.png");
    closeButton_->setScale(Game::SCREEN_SIZE.width, Game::SCREEN_SIZE.height);
    closeButton_->setCascadeOpacityEnabled(true);
    // Stays 0, so the button remains unseen even after the Show action makes it visible.
    closeButton_->setOpacity(0);
    closeButton_->setTouchEnabled(true);
    closeButton_->setPosition(Game::SCREEN_CENTER);
    closeButton_->setVisible(false);
    closeButton_->addClickEventListener([this](engine::Ref*) { backToPrevScene(); });
    addChild(closeButton_, kCloseButtonZOrder);

    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("cm_bg.png");
    background->setAnchorPoint(engine::Vec2(0.5f, 0));
    background->setPosition(engine::Vec2(Game::SCREEN_CENTER.x, 0));
    const engine::Size bg = background->getContentSize();
    // One scale for both axes, taken from the width if the screen is wider and from the height
    // otherwise: a screen 750 wide over a background 600 wide gives 1.25. The tests for 0 avoid a
    // division by zero.
    if (bg.width > 0 && Game::SCREEN_SIZE.width > bg.width) {
        background->setScale(Game::SCREEN_SIZE.width / bg.width);
    } else if (bg.height > 0 && Game::SCREEN_SIZE.height > bg.height) {
        background->setScale(Game::SCREEN_SIZE.height / bg.height);
    }
    addChild(background, 0);

    engine::Sprite* caption = engine::Sprite::createWithSpriteFrameName("tx_cm_01.png");
    // In the background's own coordinates, so caption and bird grow with its scale.
    caption->setPosition(engine::Vec2(bg.width / 2, bg.height / 2 + 175));
    background->addChild(caption, 2000);
    caption->runAction(engine::RepeatForever::create(
        engine::Animate::create(engine::Animation::createWithFrameNames(frameNames("tx_cm_%02d.png", 4), 0.2f))));

    engine::Sprite* bird = engine::Sprite::createWithSpriteFrameName("bird_01.png");
    // Stretches the bird's frame to the background's width: 300 on 600 gives a scale of 2.
    if (bird->getContentSize().width > 0) bird->setScale(bg.width / bird->getContentSize().width);
    // 145 below the caption, which is 175 - 145 = 30 above the background's middle.
    bird->setPosition(caption->getPosition() + engine::Vec2(0, -145));
    background->addChild(bird, 2000);
    const std::vector<std::string> flight = frameNames("bird_%02d.png", kBirdFrames);
    // The 55 frames share 1.65 seconds, 0.03 seconds each. Changing kBirdFrames alone changes the
    // pace, not the moment of the ad.
    bird->runAction(engine::Sequence::create(
        engine::Animate::create(engine::Animation::createWithFrameNames(flight, kOpeningSeconds / kBirdFrames)),
        engine::DelayTime::create(kPauseAfterOpening), engine::CallFunc::create([this] { showInterstitialAds(); })));
    return true;
}

void CommercialScene::onEnter() {
    Scene::onEnter();
    AdsManager* ads = AdsManager::getInstance();
    ads->hideBanner(false);
    ads->hideWebViewAds(false);
}

void CommercialScene::onEnterTransitionDidFinish() { Scene::onEnterTransitionDidFinish(); }

void CommercialScene::onExitTransitionDidStart() { Scene::onExitTransitionDidStart(); }

void CommercialScene::onExit() {
    AdsManager::getInstance()->showBanner(false);
    Scene::onExit();
}

void CommercialScene::showInterstitialAds() {
    AdsManager::getInstance()->showInterstitial("default", false);
    // Drops a countdown still running from an earlier call, so the delay counts from the latest
    // request.
    closeButton_->stopAllActions();
    closeButton_->runAction(engine::Sequence::create(engine::DelayTime::create(kCloseDelaySeconds), engine::Show::create()));
}

void CommercialScene::backToPrevScene() {
    GameManager* gameManager = Game::getInstance()->getGameManager();
    // The interstitial's closed event may have taken the scene away already.
    if (!gameManager || !gameManager->isShowingCommercial) return;
    // Cleared before the pop, so a second call stops at the test above and cannot pop the covered
    // scene too.
    gameManager->isShowingCommercial = false;
    engine::Director::getInstance()->popScene();
}
