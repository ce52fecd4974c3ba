/*
 * Builds the town once in init, then runs its shops, stamp exchange, photo studio and premium shop
 * as pages laid over it. A button opens a page and keeps its pointer in a member; a non-null
 * pointer means the page is open, which blocks a second one and lets late callbacks return early.
 * Pages report back through lambdas that capture the scene, and the handlers pass purchases and
 * rewards to the game manager before they update or replace the page. The build steps depend on
 * their order, because figures, shops and buttons are placed from the background and the town
 * node. Listeners and HUD callbacks are set on entering and taken back on leaving, since they
 * point at this scene.
 */
#include "scenes/TownScene.h"

#include <cstdio>
#include <cstdlib>

#include "ads/AdsManager.h"
#include "app/Game.h"
#include "app/LocalizedText.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "model/data/ShopDesignData.h"
#include "model/managers/GameManager.h"
#include "model/managers/MissionManager.h"
#include "model/managers/PhotoMissionManager.h"
#include "model/managers/PremiumShopManager.h"
#include "model/managers/ShopDesignManager.h"
#include "model/objects/PremiumEvent.h"
#include "model/objects/ShopDesign.h"
#include "platform/CommonFunction.h"
#include "services/AudioManager.h"
#include "ui/core/UIDialogNode.h"
#include "ui/core/UIManager.h"
#include "ui/core/UINoticeDialogNode.h"
#include "ui/pages/kitchen/UIItemRewardPage.h"
#include "ui/pages/rewards/UIBirdMovieRewardPage.h"
#include "ui/pages/town/UIPhotoStudioPage.h"
#include "ui/pages/town/UIPointMissionPage.h"
#include "ui/pages/town/UIPremiumShopPage.h"
#include "ui/pages/town/UIStampCardExchangePage.h"
#include "ui/pages/town/UITownShopPage.h"
#include "ui/widgets/BirdImage.h"
#include "ui/widgets/NewIconImage.h"
#include "widgets/SmartButton.h"

namespace {

// Indexed by shop type and put into the badge frame names, so the order must follow the ShopType
// values: type 0 gives "btn_share_books.png".
const char* const kShopTypeNames[GameConstant::SHOP_TYPE_COUNT] = {"books", "foods", "cookware"};
// The sheet themes that loadTownSheets may have to unload. A theme missing here would stay in the
// cache beside the new one.
const char* const kThemeSuffixes[] = {"", "_sunset", "_night"};
const engine::Color3B kRed(246, 0, 0);
const engine::Color3B kGreen(0, 119, 0);

// Sale badges and shop markers, from the background's position, by shop type.
const engine::Vec2 kSaleBadgeOffsets[GameConstant::SHOP_TYPE_COUNT] = {
    {-230, -230}, {0, 280}, {230, -230}};
// Added to the background's centre, like the badge offsets. With a 600 by 1000 picture the centre
// is (300, 500), so the marker of type 0 lies at (60, 510) and its badge at (70, 270).
const engine::Vec2 kShopButtonOffsets[GameConstant::SHOP_TYPE_COUNT] = {
    {-240, 10}, {0, 90}, {240, 10}};
// Passers-by 1-3, from the background's position, in daylight and at sunset.
const engine::Vec2 kFigureOffsets[3] = {{0, -165}, {25, 30}, {50, 95}};
// Used when the theme suffix contains "sunset"; the night theme shares the daylight places.
const engine::Vec2 kSunsetFigureOffsets[3] = {{5, -230}, {15, 0}, {40, 85}};

// The format must take the text first and the number second. A format without a %d, such as the
// badge name's, is fine: printf functions ignore surplus arguments. A result longer than 127
// characters is cut off.
std::string formatted(const char* format, const std::string& text, int n) {
    char name[128];
    std::snprintf(name, sizeof name, format, text.c_str(), n);
    return name;
}

// A page at the screen centre in `scene` at `z`, popped in when `scaleIn`.
template <class Page>
Page* openPage(engine::Node* scene, Page* page, int z, bool scaleIn = true) {
    // A null page comes back as null without being added, so callers can pass the result of a
    // create call straight in and test what is returned.
    if (!page) return nullptr;
    page->setPosition(Game::SCREEN_CENTER);
    scene->addChild(page, z);
    if (scaleIn) page->showByScale(false, 0.3f);
    return page;
}

// Closes a page the owner forgets: shrunk out and removed.
template <class Page>
void closePage(Page*& page) {
    // Takes the pointer by reference and clears the owner's member at once, while the page is
    // still shrinking. A second close call then does nothing, and the button can open a new page
    // before the old one has gone.
    if (!page) return;
    page->hideByScale(false, true, 0.3f);
    page = nullptr;
}

// A button of one sheet frame for all three states, clicking `action`.
SmartButton* frameButton(const std::string& frame, std::function<void()> action) {
    SmartButton* button =
        SmartButton::create(frame, frame, frame, engine::ui::TextureResType::PLIST);
    // The lambda holds its own copy of the action, so the caller's function object need not
    // outlive this call.
    if (button) button->addClickEventListener([action](engine::Ref*) { action(); });
    return button;
}

// The image of the first decoration selected at `place`, or "" when there is none.
std::string selectedDesignImage(ShopDesignManager* designs,
                                GameConstant::ShopDesignItemType place) {
    // Ids without a design or without design data are skipped, so one unknown id does not hide a
    // usable one after it.
    if (!designs) return "";
    for (int id : designs->getSelectedIndexList(place)) {
        ShopDesign* design = designs->getShopDesign(id);
        if (design && design->getShopDesignData())
            return design->getShopDesignData()->getImageName();
    }
    return "";
}

}  // namespace

