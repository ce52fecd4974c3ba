/*
 * Runs the kitchen as an exchange of two pages. The develop page collects ingredients and a
 * cooking method, developBtnCallback replaces it with a result page, and closing that brings a
 * fresh develop page. Page and dialog pointers are set to null when their node is dismissed, and
 * the callbacks test them, so a late tap finds nothing to act on. Producing, sharing, the review
 * prompt and messages branch off from there, with delayed steps going through runAfter. init
 * chooses how the kitchen opens, but guided sequences wait for onEnter.
 */
#include "scenes/CookScene.h"

#include <cstdio>

#include "ads/AdsManager.h"
#include "app/Game.h"
#include "app/LocalizedText.h"
#include "engine/actions/CompositeActions.h"
#include "engine/app/Director.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/scene/Sprite.h"
#include "model/data/ProductData.h"
#include "model/managers/GameManager.h"
#include "model/managers/ProductManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/objects/Product.h"
#include "platform/CommonFunction.h"
#include "services/AudioManager.h"
#include "services/DataManager.h"
#include "services/Settings.h"
#include "ui/core/UIDialogNode.h"
#include "ui/core/UIManager.h"
#include "ui/core/UIReviewDialogNode.h"
#include "ui/pages/kitchen/UICookDevelopPage.h"
#include "ui/pages/kitchen/UICookDevelopResultPage.h"

namespace {
const int kTopShopLevel = 3;
}  // namespace

engine::Scene* CookScene::scene() { return scenefactory::sceneWithLayer<CookScene>(); }

CookScene* CookScene::create() { return scenefactory::create<CookScene>(); }

CookScene::~CookScene() = default;

bool CookScene::init() {
    if (!GameplayLayer::init()) return false;
    adsManager_ = AdsManager::getInstance();
    game_ = Game::getInstance();
    gameManager_ = game_->getGameManager();
    uiManager_ = game_->getUIManager();
    // The rest of the class uses both managers without testing them, so init fails here before
    // anything is built.
    if (!gameManager_ || !uiManager_) return false;
    // No development yet. The value is later used as a product id by getShareText.
    lastDevelopResult_ = -1;
    tutorialOverlay_ = nullptr;

    // While an ad is interrupting, the kitchen's music is not started over it.
    if (!adsManager_->isInterrupting()) AudioManager::getInstance()->playBgm("bgm_main", 0, 0);

    backgroundNode_ = engine::Node::create();
    backgroundNode_->setPosition(Game::SCREEN_CENTER);
    addChild(backgroundNode_, Z_BACKGROUND);
    backgroundSprite_ = engine::Sprite::createWithSpriteFrameName("bg_kitchen.png");
    backgroundNode_->addChild(backgroundSprite_, 0);
    // A plain node has no size of its own, so it takes over the picture's.
    backgroundNode_->setContentSize(backgroundSprite_->getContentSize());

    createDevelopPage();
    // The branches below call into the page, so a kitchen without one is given up.
    if (!developPage_) return false;

    // The guided sequences start once the HUD is in the scene (onEnter): entering a scene
    // drops the pointer's and the box's callbacks of the scene before.
    const bool tutorialFinished = gameManager_->getTutorialIndex() == GameConstant::TUTORIAL_INDEX_FINISHED;
    // At most one way of opening is taken, in this order: unfinished tutorial, product hint, jump
    // to the produce tab, recipe page's choice. Without any of them the page stays as created.
    if (!tutorialFinished) {
        pendingEntrySequence_ = ENTRY_DEVELOP_TUTORIAL;
    } else if (game_->isShowingCreateProductTutorial) {
        pendingEntrySequence_ = ENTRY_CREATE_PRODUCT_HINT;
    } else if (uiManager_->getCreateProductIndex(false) == -1) {
        if (gameManager_->isJumpToProduceTab) {
            // Cleared when used, so the next visit opens normally.
            gameManager_->isJumpToProduceTab = false;
            developPage_->menuBtnCallback(1, false);
        }
    } else {
        // The recipe page's choice is used once, whatever it names.
        Product* product = gameManager_->productManager->getProduct(uiManager_->getCreateProductIndex(true));
        // An index without a product, or a product without data, leaves the page with nothing
        // chosen.
        if (ProductData* data = product ? product->getProductData() : nullptr) {
            // Goes through the page's own button callbacks, as if the player had tapped each
            // ingredient and then the method.
            for (int itemId : data->getRecipeItemIdList()) developPage_->chooseItemBtnCallback(itemId);
            developPage_->cookMethodBtnCallback(data->getCookMethodType());
        }
    }
    // Independent of the way of opening chosen above, except that an unfinished tutorial rules it
    // out.
    if (tutorialFinished && !gameManager_->hasReadTutorialMsg(GameConstant::TUTORIAL_MSG_INDEX_24)) armCookSortHint();

    // The back key does nothing in the kitchen.
    auto* keyboard = engine::EventListenerKeyboard::create();
    keyboard->onKeyReleased = [](engine::KeyCode, engine::Event*) {};
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboard, this);
    return true;
}

