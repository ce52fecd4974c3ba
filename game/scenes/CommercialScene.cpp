#include "scenes/CommercialScene.h"

#include "ads/AdsManager.h"
#include "app/Game.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/app/Director.h"
#include "engine/ui/Button.h"
#include "model/managers/GameManager.h"

namespace {
const int kCloseButtonZOrder = 3000;
const char* const kCloseTimerKey = "CommercialScene.close";
}  // namespace

CommercialScene* CommercialScene::create() { return scenefactory::create<CommercialScene>(); }

bool CommercialScene::init() {
    if (!Scene::init()) return false;
    // A screen-wide, invisible tap area; hidden until the interstitial has had its chance.
    closeButton_ = engine::ui::Button::create();
    closeButton_->setContentSize(Game::SCREEN_SIZE);
    closeButton_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    closeButton_->setPosition(Game::SCREEN_CENTER);
    closeButton_->setVisible(false);
    closeButton_->addClickEventListener([this](engine::Ref*) { backToPrevScene(); });
    addChild(closeButton_, kCloseButtonZOrder);
    return true;
}

void CommercialScene::onEnter() {
    Scene::onEnter();
    AdsManager* ads = AdsManager::getInstance();
    ads->hideBanner(false);
    ads->hideWebViewAds(false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kOpeningSeconds),
                                       engine::DelayTime::create(kPauseAfterOpening),
                                       engine::CallFunc::create([this] { showInterstitialAds(); })));
}

void CommercialScene::onEnterTransitionDidFinish() { Scene::onEnterTransitionDidFinish(); }

void CommercialScene::onExitTransitionDidStart() { Scene::onExitTransitionDidStart(); }

void CommercialScene::onExit() {
    AdsManager::getInstance()->showBanner(false);
    Scene::onExit();
}

void CommercialScene::showInterstitialAds() {
    AdsManager::getInstance()->showInterstitial("default", false);
    scheduleOnce([this](float) { closeButton_->setVisible(true); }, kCloseDelaySeconds, kCloseTimerKey);
}

void CommercialScene::backToPrevScene() {
    GameManager* gameManager = Game::getInstance()->getGameManager();
    // The interstitial's closed event may have taken the scene away already.
    if (!gameManager || !gameManager->isShowingCommercial) return;
    gameManager->isShowingCommercial = false;
    engine::Director::getInstance()->popScene();
}