engine::Scene* TownScene::scene() { return scenefactory::sceneWithLayer<TownScene>(); }

TownScene* TownScene::create() { return scenefactory::create<TownScene>(); }

TownScene::~TownScene() = default;

// Order matters here: the sale types are read before buildShops shows the badges, the theme is set
// before buildFigures picks its offsets, and buildTown creates the node and background that the
// later steps measure from.
bool TownScene::init() {
    if (!GameplayLayer::init()) return false;
    adsManager_ = AdsManager::getInstance();
    gameApp_ = Game::getInstance();
    gameManager_ = gameApp_->getGameManager();
    uiManager_ = gameApp_->getUIManager();
    // Without a game manager no part of the town can be built, so creation fails here. A missing
    // UI manager is tolerated, and later uses of it test for null.
    if (!gameManager_) return false;
    sharePending_ = false;

    // An ad that is interrupting the game keeps the town music from starting over it.
    if (!adsManager_->isInterrupting()) AudioManager::getInstance()->playBgm("bgm_town", 0, 0);
    canSaleShopType_ = gameManager_->getCanSaleShopType();
    isSaleShopType_ = gameManager_->getIsSaleShopType();

    loadTownSheets();
    buildTown();
    buildFigures();
    buildShops();
    buildButtons();

    if (gameManager_->getTutorialIndex() == GameConstant::TUTORIAL_INDEX_FINISHED) {
        showTownVoice();
        createStampBird();
    }
    // Only noted here and acted on in onEnter, because the notice and the tutorial's first step
    // need the HUD.
    hudStepsPending_ = true;

    auto* keyboard = engine::EventListenerKeyboard::create();
    // Key releases reach an empty handler, so they have no effect in the town.
    keyboard->onKeyReleased = [](engine::KeyCode, engine::Event*) {};
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        keyboard, this);
    return true;
}

// ---- Building ----

void TownScene::loadTownSheets() {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    const char* const sheetFormat = "artworks/Game/plist/ui_town_bg%s-%d.plist";
    for (int part = 1; part <= 2; ++part)
        cache.addSpriteFramesWithFile(formatted(sheetFormat, "", part));
    // The decoration at place 10 is not drawn: its image name serves as the sheet suffix. With
    // "_night" and part 2 the file is "artworks/Game/plist/ui_town_bg_night-2.plist"; with no
    // selection the suffix stays empty and the plain sheets are used.
    themeSuffix_ = selectedDesignImage(gameManager_->shopDesignManager,
                                       GameConstant::SHOP_DESIGN_ITEM_TYPE_10);
    for (int part = 1; part <= 2; ++part) {
        const std::string sheet = formatted(sheetFormat, themeSuffix_, part);
        // Decided per part, so a part that is already loaded is kept and its frames are not read
        // again.
        if (cache.isSpriteFramesWithFileLoaded(sheet)) continue;
        // One theme's sheets at a time: they are the size of the town.
        for (const char* suffix : kThemeSuffixes) {
            const std::string other = formatted(sheetFormat, suffix, part);
            // Covers the plain sheet too: the loop above has just loaded it, and it goes again
            // when a themed sheet has to be brought in.
            if (cache.isSpriteFramesWithFileLoaded(other)) cache.removeSpriteFramesFromFile(other);
        }
        cache.addSpriteFramesWithFile(sheet);
    }
}

