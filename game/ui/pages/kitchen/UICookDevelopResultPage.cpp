/*
 * Shows how developing a recipe turned out: a failure screen, or a success screen with the
 * product, its name, its category tags and sometimes a byproduct. create() hands over to setup(),
 * which turns down ids it can't show, counts the result and builds one of the two screens. Each
 * screen first places its nodes unseen and then starts delayed actions that reveal them in stages.
 * The delays are all seconds from the moment of building, so lengthening one stage means moving
 * the later ones as well. Taps leave through the close and share callbacks, and the owner decides
 * what happens to the page.
 */
#include "ui/pages/kitchen/UICookDevelopResultPage.h"

#include <algorithm>
#include <iterator>

#include "app/Game.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "model/data/ProductData.h"
#include "model/managers/GameManager.h"
#include "model/managers/ProductManager.h"
#include "model/objects/Product.h"
#include "platform/CommonFunction.h"
#include "ui/pages/kitchen/KitchenHud.h"
#include "ui/pages/kitchen/KitchenUi.h"
#include "widgets/SmartButton.h"

using engine::Vec2;
using namespace kitchenui;

namespace {
const int kInterstitialEvery = 20;
const engine::Color4B kNameColour(34, 0, 0, 255);

// The array is taken by reference so that its length is known; a plain pointer wouldn't compile
// here.
template <size_t N> bool listed(const int (&list)[N], int id) { return std::find(std::begin(list), std::end(list), id) != std::end(list); }

// Frame numbers start at 1 and each frame lasts 0.05 s, so "cook_fail_%02d.png" with 6 gives
// cook_fail_01.png to cook_fail_06.png over 0.3 s. The pattern needs exactly one integer
// placeholder, and names are cut at 63 characters.
engine::Animation* frames(const char* pattern, int count) {
    std::vector<std::string> names;
    char name[64];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(name, sizeof name, pattern, i);
        names.push_back(name);
    }
    return engine::Animation::createWithFrameNames(names, 0.05f);
}

// Waits, hops and only then takes touches, fading in meanwhile.
void wakeButton(engine::Node* button, float wait) {
    // The two moves cancel out, so the button ends where it was placed. Touches start 0.3 s after
    // the wait. The node must really be a Widget, as the cast isn't checked.
    button->runAction(engine::Sequence::create(engine::DelayTime::create(wait), engine::MoveBy::create(0.15f, Vec2(0, 15)),
                                               engine::MoveBy::create(0.15f, Vec2(0, -15)),
                                               engine::CallFunc::create([button] {
                                                   static_cast<engine::ui::Widget*>(button)->setTouchEnabled(true);
                                               })));
    // A second action running beside the hop: the button is fully visible 0.1 s after the wait,
    // before it can be pressed.
    button->runAction(engine::Sequence::create(engine::DelayTime::create(wait), engine::FadeIn::create(0.1f)));
}

// Each call makes an action of its own, so several can run on one node at once, such as a fade and
// a scale that share a start time.
engine::FiniteTimeAction* after(float wait, engine::FiniteTimeAction* action) {
    return engine::Sequence::create(engine::DelayTime::create(wait), action);
}

// The button stays transparent and deaf to touches until wakeButton() is run on it. Opacity
// cascades so that anything inside the button fades in with it.
SmartButton* sleepingButton(engine::Node* parent, const std::string& normal, const std::string& pressed, const Vec2& at,
                            kitchenui::Tap tap) {
    SmartButton* button = addSmartButton(parent, normal, pressed, "", at, 2000, std::move(tap));
    button->setOpacity(0);
    button->setCascadeOpacityEnabled(true);
    button->setTouchEnabled(false);
    return button;
}
}  // namespace