void CookScene::onEnter() {
    GameplayLayer::onEnter();
    // Once: an ad break pushed over the kitchen enters it again when it goes.
    const EntrySequence sequence = pendingEntrySequence_;
    pendingEntrySequence_ = ENTRY_NONE;
    if (sequence == ENTRY_DEVELOP_TUTORIAL) startDevelopTutorial();
    if (sequence == ENTRY_CREATE_PRODUCT_HINT) startCreateProductHint();
}

// Makes and shows a new develop page. If that fails developPage_ is left null, which is why later
// code tests it.
void CookScene::createDevelopPage() {
    developPage_ = UICookDevelopPage::create(
        [this](std::vector<int> ids, GameConstant::CookMethodType method) { developBtnCallback(std::move(ids), method); },
        [this](int productId) { produceBtnCallback(productId); });
    if (!developPage_) return;
    developPage_->setPosition(Game::SCREEN_CENTER);
    addChild(developPage_, Z_PAGE);
    developPage_->show();
}

// Runs the step as an action of this layer. Scheduling another step does not withdraw a pending
// one, so a step that may happen only once has to check that itself when it runs, as
// showReviewDialog does.
void CookScene::runAfter(float seconds, std::function<void()> step) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(step))));
}

// ---- Develop ----

void CookScene::developBtnCallback(std::vector<int> itemIds, GameConstant::CookMethodType method) {
    // Ignores a further request while a result is on show or no develop page exists.
    if (resultPage_ || !developPage_) return;
    developPage_->remove();
    developPage_->hide(true);
    developPage_ = nullptr;

    const int result = gameManager_->developProduct(itemIds, method);
    if (result == GameManager::DEVELOP_RESULT_SHOP_FULL) {
        // A known recipe that found no room: nothing was made or used, so the player is told
        // as a production would tell, and starts again on a fresh page.
        createDevelopPage();
        showShopFullDialog();
        return;
    }
    resultPage_ = UICookDevelopResultPage::create(result, [this] { resultPageCloseBtnCallback(); },
                                                  [this] { shareBtnCallback(); });
    if (!resultPage_) {
        createDevelopPage();
        return;
    }
    // Kept for getShareText. The two exits above leave the earlier value in place.
    lastDevelopResult_ = result;
    resultPage_->setPosition(Game::SCREEN_CENTER);
    addChild(resultPage_, Z_PAGE);
    resultPage_->show();

    // During the tutorial only its own message follows; the review prompt and the photo studio
    // hint are passed over.
    if (gameManager_->getTutorialIndex() != GameConstant::TUTORIAL_INDEX_FINISHED) {
        runAfter(kAfterResultSeconds, [this] { uiManager_->showTutorialMsg(10, 11, true, false, false, tapCallback()); });
        return;
    }
    const bool dialogAds = adsManager_->getHasDialogAds();
    const bool china = CommonFunction::getInstance()->isChinaRelease();
    // This result brings up its page but no prompt or hint.
    if (result == -1) return;
    // The prompt needs enough finished recipes, dialog ads, a release other than the China one and
    // a flag not yet saved. The flag is read again when the step runs, since it can change during
    // the delay.
    if (gameManager_->productManager->getFinishedRecipeCount() >= kReviewRecipeCount && dialogAds && !china &&
        !DataManager::getInstance()->loadData(KEY_HAS_SHOWN_REVIEW, false, true)) {
        runAfter(kAfterResultSeconds, [this] { showReviewDialog(); });
    }
    if (!gameManager_->hasReadTutorialMsg(GameConstant::TUTORIAL_MSG_INDEX_26) && gameManager_->canShowPhotoStudio()) {
        // Switched off now, not when the hint starts, so the delay is covered as well.
        uiManager_->setEnabledAllButtons(false);
        runAfter(kAfterResultSeconds, [this] { startPhotoStudioHint(); });
    }
}