engine::Vec2 TownScene::townPoint(const engine::Vec2& screen) const {
    // Needs the town node at its final place and size, so it may be called only after buildTown.
    return townNode_->convertToNodeSpace(screen);
}

void TownScene::buildTown() {
    townNode_ = engine::Node::create();
    // Anchored at the middle of its top edge, so the picture hangs down from kTownTop and a taller
    // background grows downwards instead of moving the top.
    townNode_->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    townNode_->setPosition(Game::SCREEN_CENTER.x, Game::SCREEN_SAFE_BOTTOM + kTownTop);
    addChild(townNode_, Z_TOWN);

    ShopDesignManager* designs = gameManager_->shopDesignManager;
    std::string image = selectedDesignImage(designs, GameConstant::SHOP_DESIGN_ITEM_TYPE_1);
    // The stock picture stands in when no background decoration is selected.
    if (image.empty()) image = "bg_town.png";
    background_ = engine::Sprite::createWithSpriteFrameName(image);
    const engine::Size size = background_->getContentSize();
    background_->setPosition(size.width / 2.f, size.height / 2.f);
    townNode_->addChild(background_, Z_BACKGROUND);
    // The node takes the picture's size, which the top-centre anchor is measured against.
    // buildButtons converts screen points into this node, so the size has to be set before that.
    townNode_->setContentSize(size);

    const std::pair<GameConstant::ShopDesignItemType, int> places[] = {
        {GameConstant::SHOP_DESIGN_ITEM_TYPE_7, Z_PLACE_7},
        {GameConstant::SHOP_DESIGN_ITEM_TYPE_8, Z_PLACE_8}};
    for (const auto& place : places) {
        const std::string decoration = selectedDesignImage(designs, place.first);
        // Unlike the background, these two places have no stock picture: with nothing selected
        // they stay bare.
        if (decoration.empty()) continue;
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(decoration);
        // Centred on the background without an offset of its own, so the decoration's frame must
        // already hold its placement within the picture.
        sprite->setPosition(background_->getPosition());
        townNode_->addChild(sprite, place.second);
    }
}

void TownScene::buildFigures() {
    const bool sunset = themeSuffix_.find("sunset") != std::string::npos;
    for (int i = 1; i <= 3; ++i) {
        // A passer-by appears on an odd random number, about half the time, so a visit may show
        // from none to three of them.
        if (std::rand() % 2 != 1) continue;
        char name[32];
        std::snprintf(name, sizeof name, "figure_%d.png", i);
        engine::Sprite* figure = engine::Sprite::createWithSpriteFrameName(name);
        figure->setPosition(background_->getPosition() +
                            (sunset ? kSunsetFigureOffsets : kFigureOffsets)[i - 1]);
        townNode_->addChild(figure, Z_FIGURE);
        figures_.push_back(figure);
        // Kept in step with figures_: if passers-by 1 and 3 appear, the numbers are {1, 3} and
        // entry 1 of both lists belongs to passer-by 3. Anything that adds or removes a figure
        // must change both.
        figureNumbers_.push_back(i);
    }
}

void TownScene::buildShops() {
    const engine::Vec2 centre = background_->getPosition();
    for (int t = 0; t < GameConstant::SHOP_TYPE_COUNT; ++t) {
        engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName(
            formatted("btn_share_%s.png", kShopTypeNames[t], 0));
        badge->setPosition(centre + kSaleBadgeOffsets[t]);
        // A badge is made for each shop and merely hidden when not wanted, so saleBadges_ has no
        // gaps. A sale type of -1 equals no shop type and shows nothing.
        badge->setVisible(t == canSaleShopType_ || t == isSaleShopType_);
        townNode_->addChild(badge, Z_SALE_BADGE);
        saleBadges_[t] = badge;

        const auto type = static_cast<GameConstant::ShopType>(t);
        // The type is captured by value, so each button keeps its own shop after the loop has
        // moved on.
        SmartButton* button =
            frameButton("btn_visiting.png", [this, type] { shopBtnCallback(type); });
        button->setPosition(centre + kShopButtonOffsets[t]);
        townNode_->addChild(button, Z_BUTTON);
        // A one-second pulse, half a second up to 1.1 and half a second back, that runs as long as
        // the button lives.
        button->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(0.5f, 1.1f), engine::ScaleTo::create(0.5f, 1.0f))));
        shopButtons_[t] = button;
    }
}