UICookDevelopResultPage* UICookDevelopResultPage::create(int productId, Callback close, Callback share) {
    auto* page = new UICookDevelopResultPage();
    // A page that setup() turns down is deleted directly, as it hasn't been autoreleased yet. The
    // caller gets null and must be ready for it.
    if (!page->init() || !page->setup(productId, std::move(close), std::move(share))) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

UICookDevelopResultPage::~UICookDevelopResultPage() {
    closeCallback_ = nullptr;
    shareCallback_ = nullptr;
}

bool UICookDevelopResultPage::setup(int productId, Callback close, Callback share) {
    gameManager_ = Game::getInstance()->getGameManager();
    ProductManager* products = gameManager_ ? gameManager_->productManager : nullptr;
    // An id of -1 stands for a failed attempt and leaves product null on purpose. For any other id
    // a null product means there is nothing to show, and the next check refuses it before any node
    // is built.
    Product* product = productId == -1 || !products ? nullptr : products->getProduct(productId);
    // Only a failure or a real product has a page; a shop-full answer or an unknown id has none.
    if (productId != -1 && !product) {
        engine::log("UICookDevelopResultPage", "no result page for product %d", productId);
        return false;
    }
    setupBaseNode();
    dimBackground->setOpacity(0);
    closeCallback_ = std::move(close);
    shareCallback_ = std::move(share);
    productId_ = productId;
    // Failures count as well as successes. The count has to go up before the screen is built,
    // because scheduleInterstitial() reads it from there.
    ++gameManager_->developResultCount;
    if (!product) {
        createFailPage();
        return true;
    }
    // Loaded before createSuccessPage() asks for the product's picture, and released in
    // closeBtnCallback().
    products->loadImagePlist(productId);
    ProductData* data = product->getProductData();
    // A product that carries an item id is an ingredient. It gets the second title if its price is
    // at least 1, otherwise the third title and the "not for showcase" mark. Anything else gets
    // the first title, and only there can a byproduct appear.
    const bool ingredient = data->getItemId() != -1;
    const std::string title = !ingredient ? "tx_finish_1.png" : data->getPrice() >= 1 ? "tx_finish_2.png" : "tx_finish_3.png";
    const std::string byproduct =
        !ingredient && data->getByproductItemId() != -1 ? numbered("mat_s_", data->getByproductItemId()) : "";
    createSuccessPage(title, numbered("sweets_m_", productId), data, ingredient && data->getPrice() < 1, ingredient, byproduct);
    return true;
}

// Plate and words come in over the first 0.3 s, the cook from 0.3 to 0.6 s, and the button wakes
// at 0.6 s. It takes touches at 0.9 s, the moment used for the ad too.
void UICookDevelopResultPage::createFailPage() {
    sfx("sfx_develop_fail");
    engine::Node* base = getBaseNode();
    const Vec2 b(0, Game::SCREEN_SAFE_BOTTOM + 50);
    engine::Sprite* plate = addSprite(base, "sweets_fail_base.png", b, 0);
    plate->setOpacity(0);
    plate->setScale(0);
    engine::Sprite* cook = addSprite(base, "cook_fail_01.png", b, 2000);
    cook->setOpacity(0);
    engine::Sprite* words = addSprite(base, "sweets_fail.png", b + Vec2(0, 370), 2000);
    words->setOpacity(0);
    titleImage_ = "sweets_fail.png";
    // Retry runs the same close path as OK on the success screen; the page itself doesn't start
    // another attempt.
    confirmBtn_ = sleepingButton(base, "btn_retry_off.png", "btn_retry_on.png", b + Vec2(0, -310), [this] { closeBtnCallback(); });

    plate->runAction(engine::Spawn::create(engine::FadeIn::create(0.3f), engine::ScaleTo::create(0.3f, 1)));
    words->runAction(engine::Spawn::create(engine::FadeIn::create(0.3f), engine::MoveBy::create(0.45f, Vec2(0, -50))));
    cook->runAction(after(0.3f, engine::FadeIn::create(0.3f)));
    // Six frames of 0.05 s last exactly as long as the fade beside them.
    cook->runAction(after(0.3f, engine::Animate::create(frames("cook_fail_%02d.png", 6))));
    wakeButton(confirmBtn_, 0.6f);
    scheduleInterstitial(0.9f);
}

void UICookDevelopResultPage::createSuccessPage(const std::string& title, const std::string& largeImage, ProductData* data,
                                                bool notForShowcase, bool ingredientProduct, const std::string& byproductImage) {
    sfx("sfx_develop_success");
    engine::Node* base = getBaseNode();
    const Vec2 b(0, Game::SCREEN_SAFE_BOTTOM + 75);
    engine::Sprite* plate = addSprite(base, "goods_success_base.png", b, 0);
    plate->setOpacity(0);
    plate->setScale(0);
    Vec2 imageAt = b + Vec2(0, 90);
    // The two lists nudge pictures that need it, and the shifts add up: a product in both ends up
    // at (15, 120) from the base point instead of (0, 90).
    if (listed(GameConstant::GAME_PRODUCT_DEVELOP_RESULT_POS_X_RIGHT_LIST, productId_)) imageAt += Vec2(15, 0);
    if (listed(GameConstant::GAME_PRODUCT_DEVELOP_RESULT_POS_Y_UP_LIST, productId_)) imageAt += Vec2(0, 30);
    engine::Sprite* large = addSprite(base, largeImage, imageAt, 2000);
    large->setScale(0);
    large->setOpacity(0);
    engine::Sprite* stars = addSprite(base, "stamp_full_ef_top_01.png", b, 2000);
    stars->setOpacity(0);

    // Hidden by visibility, not opacity, so the name label inside it disappears and pops up with
    // it.
    engine::Sprite* plateName = addSprite(base, "sweets_success_name.png", b + Vec2(0, -220), 2000);
    plateName->setVisible(false);
    const engine::Size ps = plateName->getContentSize();
    engine::Label* name = addLabel(plateName, data->getName(), productNameFont(), 26, kNameColour,
                                   Vec2(ps.width / 2, ps.height / 2), Vec2(0.5f, 0.5f), 2005);
    name->setAlignment(engine::TextHAlignment::CENTER);
    fitWidth(name, 350);
    nameLabel_ = name;

    titleImage_ = title;
    engine::Sprite* heading = addSprite(base, title, b + Vec2(0, 360), 2000);
    heading->setOpacity(0);
    heading->setScale(0);

    engine::Node* tags = engine::Node::create();
    tags->setPosition(b + Vec2(0, -285));
    tags->setVisible(false);
    base->addChild(tags, 2000);
    buildTags(data, tags);

    // Nodes in this list are switched to visible together at 0.6 s. Anything added must be hidden
    // first, or it shows from the start.
    std::vector<engine::Node*> appearing = {plateName, tags};
    if (notForShowcase) {
        notShowcase_ = addSprite(base, "tx_not_showcase.png", b + Vec2(0, 180), 2000);
        notShowcase_->setVisible(false);
        appearing.push_back(notShowcase_);
    }
    engine::Sprite* byproduct = nullptr;
    if (!byproductImage.empty()) {
        byproduct = addSprite(base, "byproduct.png", b + Vec2(240, -190), 2000);
        // Scale 0 keeps the box and everything in it out of sight until its turn, and the cascade
        // lets the picture and both labels follow its opacity.
        byproduct->setScale(0);
        byproduct->setCascadeOpacityEnabled(true);
        const engine::Size bs = byproduct->getContentSize();
        engine::Sprite* image = addSprite(byproduct, byproductImage, Vec2(bs.width / 2, bs.height / 2), 2005);
        addLabel(byproduct, text("GAME_TXT_BYPRODUCT"), Game::getTxtFontName(), 23, kNameColour,
                 image->getPosition() + Vec2(0, 55), Vec2(0.5f, 0.5f), 2005);
        addLabel(byproduct, "x 1", Game::getTxtFontName(), 23, kNameColour, image->getPosition() + Vec2(0, -60),
                 Vec2(0.5f, 0.5f), 2005);
        byproduct_ = byproduct;
    }
    const Vec2 okAt = b + Vec2(0, -370);
    confirmBtn_ = sleepingButton(base, "btn_ok_off.png", "btn_ok_on.png", okAt, [this] { closeBtnCallback(); });
    shareBtn_ = sleepingButton(base, "btn_share.png", "btn_share.png", okAt + Vec2(230, -20), [this] { shareBtnCallback(); });

    // The eased scale shoots a little past full size and settles back, which gives the pop.
    for (engine::Node* node : {static_cast<engine::Node*>(plate), static_cast<engine::Node*>(heading)})
        node->runAction(engine::Spawn::create(engine::FadeIn::create(0.3f),
                                              engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, 1))));
    large->runAction(after(0.3f, engine::FadeIn::create(0.3f)));
    large->runAction(after(0.3f, engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, 1))));
    stars->runAction(after(0.3f, engine::FadeIn::create(0.1f)));
    // Seven frames take 0.35 s, so the stars are hidden again at 0.65 s.
    stars->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f),
                                              engine::Animate::create(frames("stamp_full_ef_top_%02d.png", 7)),
                                              engine::Hide::create()));
    for (engine::Node* node : appearing) node->runAction(after(0.6f, engine::Show::create()));
    if (byproduct) {
        byproduct->runAction(after(0.6f, engine::FadeIn::create(0.3f)));
        byproduct->runAction(after(0.6f, engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, 0.73f))));
    }
    // A byproduct needs 0.3 s more for its own entrance, so the rest waits. Without one, OK wakes
    // at 0.6 s and share at 0.75 s; with one, at 0.9 s and 1.05 s.
    const float d = byproduct ? 0.9f : 0.6f;
    wakeButton(confirmBtn_, d);
    wakeButton(shareBtn_, d + 0.15f);
    // This is when OK starts taking touches. An ingredient gets its footer message then, at 0.9 s,
    // and the ad half a second later at 1.4 s; other products get the ad right at this point.
    const float e = d + 0.3f;
    if (ingredientProduct) runAction(after(e, engine::CallFunc::create([] { kitchenhud::showFooterAddItemMsg(); })));
    scheduleInterstitial(ingredientProduct ? e + 0.5f : e);
}