void CookScene::resultPageCloseBtnCallback() {
    if (!resultPage_) return;
    resultPage_->hide(true);
    // Has to be null before the player develops again, because developBtnCallback returns while it
    // is set.
    resultPage_ = nullptr;
    createDevelopPage();
    // The tutorial goes on from the new page: main touch is switched off and the pointer put on
    // the page's menu button 1. Creating the page may have failed, hence the second test.
    if (gameManager_->getTutorialIndex() != GameConstant::TUTORIAL_INDEX_FINISHED && developPage_) {
        uiManager_->setEnabledMainTouch(false);
        showStepPointer(developPage_->getPageMenuBtnPosition(1), engine::Size(289, 86));
    }
}

// ---- Produce ----

void CookScene::produceBtnCallback(int productId) {
    // Space is tested before the ingredients, so a full shop is reported even if ingredients are
    // lacking too.
    if (!gameManager_->shopBranchManager->haveSpaceToCreateProduct()) {
        showShopFullDialog();
        return;
    }
    // A second tap before the list has caught up must not make a product from what is gone.
    if (!gameManager_->haveItemsToCreateProduct(productId)) return;
    // Makes the product first; the page is then told of it together with the by-product that came
    // back.
    const int byproduct = gameManager_->createProduct(productId);
    if (developPage_) developPage_->createProduct(productId, byproduct);
    if (gameManager_->getTutorialIndex() != GameConstant::TUTORIAL_INDEX_FINISHED) {
        // The tutorial's pointer and main touch go at once, while the shop button becomes the
        // target only after the delay.
        uiManager_->hideTutorialPointerImg();
        uiManager_->setEnabledMainTouch(false);
        runAfter(kAfterProduceSeconds, [this] { uiManager_->setFooterTutorialTargetBtn(GameConstant::TOP_MENU_TYPE_SHOP); });
    }
}

void CookScene::showShopFullDialog() {
    // Picks the text: at level 3 it is the no-space one, at a lower level such as 2 the one about
    // buying a shop level.
    const bool topLevel = gameManager_->shopBranchManager->getCurrShopLevel() == kTopShopLevel;
    showDialog(localizedOrEmpty(topLevel ? "GAME_TXT_CREATE_PRODUCT_NO_SPACE" : "GAME_TXT_CREATE_PRODUCT_BUY_SHOP_LEVEL"));
}

// ---- Share ----

std::string CookScene::getShareText() const {
    Product* product = gameManager_->productManager->getProduct(lastDevelopResult_);
    // A missing product or missing data gives an empty name, so the text is still formatted.
    const std::string name = product && product->getProductData() ? product->getProductData()->getName() : "";
    return localizedFormat("GAME_TXT_SHARE_PRODUCT", {name});
}