void TownScene::buildButtons() {
    stampButton_ = frameButton("btn_stampcard_exchange.png", [this] { stampBtnCallback(); });
    // Given as a screen point and converted, so the button keeps its distance from the safe area's
    // top whatever the height of the town picture.
    stampButton_->setPosition(
        townPoint(engine::Vec2(Game::SCREEN_CENTER.x - 240.f, Game::SCREEN_SAFE_TOP - 230.f)));
    townNode_->addChild(stampButton_, Z_BUTTON);

    photoStudioButton_ = frameButton("btn_photostudio.png", [this] { photoStudioBtnCallback(); });
    photoStudioButton_->setPosition(stampButton_->getPosition() + engine::Vec2(0, -160));
    photoStudioButton_->setVisible(gameManager_->canShowPhotoStudio());
    townNode_->addChild(photoStudioButton_, Z_BUTTON);

    premiumShopButton_ =
        frameButton("btn_premium_exchange_office.png", [this] { premiumShopCallback(); });
    premiumShopButton_->setPosition(
        townPoint(engine::Vec2(Game::SCREEN_CENTER.x + 240.f, Game::SCREEN_SAFE_TOP - 230.f)));
    townNode_->addChild(premiumShopButton_, Z_BUTTON);
    refreshPremiumShopButton();

    // On tablets the stamp and photo buttons stand side by side: the stamp button moves to x 90
    // and the photo button to x 270 at the same height, replacing the column set above. The stamp
    // button must move first because the photo button is placed from it.
    if (CommonFunction::getInstance()->isTablet()) {
        stampButton_->setPositionX(90.f);
        photoStudioButton_->setPosition(stampButton_->getPosition() + engine::Vec2(180, 0));
        premiumShopButton_->setPositionX(Game::SCREEN_SIZE.width - 90.f);
    }

    photoStudioBadge_ = NewIconImage::create();
    // Read after the tablet layout, so the badge follows the photo button to its final place.
    photoStudioBadge_->setPosition(photoStudioButton_->getPosition() + engine::Vec2(-30, 50));
    townNode_->addChild(photoStudioBadge_, Z_BADGE);
    refreshPhotoStudioBadge();
}

void TownScene::refreshPhotoStudioBadge() {
    if (!photoStudioBadge_) return;
    MissionManager* missions = gameManager_->missionManager;
    PhotoMissionManager* photos = gameManager_->photoMissionManager;
    // News is a new point mission, a reward waiting to be collected or a new photo. A missing
    // manager counts as no news.
    const bool news = (missions && (missions->hasNewPointMission() ||
                                    missions->canReceiveRewardPointMission())) ||
                      (photos && photos->hasNewPhoto());
    // The badge is a sibling of the photo button, not its child, so hiding the button does not
    // hide it; the studio's own condition is tested again here.
    photoStudioBadge_->setVisible(gameManager_->canShowPhotoStudio() && news);
}

void TownScene::refreshPremiumShopButton() {
    PremiumShopManager* premium = gameManager_->premiumShopManager;
    // During the tutorial the button stays hidden even while an event is available.
    premiumShopButton_->setVisible(premium && premium->canShowPremiumShop() &&
                                   gameManager_->getTutorialIndex() ==
                                       GameConstant::TUTORIAL_INDEX_FINISHED);
}

// ---- Scene life ----

void TownScene::onEnter() {
    GameplayLayer::onEnter();
    // Set again on each entry, because leaving the scene clears it.
    gameApp_->setSocialShareListener(this);
    if (uiManager_) uiManager_->setShowBonusCallback([this] { showBonusCallback(); });
    // What holds the HUD waits until the HUD is ours: the footer's move into this scene resets
    // its buttons, its box and its callbacks. Once per visit; an ad break's return is no arrival.
    if (!hudStepsPending_) return;
    hudStepsPending_ = false;
    if (gameManager_->getTutorialIndex() == GameConstant::TUTORIAL_INDEX_FINISHED) {
        showPremiumNoticeIfDue();
    } else {
        startTutorial();
    }
}

void TownScene::onEnterTransitionDidFinish() { GameplayLayer::onEnterTransitionDidFinish(); }