// Lays the tags out from left to right, with x as the left edge of the next one, then centres the
// whole row. With no pairs the row stays empty at 0.
void UICookDevelopResultPage::buildTags(ProductData* data, engine::Node* tagNode) {
    tagRow_ = engine::Node::create();
    tagNode->addChild(tagRow_, 2000);
    const std::vector<std::pair<int, int>> pairs = data->getCategoryPairList();
    int x = 0;
    for (size_t i = 0; i < pairs.size(); ++i) {
        // Both numbers of a pair count from 1 while the text tables count from 0, hence the m - 1
        // and s - 1 below.
        const int m = pairs[i].first, s = pairs[i].second;
        engine::Sprite* left = addFileSprite(tagRow_, "Game/2_Kitchen/tag_frame_brw_l.png", Vec2(static_cast<float>(x), 0), 0);
        left->setAnchorPoint(Vec2(0, 0.5f));
        const int inner = static_cast<int>(x + left->getContentSize().width);
        const engine::Color4B white(255, 255, 255, 255);
        engine::Label* main = addLabel(tagRow_, text("PRODUCT_CATEGORY_INFORM", {m - 1, 0}), Game::getTxtFontName(), 18,
                                       white, Vec2(static_cast<float>(inner), 15), Vec2(0, 0.5f), 2000);
        engine::Label* sub = addLabel(tagRow_, text("PRODUCT_CATEGORY_INFORM", {m - 1, 1, s - 1}), Game::getTxtFontName(),
                                      18, white, Vec2(static_cast<float>(inner), -13), Vec2(0, 0.5f), 2000);
        const bool mainWider = main->getContentSize().width >= sub->getContentSize().width;
        // The wider label sets the width and the narrower one is centred on it. With a cap 10 wide
        // and labels of 80 and 50, inner is 10, w is 80, the short label is centred at 50 and the
        // right cap starts at 90.
        const int w = static_cast<int>(std::max(main->getContentSize().width, sub->getContentSize().width));
        engine::Label* narrow = mainWider ? sub : main;
        narrow->setAnchorPoint(Vec2(0.5f, 0.5f));
        narrow->setPositionX(static_cast<float>(inner + w / 2));
        engine::Sprite* middle = addFileSprite(tagRow_, "Game/2_Kitchen/tag_frame_brw_middle.png",
                                               Vec2(static_cast<float>(inner), 0), 0);
        middle->setAnchorPoint(Vec2(0, 0.5f));
        // The width is used directly as the scale, so the middle meets the right cap only if its
        // image is one unit wide.
        middle->setScaleX(static_cast<float>(w));
        engine::Sprite* right = addFileSprite(tagRow_, "Game/2_Kitchen/tag_frame_brw_l.png",
                                              Vec2(static_cast<float>(inner + w), 0), 0);
        // The right cap is the left image mirrored, so both ends have the same width.
        right->setFlippedX(true);
        right->setAnchorPoint(Vec2(0, 0.5f));
        // The gap of 5 goes between tags and not after the last, where it would push the centred
        // row to the left.
        x = static_cast<int>(right->getPositionX() + right->getContentSize().width) + (i + 1 < pairs.size() ? 5 : 0);
    }
    // Tags were placed from 0 rightwards, so moving the row back by half its length centres it on
    // tagNode.
    tagRow_->setPositionX(static_cast<float>(-(x / 2)));
}

