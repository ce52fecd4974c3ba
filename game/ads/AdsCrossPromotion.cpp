/*
 * Downloads a promoted app's picture, decodes it and builds a pop-up over the running scene.
 * Opening hides banners and web-view ads without changing what is wanted, and closing asks for
 * them back after the shrink animation. The download handler and the node callbacks use this
 * object, so it has to outlive them.
 */
#include "ads/AdsCrossPromotion.h"

#include "ads/AdsManager.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "services/AudioManager.h"
#include "services/LocaleManager.h"
#include "services/Settings.h"

const char* const AdsCrossPromotion::kPopupName = "CrossPromotion";
const char* const AdsCrossPromotion::kFrameName = "Frame";
const char* const AdsCrossPromotion::kCloseName = "Close";
const char* const AdsCrossPromotion::kLinkName = "Link";

namespace {
const char* const kTapArea = "Ads/none.png";

engine::Button* tapArea() {
    engine::Button* button = engine::Button::create(kTapArea);
    // These buttons are stretched to the area they cover, so a press must not zoom them further.
    button->setZoomScale(0);
    return button;
}
}  // namespace

AdsCrossPromotion::AdsCrossPromotion() : imageDownloader(std::make_unique<engine::Downloader>()) {}

AdsCrossPromotion::~AdsCrossPromotion() = default;

std::string AdsCrossPromotion::listUrl(int language) {
    // Any language without a case below, English included, gets "en"; 10 gives "ja".
    const char* code = "en";
    if (language == 10) code = "ja";
    else if (language == 2) code = "cn";
    else if (language == 1) code = "tw";
    std::string scheme = Settings::getInstance()->get("makerScheme");
    if (scheme.empty()) scheme = "https";
    return scheme + "://" + Settings::getInstance()->get("makerHost") +
           "/ad/top/banner.php?os=android&pn=com.halvorngames.zandoria&cat=4&l=" + code;
}

void AdsCrossPromotion::load(const std::string& imageUrl, const std::string& linkUrl) {
    imageDownloader->setOnDataTaskSuccess(
        [this, linkUrl](const engine::Downloader::Task&, std::vector<uint8_t>& data) { build(data, linkUrl); });
    imageDownloader->createDownloadDataTask(imageUrl, "CrossPromotion.png");
}

void AdsCrossPromotion::presented() {
    // With false the banners keep their wanted flags, which dismissed() relies on to bring back
    // only the banners that were wanted before.
    AdsManager::getInstance()->hideBanner(false);
    AdsManager::getInstance()->hideWebViewAds(false);
}

void AdsCrossPromotion::dismissed() {
    AudioManager::getInstance()->playSfx("sfx_btn_normal", false);
    AdsManager::getInstance()->showBanner(false);
    AdsManager::getInstance()->showWebViewAds(nullptr, engine::Vec2(0, 0), false);
}

void AdsCrossPromotion::build(const std::vector<uint8_t>& data, const std::string& link) {
    // The picture and the frame are both checked before any node is assembled, so a failure leaves
    // the scene and the banners as they were.
    engine::Texture* texture = engine::TextureCache::decode(data.data(), data.size(), "CrossPromotion.png");
    if (!texture) {
        engine::log("AdsCrossPromotion", "the promoted app's picture does not decode; no pop-up");
        return;
    }
    engine::Sprite* picture = engine::Sprite::createWithTexture(texture);
    const std::string frameFile = LocaleManager::getInstance()->getString("IMAGE_ADS_CROSS_PROMOTION_BG", "");
    engine::Sprite* frame = engine::Sprite::create(frameFile);
    if (!picture || !frame || !frame->getTexture() || frame->getTexture()->isPlaceholder()) {
        engine::log("AdsCrossPromotion", "the pop-up's frame image is missing; no pop-up");
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Vec2 center(origin.x + visible.width / 2, origin.y + visible.height / 2);

    engine::Node* root = engine::Node::create();
    root->setName(kPopupName);

    // Takes every tap that reaches the pop-up outside its own buttons.
    engine::Button* blocker = tapArea();
    // The scale is the wanted size itself, which covers the visible area when the tap picture
    // measures at least one unit each way.
    blocker->setScale(origin.x + visible.width, origin.y + visible.height);
    blocker->setPosition(center);
    blocker->addClickEventListener([](engine::Ref*) {});
    root->addChild(blocker, 1);

    frame->setName(kFrameName);
    frame->setPosition(center.x, center.y + 30);
    // Starts invisible; the sequence at the end grows it to full size.
    frame->setScale(0);
    root->addChild(frame, 2);
    const engine::Size frameSize = frame->getContentSize();

    // Anchored at its bottom centre, so the picture stands 60 units above the frame's lower edge
    // whatever its height.
    picture->setAnchorPoint(engine::Vec2(0.5f, 0));
    picture->setPosition(frameSize.width / 2, 60);
    frame->addChild(picture);

    auto close = [this, root, frame]() {
        // Below the blocker, so that a second tap reaches neither button.
        frame->setLocalZOrder(0);
        // After the root has been removed there is nothing left to animate.
        if (!root->getParent()) return;
        // The sequence runs on the root while the shrinking applies to the frame. RemoveSelf comes
        // last because it removes the node that runs the sequence.
        root->runAction(engine::Sequence::create(
            engine::TargetedAction::create(frame, engine::EaseBackIn::create(engine::ScaleTo::create(0.3f, 0))),
            engine::CallFunc::create([this] { dismissed(); }), engine::RemoveSelf::create()));
    };

    engine::Button* linkButton = tapArea();
    linkButton->setName(kLinkName);
    linkButton->setScale(frameSize.width, frameSize.height);
    linkButton->setPosition(frameSize.width / 2, frameSize.height / 2);
    linkButton->addClickEventListener([close, link](engine::Ref*) {
        close();
        // The link comes from the server's list, so its kind is checked before it is handed to the
        // platform. The pop-up closes in either case.
        if (engine::Application::isBrowserUrl(link)) {
            engine::Application::getInstance()->openURL(link);
        } else {
            engine::log("AdsCrossPromotion", "the promoted link is not an http or https address; not opened");
        }
    });
    picture->addChild(linkButton);

    engine::Button* closeButton =
        engine::Button::create("btn_close_off.png", "btn_close_on.png", "", engine::TextureResType::PLIST);
    closeButton->setName(kCloseName);
    closeButton->setPosition(frameSize.width / 2, frameSize.height / 2 - 230);
    closeButton->addClickEventListener([close](engine::Ref*) { close(); });
    // Added after the picture with the same order, so it lies above the picture and its link area.
    frame->addChild(closeButton);

    // Looked up only now, since the scene may have changed during the download.
    engine::Scene* scene = director->getRunningScene();
    if (!scene) return;
    scene->addChild(root, 10000);
    // presented() is a step of the sequence, so ads are hidden only for a pop-up that is really in
    // a scene.
    root->runAction(engine::Sequence::create(
        engine::CallFunc::create([this] { presented(); }),
        engine::TargetedAction::create(frame, engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, 1)))));
}