void TownScene::onExitTransitionDidStart() {
    AdsManager* ads = AdsManager::getInstance();
    // The ad and share services outlive the town. Clearing the listeners before the scene goes
    // keeps a late answer from reaching it.
    ads->setAdsInterstitialListener(nullptr);
    ads->setAdsVideoListener(nullptr);
    gameApp_->setSocialShareListener(nullptr);
    GameplayLayer::onExitTransitionDidStart();
}

void TownScene::onExit() {
    GameplayLayer::onExit();
    gameApp_->setSocialShareListener(nullptr);
    // The HUD of now: a reload may have replaced the one this town was built with.
    if (UIManager* ui = gameApp_->getUIManager()) {
        ui->setShowBonusCallback(nullptr);
        // A footer move skips the recipe page's close, which would have taken them back: the
        // HUD would keep calling into a town that is gone.
        if (ownsHeaderRecipeCallbacks_) ui->setHeaderRecipeBtnCallback(nullptr, nullptr);
    }
    ownsHeaderRecipeCallbacks_ = false;
}

void TownScene::update(float dt) {
    GameplayLayer::update(dt);
    // A page being closed has already lost its pointer, so it gets no more updates from here while
    // it shrinks.
    if (premiumShopPage_) premiumShopPage_->update(dt);
    if (shopPage_) shopPage_->update(dt);
    updateStampBird();
}

// ---- Shops ----

UITownShopPage* TownScene::makeShopPage(GameConstant::ShopType type) {
    // Kept beside the page: the flags it was made with decide what a purchase costs.
    openShopType_ = type;
    // Fixed when the page is made. A share that succeeds later changes isSaleShopType_, but a
    // purchase still uses the old flag until refreshShopPage makes a new page, so the player pays
    // by the flag the page was made with.
    openShopIsSale_ = type == isSaleShopType_;
    return UITownShopPage::create(
        type, type == canSaleShopType_, type == isSaleShopType_,
        [this](int index, int quantity) { shopBuyBtnCallback(index, quantity); },
        [this] { shopShareBtnCallback(); }, [this] { shopCloseBtnCallback(); });
}

void TownScene::shopBtnCallback(GameConstant::ShopType type) {
    if (shopPage_) return;
    AudioManager::getInstance()->playSfx("sfx_btn_normal", false);
    shopPage_ = openPage(this, makeShopPage(type), Z_PAGE);
    // The hints are an extra: without a UI manager the shop still opens. The tool and ingredient
    // shops have a hint each, shown until it has been read; the book shop has none here.
    if (!uiManager_) return;
    const auto tap = [this](int index) { tutorialTapBtnCallback(index); };
    if (type == GameConstant::SHOP_TYPE_TOOL &&
        !gameManager_->hasReadTutorialMsg(GameConstant::TUTORIAL_MSG_INDEX_16)) {
        uiManager_->showTutorialMsg(16, 16, true, true, true, tap);
    } else if (type == GameConstant::SHOP_TYPE_ITEM &&
               !gameManager_->hasReadTutorialMsg(GameConstant::TUTORIAL_MSG_INDEX_17)) {
        uiManager_->showTutorialMsg(17, 17, true, true, true, tap);
    }
}

void TownScene::shopBuyBtnCallback(int index, int quantity) {
    if (!shopPage_) return;
    const GameConstant::ShopType type = openShopType_;
    // The page's stored type and sale flag are passed on, not the scene's current sale type.
    const bool bought = gameManager_->buy(type, index, openShopIsSale_, true, quantity);
    // While the tutorial runs, a purchase moves the tutorial on in place of the usual dialog and
    // refresh; a refused one leaves the page open for another try.
    if (gameManager_->getTutorialIndex() == GameConstant::TUTORIAL_INDEX_RUNNING) {
        if (bought) tutorialBookBought();
        return;
    }
    // A refused purchase (coins short, owned already) is no purchase: nothing is confirmed.
    if (!bought) return;
    // Ingredients are updated on the page as it stands. Books and tools get the dialog and a newly
    // made page instead.
    if (type == GameConstant::SHOP_TYPE_ITEM) {
        shopPage_->buyItem(index);
        return;
    }
    // The dialog's z-order of 3030 keeps it above the refreshed page, which is added after it at
    // 3000.
    showDialog(localizedOrEmpty("GAME_TXT_SHOP_BUY_DONE"));
    refreshShopPage();
}