// Goes ahead only in the China release and on each 20th result: the 20th and 40th qualify, the
// 21st doesn't.
void UICookDevelopResultPage::scheduleInterstitial(float delay) {
    if (!CommonFunction::getInstance()->isChinaRelease() || gameManager_->developResultCount % kInterstitialEvery != 0) return;
    engine::log("UICookDevelopResultPage", "develop %d times show interstitial ads once", kInterstitialEvery);
    // The game manager is looked up again when the delay is over rather than captured now, and the
    // ad is skipped if there is none.
    runAction(after(delay, engine::CallFunc::create([] {
        if (GameManager* game = Game::getInstance()->getGameManager()) game->showInterstitialAds(false);
    })));
}

void UICookDevelopResultPage::closeBtnCallback() {
    sfx("sfx_btn_normal");
    if (gameManager_ && gameManager_->productManager) gameManager_->productManager->removeImagePlist();
    // The callback comes last because the owner may drop the page in it; nothing here may use a
    // member afterwards.
    if (closeCallback_) closeCallback_();
}

// Sharing leaves the page open and its images loaded, so the player can still press OK.
void UICookDevelopResultPage::shareBtnCallback() {
    sfx("sfx_btn_normal");
    if (shareCallback_) shareCallback_();
}

// Covers both screens, since OK and retry are kept in the same member.
Vec2 UICookDevelopResultPage::getConfirmBtnPosition() const { return worldPosition(confirmBtn_); }
