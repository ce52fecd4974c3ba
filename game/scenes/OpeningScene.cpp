/*
 * Tells the opening story between two fades of a white cover. The layer starts covered, with its
 * message box built but hidden; when the scene transition ends, the cover fades out and the first
 * message appears. Taps on the box come back to the layer, which moves on to the next message or
 * hides the box after the last. The box's report that it has gone brings the cover back, and the
 * layer then hands over to MainScene.
 */
#include "scenes/OpeningScene.h"

#include "ads/AdsManager.h"
#include "app/Game.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "scenes/MainScene.h"
#include "services/AudioManager.h"
#include "ui/core/UITutorialDialogNode.h"

namespace {
const char* const kSheet = "artworks/Game/plist/op_bg.plist";
}

engine::Scene* OpeningScene::scene() { return scenefactory::sceneWithLayer<OpeningScene>(); }

OpeningScene* OpeningScene::create() { return scenefactory::create<OpeningScene>(); }

bool OpeningScene::init() {
    if (!Layer::init()) return false;
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kSheet);
    AudioManager::getInstance()->playBgm("bgm_opening", 0, 0);
    adsManager_ = AdsManager::getInstance();
    gameApp_ = Game::getInstance();
    gameManager_ = gameApp_->getGameManager();

    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("bg_op.png");
    background->setPosition(Game::SCREEN_CENTER);
    addChild(background, Z_BACKGROUND);

    whiteCover_ = engine::Sprite::create("Game/bg/bg_white.png");
    whiteCover_->setPosition(Game::SCREEN_CENTER);
    // Stretches the cover over the whole screen, whatever size its image has: an image 32 wide on
    // a screen 640 wide gets a scale of 20. A size of zero is replaced by 1, so the division stays
    // defined.
    const engine::Size& pixel = whiteCover_->getContentSize();
    whiteCover_->setScale(Game::SCREEN_SIZE.width / (pixel.width > 0 ? pixel.width : 1.f),
                          Game::SCREEN_SIZE.height / (pixel.height > 0 ? pixel.height : 1.f));
    addChild(whiteCover_, Z_COVER);

    messageBox_ = UITutorialDialogNode::create(1, 5, UITutorialDialogConstant::TUTORIAL_DIALOG_TYPE_OPENING,
                                               [this] { tapBtnCallback(); }, [this] { hideMsgDoneBtnCallback(); });
    if (messageBox_) {
        messageBox_->setPosition(Game::SCREEN_CENTER + engine::Vec2(0, 200));
        addChild(messageBox_, Z_MESSAGE);
        // Kept out of sight until onEnterTransitionDidFinish shows the first message, after the
        // cover has gone.
        messageBox_->setBgOpacity(0);
        messageBox_->hide(false);
    }

    auto* keyboard = engine::EventListenerKeyboard::create();
    keyboard->onKeyReleased = [](engine::KeyCode, engine::Event*) {};
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboard, this);
    scheduleUpdate();
    return true;
}

void OpeningScene::onEnter() {
    Layer::onEnter();
    adsManager_->hideBanner(true);
}

void OpeningScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // The first message starts 0.8 seconds after the transition (0.5 fade, 0.3 wait) and is fully
    // visible at about 1.3.
    whiteCover_->runAction(engine::Sequence::create(
        engine::FadeOut::create(kCoverFadeSeconds), engine::DelayTime::create(kAfterCoverSeconds),
        engine::CallFunc::create([this] {
            if (messageBox_) messageBox_->showMsg(true, kMessageFadeSeconds);
        })));
}

void OpeningScene::onExitTransitionDidStart() { Layer::onExitTransitionDidStart(); }

void OpeningScene::onExit() {
    Layer::onExit();
    // Gives back the frames that init registered. onEnter does not load them again.
    engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(kSheet);
}

void OpeningScene::update(float dt) { gameApp_->update(dt); }

void OpeningScene::tapBtnCallback() {
    if (!messageBox_) return;
    if (!messageBox_->isLastMsg()) {
        messageBox_->showNextMsg(true);
    } else {
        // Hiding the box does not leave the scene by itself; that waits for the box to call
        // hideMsgDoneBtnCallback.
        messageBox_->hideMsg();
    }
}

void OpeningScene::hideMsgDoneBtnCallback() {
    // The box reports its fade-out once per hide; a second report must not replace the scene twice.
    if (leaving_) return;
    leaving_ = true;
    // A fade still running on the cover would work against the new one, as both set its opacity.
    whiteCover_->stopAllActions();
    whiteCover_->runAction(engine::Sequence::create(
        engine::FadeIn::create(kCoverFadeSeconds), engine::DelayTime::create(kAfterCoverSeconds),
        engine::CallFunc::create([] { engine::Director::getInstance()->replaceScene(MainScene::scene()); })));
}