void TownScene::refreshShopPage() {
    if (!shopPage_) return;
    const GameConstant::ShopType type = openShopType_;
    // Usually called from the page's own buy handler: it hides now and goes at the frame's end.
    shopPage_->hide(true);
    shopPage_ = makeShopPage(type);
    // If no new page can be made, the pointer is null and the shop counts as closed, so its button
    // can open it again.
    if (!shopPage_) return;
    shopPage_->setPosition(Game::SCREEN_CENTER);
    addChild(shopPage_, Z_REFRESHED_SHOP_PAGE);
    shopPage_->show();
}

void TownScene::shopCloseBtnCallback() { closePage(shopPage_); }

void TownScene::shopShareBtnCallback() {
    // Set before the share starts, because both outcome callbacks read or clear it.
    sharePending_ = true;
    gameApp_->setGameShareInfo(localizedOrEmpty("IMAGE_SHARE"), localizedOrEmpty("GAME_TXT_SHARE"),
                               localizedOrEmpty("TEXT_SHARE_HASHTAG"));
    gameApp_->share();
}

void TownScene::onSocialShareSuccess() {
    // A success counts only when this scene asked for the share and the shop is still open. If the
    // player closed the shop meanwhile, no sale starts, but the pending mark is still cleared
    // below.
    if (sharePending_ && shopPage_) {
        const GameConstant::ShopType type = openShopType_;
        isSaleShopType_ = type;
        gameManager_->shareSale(type);
        // The chance to share is used up: -1 matches no type, so the page made next gets false for
        // its second argument and true for its third.
        canSaleShopType_ = -1;
        scheduleOnce([this](float) { refreshShopPage(); }, 0.05f, "refreshShopPage");
    }
    sharePending_ = false;
}

void TownScene::onSocialShareFailed() { sharePending_ = false; }

// ---- Stamp exchange ----

void TownScene::stampBtnCallback() {
    // A second finger on the button would open a second page that nothing closes.
    if (exchangePage_) return;
    AudioManager::getInstance()->playSfx("sfx_btn_normal", false);
    // Opened without the pop-in, so that the bird's place can be read at full scale; the pop-in
    // follows by hand.
    exchangePage_ = openPage(
        this,
        UIStampCardExchangePage::create([this] { stampCloseBtnCallback(); },
                                        [this](int index) { stampExchangeBtnCallback(index); }),
        Z_PAGE, false);
    if (!exchangePage_) return;
    // Read at rest: while the page pops in from scale 0 its places all lie at its centre.
    birdPerch_ = exchangePage_->getBirdPosition();
    exchangePage_->showByScale(false, 0.3f);
    if (uiManager_ && !gameManager_->hasReadTutorialMsg(GameConstant::TUTORIAL_MSG_INDEX_18)) {
        uiManager_->showTutorialMsg(18, 18, true, true, true,
                                    [this](int index) { tutorialTapBtnCallback(index); });
    }
    bringStampBirdIn();
}

void TownScene::stampExchangeBtnCallback(int itemIndex) {
    if (!exchangePage_) return;
    // Uses the same purchase call as the ingredient shop, but without a sale, with the fourth
    // argument false and a fixed quantity of 1. A refusal leaves the page as it was and shows no
    // message.
    if (gameManager_->buy(GameConstant::SHOP_TYPE_ITEM, itemIndex, false, false, 1))
        exchangePage_->buyItem(itemIndex);
}

void TownScene::stampCloseBtnCallback() {
    // A second close tap during the shrink stops here, so the bird is sent away once per opening.
    if (!exchangePage_) return;
    closePage(exchangePage_);
    sendStampBirdAway();
}

// ---- Photo studio and point missions ----

void TownScene::photoStudioBtnCallback() {
    if (photoStudioPage_) return;
    AudioManager::getInstance()->playSfx("sfx_btn_normal", false);
    photoStudioPage_ = openPage(
        this,
        UIPhotoStudioPage::create([this] { photoStudioCloseCallback(); },
                                  [this] { photoStudioPointMissionCallback(); },
                                  [this](GameConstant::PhotoItemType type, int index) {
                                      photoStudioBuyItemCallback(type, index);
                                  },
                                  [this](int mission, std::vector<PhotoItemDesignInform*> informs) {
                                      photoStudioConfirmCallback(mission, std::move(informs));
                                  }),
        Z_PAGE);
}

void TownScene::photoStudioCloseCallback() {
    if (!photoStudioPage_) return;
    closePage(photoStudioPage_);
    // Missions may have been read or rewards taken while the studio was open, so the badge is
    // worked out again.
    refreshPhotoStudioBadge();
}