void CookScene::shareBtnCallback() {
    // Comes before the screenshot, so the header is already told to hide when the picture is
    // requested.
    uiManager_->hideHeader(false);
    game_->shareScreenshot(getShareText(), "");
}

// ---- Review prompt ----

void CookScene::showReviewDialog() {
    // Two developments within the delay each scheduled this step: only the first may ask.
    DataManager* data = DataManager::getInstance();
    if (reviewDialog_ || data->loadData(KEY_HAS_SHOWN_REVIEW, false, true)) return;
    // Saved before the dialog is made, so the prompt counts as shown even if creating it fails.
    data->saveData(KEY_HAS_SHOWN_REVIEW, true, true);
    gameManager_->saveData();
    // Every way out must switch the footer on again: the failure branch below does so itself, the
    // three buttons do it through closeReviewDialog.
    uiManager_->setEnabledFooterButtons(false);
    reviewDialog_ = UIReviewDialogNode::create([this] { reviewCloseBtnCallback(); }, [this] { reviewBtnCallback(); },
                                               [this] { reviewEmailBtnCallback(); });
    if (!reviewDialog_) {
        uiManager_->setEnabledFooterButtons(true);
        return;
    }
    reviewDialog_->setPosition(Game::SCREEN_CENTER);
    addChild(reviewDialog_, Z_DIALOG);
    reviewDialog_->showByScale(false, 0.3f);
}

// Forgets the dialog without hiding it. Callers copy the pointer first and hide the dialog
// themselves afterwards; a second tap then finds null and returns.
void CookScene::closeReviewDialog() {
    reviewDialog_ = nullptr;
    uiManager_->setEnabledFooterButtons(true);
}

void CookScene::reviewCloseBtnCallback() {
    if (!reviewDialog_) return;
    UIReviewDialogNode* dialog = reviewDialog_;
    closeReviewDialog();
    dialog->hideByScale(false, true, 0.3f);
}

void CookScene::reviewBtnCallback() {
    if (!reviewDialog_) return;
    UIReviewDialogNode* dialog = reviewDialog_;
    closeReviewDialog();
    game_->review();
    dialog->hide(true);
}

void CookScene::reviewEmailBtnCallback() {
    if (!reviewDialog_) return;
    UIReviewDialogNode* dialog = reviewDialog_;
    closeReviewDialog();
    CommonFunction* platform = CommonFunction::getInstance();
    // Our own formats, filled through the checked formatter: the texts come from translations.
    const std::string subject =
        TextFormat::format("%s Android v%s", {localizedOrEmpty("TEXT_APP_NAME_SHORT"), platform->getPackageVersion()});
    const std::string body = TextFormat::format(
        "%s\nOS: Android %s\nDevice: %s\n",
        {localizedOrEmpty("TEXT_HELP_MAIL_ENTER_CONTENT"), platform->getOSVersion(), platform->getModelName()});
    platform->showGameShareMail(Settings::getInstance()->get("supportMailRecipient"), subject, body);
    dialog->hide(true);
}

// ---- Message dialog ----

void CookScene::showDialog(const std::string& text) {
    // A second message would take the pointer of the first, which could then never close.
    if (dialog_) return;
    dialog_ = UIDialogNode::createDialog([this] { dialogCloseBtnCallback(); });
    if (!dialog_) return;
    dialog_->setPosition(Game::SCREEN_CENTER);
    addChild(dialog_, Z_DIALOG);
    dialog_->setContentTxt(text);
    dialog_->showByScale(false, 0.3f);
}

void CookScene::dialogCloseBtnCallback() {
    if (!dialog_) return;
    UIDialogNode* dialog = dialog_;
    // Forgotten before the closing animation, so a second tap does nothing and showDialog can open
    // a new message while this one is still shrinking.
    dialog_ = nullptr;
    dialog->hideByScale(false, true, 0.3f);
}