void TownScene::photoStudioBuyItemCallback(GameConstant::PhotoItemType type, int index) {
    gameManager_->buyPhotoItem(type, index);
}

void TownScene::photoStudioConfirmCallback(int missionIndex,
                                           std::vector<PhotoItemDesignInform*> informs) {
    gameManager_->shootPhotoMission(missionIndex, std::vector<PhotoItemDesignInform*>(informs));
}

void TownScene::photoStudioPointMissionCallback() {
    if (pointMissionPage_) return;
    pointMissionPage_ =
        openPage(this,
                 UIPointMissionPage::create([this] { pointMissionCloseCallback(); },
                                            [this](GameConstant::PointMissionIndex index) {
                                                pointMissionReceiveRewardCallback(index);
                                            },
                                            [this] { pointMissionReceiveAllRewardCallback(); }),
                 Z_POINT_MISSION_PAGE);
    // Marked as read after the page has been created, so whatever the page looks up while it is
    // being built still shows the state from before.
    if (gameManager_->missionManager) gameManager_->missionManager->readAllPointMission();
}

void TownScene::pointMissionReceiveRewardCallback(GameConstant::PointMissionIndex index) {
    gameManager_->receivePointMission(index);
}

void TownScene::pointMissionReceiveAllRewardCallback() { gameManager_->receivePointMissionAll(); }

void TownScene::pointMissionCloseCallback() {
    if (!pointMissionPage_) return;
    closePage(pointMissionPage_);
    // The studio page stays open beneath the mission page, and is refreshed because rewards may
    // have been collected above it.
    if (photoStudioPage_) photoStudioPage_->refresh();
}

// ---- Premium shop ----

void TownScene::premiumShopCallback() {
    if (premiumShopPage_) return;
    PremiumShopManager* premium = gameManager_->premiumShopManager;
    PremiumEvent* event = premium ? premium->getAvailablePremiumEvent() : nullptr;
    // The button was set up earlier and the event may have ended since. The tap then hides the
    // button instead of opening an empty shop.
    if (!event) {
        premiumShopButton_->setVisible(false);
        return;
    }
    AudioManager::getInstance()->playSfx("sfx_btn_normal", false);
    premiumShopPage_ = openPage(this,
                                UIPremiumShopPage::create(
                                    event->getIndex(), [this] { premiumShopCloseCallback(); },
                                    [this](int eventIndex, int itemIndex) {
                                        premiumShopBuyCallback(eventIndex, itemIndex);
                                    }),
                                Z_PAGE);
    if (!premiumShopPage_) return;
    premiumShopPage_->showFrameUpImage();
    if (!event->isShownHelpDialog()) {
        // An action of the page, so that a page that goes first takes the call with it.
        UIPremiumShopPage* page = premiumShopPage_;
        page->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.3f),
            engine::CallFunc::create([page] { page->helpBtnCallback(false); })));
    }
}

void TownScene::showBuyDoneDialog() {
    // A message already open is replaced, whereas showDialog leaves it and drops the new text. The
    // old dialog is hidden before its pointer is overwritten, since nothing else could close it
    // afterwards.
    if (messageDialog_) messageDialog_->hide(true);
    messageDialog_ = UIDialogNode::createDialog([this] { dialogCloseBtnCallback(); });
    if (!messageDialog_) return;
    messageDialog_->setBgOpacity(0);
    if (engine::Label* label = messageDialog_->getContentTxtLabel()) {
        label->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
        label->setLineHeight(35);
    }
    messageDialog_->setContentTxt(localizedOrEmpty("GAME_TXT_SHOP_BUY_DONE"));
    if (engine::Label* label = messageDialog_->getContentTxtLabel())
        Game::changeLabelColor(label, kRed, kGreen);
    openPage(this, messageDialog_, Z_REWARD);
}

void TownScene::premiumShopBuyCallback(int eventIndex, int itemIndex) {
    if (!premiumShopPage_) return;
    PremiumShopManager* premium = gameManager_->premiumShopManager;
    PremiumEvent* event = premium ? premium->getPremiumEvent(eventIndex) : nullptr;
    if (!event) return;
    // Read before the purchase, which changes it. With 12 tickets and a price of 5 the event holds
    // 7 afterwards and the exchange counts; a refusal leaves 12, and the handler stops without a
    // dialog or refresh.
    const int ticketsBefore = event->getPremiumTicket();
    const std::vector<GameManager::RewardItem> items =
        gameManager_->buyPremiumItem(eventIndex, itemIndex);
    // Coins, cards and decorations grant no ingredients either: only the tickets tell an
    // exchange from a refusal.
    if (event->getPremiumTicket() >= ticketsBefore) return;
    if (items.empty()) {
        // An exchange that returns no items is confirmed by the dialog alone. One with items opens
        // the reward page, unless an earlier reward page is still up; the shop is refreshed either
        // way.
        showBuyDoneDialog();
    } else if (!itemRewardPage_) {
        itemRewardPage_ = openPage(this,
                                   UIItemRewardPage::create(
                                       items, [this] { itemRewardPageCloseCallback(); }, false),
                                   Z_REWARD);
    }
    if (uiManager_) uiManager_->hideFooterPremiumTicket();
    premiumShopPage_->refresh(itemIndex);
}

void TownScene::premiumShopCloseCallback() {
    if (!premiumShopPage_) return;
    // Undoes the showFrameUpImage call made on opening. It has to come before closePage, which
    // clears the pointer.
    premiumShopPage_->hideFrameUpImage();
    closePage(premiumShopPage_);
}

void TownScene::itemRewardPageCloseCallback() { closePage(itemRewardPage_); }

void TownScene::showPremiumNoticeIfDue() {
    PremiumShopManager* premium = gameManager_->premiumShopManager;
    PremiumEvent* event = premium ? premium->getAvailablePremiumEvent() : nullptr;
    if (!event || event->isShownNoticeDialog()) return;
    // The close handler keeps the number and not the event pointer, and looks the event up again
    // when the notice is closed.
    const int eventIndex = event->getIndex();
    premiumNotice_ = UINoticeDialogNode::create(
        [this, eventIndex] { noticeDialogCloseBtnCallback(eventIndex); });
    if (!premiumNotice_) return;
    engine::Node* content = engine::Node::create();
    content->addChild(engine::Sprite::createWithSpriteFrameName("info_premiumticket_01.png"), 2000);
    engine::Label* duration =
        engine::Label::createWithTTF(event->getDurationTxt(), "fonts/japanese.ttc", 20);
    duration->setTextColor(engine::Color4B(255, 255, 255, 255));
    duration->setPosition(0, 86);
    content->addChild(duration, 2000);
    premiumNotice_->addContentNode(content, 2010);
    openPage(this, premiumNotice_, Z_DIALOG);
    // The HUD buttons stay off until noticeDialogCloseBtnCallback turns them on again. They are
    // switched off only once the notice exists, so a failed creation cannot leave the HUD locked.
    if (uiManager_) uiManager_->setEnabledAllButtons(false);
}

void TownScene::noticeDialogCloseBtnCallback(int eventIndex) {
    if (!premiumNotice_) return;
    closePage(premiumNotice_);
    if (uiManager_) uiManager_->setEnabledAllButtons(true);
    PremiumShopManager* premium = gameManager_->premiumShopManager;
    if (PremiumEvent* event = premium ? premium->getPremiumEvent(eventIndex) : nullptr) {
        // Marked on closing, not on opening: a player who leaves the notice unclosed will meet it
        // again.
        event->setIsShownNoticeDialog(true);
    }
}

// ---- Dialogs and the new day ----

void TownScene::showDialog(const std::string& text) {
    // The first message wins: while one is open, further texts are dropped and not queued.
    if (messageDialog_) return;
    messageDialog_ = UIDialogNode::createDialog([this] { dialogCloseBtnCallback(); });
    if (!messageDialog_) return;
    messageDialog_->setContentTxt(text);
    openPage(this, messageDialog_, Z_DIALOG);
}

void TownScene::dialogCloseBtnCallback() { closePage(messageDialog_); }

void TownScene::showBonusCallback() {
    // The pages go at once, and so do their pointers: the next frame must not reach them.
    if (pointMissionPage_) {
        pointMissionPage_->removeFromParent();
        pointMissionPage_ = nullptr;
        // The studio page itself stays open and is refreshed, as it is after an ordinary close of
        // the mission page.
        if (photoStudioPage_) photoStudioPage_->refresh();
    }
    if (premiumShopPage_) {
        premiumShopPage_->removeFromParent();
        premiumShopPage_ = nullptr;
    }
    // The new day may have begun or ended a premium event, so the button's visibility is decided
    // again after the old page is gone.
    refreshPremiumShopButton();
}
