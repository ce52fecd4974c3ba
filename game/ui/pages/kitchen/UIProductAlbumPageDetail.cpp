// The catalogue's detail view of one developed product, its product arrows, the share and the
// close.
#include <algorithm>
#include <cstdio>

#include "app/Game.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/PageView.h"
#include "model/data/ProductData.h"
#include "model/managers/GameManager.h"
#include "model/managers/ProductManager.h"
#include "model/objects/Product.h"
#include "services/DataManager.h"
#include "services/LocaleManager.h"
#include "ui/pages/kitchen/KitchenPageKit.h"
#include "ui/pages/kitchen/UIProductAlbumPage.h"
#include "ui/widgets/RewardCoinIconImage.h"
#include "widgets/SmartButton.h"

using namespace engine;
using namespace kitchenkit;

namespace {
// Saved as true once a product is opened while the tutorial is up.
const char* const kTutorialKey = "KEY_TUTORIAL_IS_SHOWN_PRODUCT_ALBUM";
// Greatest width of the tag row; a longer row is scaled down to it.
const float kTagRowWidth = 540.f;
const float kTitleWidth = 290.f;
const std::string kEnglishNameFont = "fonts/HiraginoMarugo_ProN_W4.ttc";

// Pads the number to three digits, so 7 gives sweets_m_007.png. The buffer has room for the
// longest int with the fixed text around it.
std::string largeImage(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "sweets_m_%03d.png", number);
    return name;
}
}  // namespace

Node* UIProductAlbumPage::getShareBadge() const { return shareBadge_; }

// Builds the detail view once, hidden, with empty texts that productBtnCallback fills in. It reads
// frame_, pageView_, game_, productManager_ and developed_, so all of them must be set before it
// runs.
void UIProductAlbumPage::buildDetailView() {
    // The large image starts out as product 1, so that product's sheet is loaded before the sprite
    // is made.
    productManager_->loadImagePlist(1);
    detailNode_ = Node::create();
    detailNode_->setVisible(false);
    getBaseNode()->addChild(detailNode_, 2005);
    tagContainer_ = Node::create();
    tagContainer_->setPosition(0, 355);
    detailNode_->addChild(tagContainer_, 2005);
    const Vec2 framePos = frame_->getPosition();

    backBtn_ = addSmartButton(detailNode_, "arrrow.png", "arrrow.png", "", Vec2(-280, framePos.y - 290), 2000,
                              [this] { backBtnCallback(); });
    const std::string share = LocaleManager::getInstance()->getLanguage() == 2 ? "btn_twt_share_notext_sh.png" : "btn_twt_share_notext.png";
    shareBtn_ = addSmartButton(detailNode_, share, share, "", framePos + Vec2(300, 350), 2010, [this] { shareBtnCallback(); });
    shareBadge_ = RewardCoinIconImage::create();
    shareBadge_->setPosition(shareBtn_->getPosition() + Vec2(-45, 48));
    // The badge shows only while the share reward can still be claimed.
    shareBadge_->setVisible(game_->canRecieveShareProductReward());
    detailNode_->addChild(shareBadge_, 2015);

    Sprite* titleBase = addFrame(detailNode_, "sweets_title_base.png", framePos + Vec2(60, 350), 2005);
    const bool english = LocaleManager::getInstance()->getLanguage() == 0;
    titleLabel_ = addText(detailNode_, "", english ? kEnglishNameFont : Game::getTxtFontName(), 26, Color3B(255, 255, 255),
                          titleBase->getPosition(), 2008);
    titleLabel_->setAlignment(TextHAlignment::CENTER);
    Sprite* imageBase = addFrame(detailNode_, "sweets_file_img_base.png", titleLabel_->getPosition() + Vec2(10, -320), 2000);
    imageBase->setScale(0.8f);
    // The image is a child of its base, so its position is in the base's own coordinates and the
    // 0.8 scale applies to it as well.
    largeImage_ = addFrame(imageBase, largeImage(1),
                           Vec2(imageBase->getContentSize().width / 2, imageBase->getContentSize().height / 2 + 15), 2000);
    descriptionLabel_ = addText(detailNode_, "", Game::getTxtFontName(), 19, Color3B(34, 0, 0),
                                imageBase->getPosition() + Vec2(5, -295), 2020, Size(495, 100));
    descriptionLabel_->setAlignment(TextHAlignment::LEFT, TextVAlignment::TOP);
    // A description too long for its box gets smaller text instead of running past the edge.
    descriptionLabel_->setOverflow(Label::Overflow::SHRINK);

    const Vec2 viewPos = pageView_->getPosition();
    const float half = pageView_->getContentSize().width / 2;
    // The helper's callback takes no argument, but the handler must know which arrow was tapped.
    // So null is passed here and a listener that receives the sender is added afterwards.
    leftProductArrow_ = addSmartButton(detailNode_, "arrrow.png", "arrrow.png", "", viewPos - Vec2(half, 0), 3015, nullptr);
    leftProductArrow_->addClickEventListener([this](Ref* sender) { arrowProductBtnCallback(sender); });
    leftProductArrow_->runAction(bobbing(Vec2(-20, 0), 0.2f));
    rightProductArrow_ = addSmartButton(detailNode_, "arrrow.png", "arrrow.png", "", viewPos + Vec2(half, 0), 3015, nullptr);
    rightProductArrow_->addClickEventListener([this](Ref* sender) { arrowProductBtnCallback(sender); });
    // Both arrows use the same art; the negative scale mirrors it for the right side.
    rightProductArrow_->setScaleX(-1.f);
    rightProductArrow_->runAction(bobbing(Vec2(20, 0), 0.2f));
    // With fewer than two developed products there is nothing to step to. This is decided once,
    // when the view is built.
    const bool several = developed_.size() >= 2;
    leftProductArrow_->setVisible(several);
    rightProductArrow_->setVisible(several);
}

void UIProductAlbumPage::setVisibleRewardCoinIconImageImg(bool visible) {
    if (shareBadge_) shareBadge_->setVisible(visible);
}

// Lays the tags out from left to right, each as a left cap, a middle stretched to the text and a
// mirrored right cap, with x as the running edge. With caps 12 wide and text 100 wide, the first
// middle runs from 12 to 112, the right cap ends at 124 and the next tag starts at 129.
void UIProductAlbumPage::buildTags(const std::vector<std::pair<int, int>>& pairs) {
    // Drops the previous product's tags, which would otherwise stay under the new ones.
    tagContainer_->removeAllChildren();
    LocaleManager* texts = LocaleManager::getInstance();
    float x = 0.f;
    for (size_t i = 0; i < pairs.size(); ++i) {
        Sprite* left = Sprite::create("Game/2_Kitchen/tag_frame_brw_l.png");
        left->setAnchorPoint(Vec2(0.f, 0.5f));
        left->setPosition(x, 0);
        tagContainer_->addChild(left, 0);
        const int x1 = static_cast<int>(x + left->getContentSize().width);
        const int category = pairs[i].first;
        const int sub = pairs[i].second;
        // Categories count from 1 but the text indices from 0: the pair (2, 3) reads {1, 0} for
        // the main line and {1, 1, 2} for the sub line.
        Label* main = addText(tagContainer_, texts->getString("PRODUCT_CATEGORY_INFORM", {category - 1, 0}, ""),
                              Game::getTxtFontName(), 18, Color3B(255, 255, 255), Vec2(x1, 15), 2000);
        Label* subLabel = addText(tagContainer_, texts->getString("PRODUCT_CATEGORY_INFORM", {category - 1, 1, sub - 1}, ""),
                                  Game::getTxtFontName(), 18, Color3B(255, 255, 255), Vec2(x1, -13), 2000);
        main->setAnchorPoint(Vec2(0.f, 0.5f));
        subLabel->setAnchorPoint(Vec2(0.f, 0.5f));
        // The wider label sets the width of the middle and stays left-aligned at x1. The narrower
        // one is re-anchored at its centre and moved by half that width, so it sits centred over
        // or under the other.
        const bool mainWider = main->getContentSize().width >= subLabel->getContentSize().width;
        const int w = static_cast<int>(std::max(main->getContentSize().width, subLabel->getContentSize().width));
        Label* narrow = mainWider ? subLabel : main;
        narrow->setAnchorPoint(Vec2(0.5f, 0.5f));
        narrow->setPositionX(narrow->getPositionX() + w / 2);
        Sprite* middle = Sprite::create("Game/2_Kitchen/tag_frame_brw_middle.png");
        middle->setAnchorPoint(Vec2(0.f, 0.5f));
        middle->setPosition(x1, 0);
        // The scale factor is the text width itself, which relies on the middle art being one unit
        // wide.
        middle->setScaleX(static_cast<float>(w));
        tagContainer_->addChild(middle, 0);
        Sprite* right = Sprite::create("Game/2_Kitchen/tag_frame_brw_l.png");
        right->setFlippedX(true);
        right->setAnchorPoint(Vec2(0.f, 0.5f));
        right->setPosition(x1 + w, 0);
        tagContainer_->addChild(right, 0);
        const int end = static_cast<int>(right->getContentSize().width + x1 + w);
        // The gap of 5 goes between tags only, so x ends as the exact row width and the centring
        // below stays true.
        x = static_cast<float>(i + 1 < pairs.size() ? end + 5 : end);
    }
    // A row 675 wide gets scale 0.8 and starts at -270; a row 300 wide keeps scale 1 and starts at
    // -150. An empty list leaves x at 0, which takes the second branch and so never divides by
    // zero.
    const float scale = x > kTagRowWidth ? kTagRowWidth / x : 1.f;
    tagContainer_->setScale(scale);
    tagContainer_->setPosition(-scale * x / 2, 355);
}

// Shows one product in the detail view. Both list taps and the product arrows can end up here, so
// it must work whether the detail view is hidden or already showing another product.
void UIProductAlbumPage::productBtnCallback(int number, bool withSound) {
    // A touch that is dragging the knob or the table must not open the product under it.
    if (dragging_ || (tableView_ && tableView_->isDragging())) return;
    if (withSound) sfx("sfx_btn_normal");
    // Runs before the product lookup, so the tutorial ends and is stored as shown even if the
    // number turns out to be unknown.
    if (overlay_) {
        endTutorial();
        DataManager::getInstance()->saveData(kTutorialKey, true, true);
    }
    Product* product = productManager_->getProduct(number);
    // An unknown number leaves the visible view and currentProduct_ as they were.
    if (!product) return;
    listNode_->setVisible(false);
    detailNode_->setVisible(true);
    currentProduct_ = number;
    // The sprite below is found by frame name, so the sheet that holds the frame has to be loaded
    // first.
    productManager_->loadImagePlist(number);
    ProductData* data = product->getProductData();
    titleLabel_->setString(data->getName());
    descriptionLabel_->setString(data->getDescription());
    buildTags(data->getCategoryPairList());
    // Measures the text, so it has to follow setString.
    fitWidth(titleLabel_, kTitleWidth);
    // Going to NONE and back to SHRINK after the text is set applies the fitting anew to this
    // description.
    descriptionLabel_->setOverflow(Label::Overflow::NONE);
    descriptionLabel_->setOverflow(Label::Overflow::SHRINK);
    Sprite* image = Sprite::createWithSpriteFrameName(largeImage(number));
    // Position and parent are read from the old sprite before it is removed, because removal may
    // free it.
    image->setPosition(largeImage_->getPosition());
    largeImage_->getParent()->addChild(image, 2000);
    largeImage_->removeFromParent();
    largeImage_ = image;
    // The first look at a product clears its new mark; later visits skip the write and the redraw.
    if (product->isNew()) {
        productManager_->setIsNew(number, false);
        tableView_->updateCellAtIndex(currentPage_);
    }
}

void UIProductAlbumPage::backBtnCallback() {
    sfx("sfx_btn_normal");
    // Redraws the page's cell before the list comes back into sight, so changes made in the detail
    // view show at once.
    tableView_->updateCellAtIndex(pageView_->getCurrentPageIndex());
    listNode_->setVisible(true);
    detailNode_->setVisible(false);
}

void UIProductAlbumPage::shareBtnCallback() {
    sfx("sfx_btn_normal");
    Product* product = productManager_->getProduct(currentProduct_);
    Game::getInstance()->shareScreenshot(product ? product->getProductData()->getDescription() : "", "");
}

// Asks again whether the reward is due, so a second success in the same period pays nothing. The
// badge goes away in either case.
void UIProductAlbumPage::onSocialShareSuccess() {
    if (game_->canRecieveShareProductReward()) game_->receiveShareProductReward();
    shareBadge_->setVisible(false);
}

// Steps through developed_ with wrap-around: with products 2, 5 and 9, right from 9 gives 2 and
// left from 2 gives 9. If the current product is not in the list, the number stays and the same
// product is shown again.
void UIProductAlbumPage::arrowProductBtnCallback(Ref* sender) {
    sfx("sfx_btn_swipe_page");
    if (developed_.empty()) return;
    auto it = std::find(developed_.begin(), developed_.end(), currentProduct_);
    int number = currentProduct_;
    if (it != developed_.end()) {
        const size_t at = static_cast<size_t>(it - developed_.begin());
        if (sender == leftProductArrow_)
            number = at == 0 ? developed_.back() : developed_[at - 1];
        else
            number = at + 1 == developed_.size() ? developed_.front() : developed_[at + 1];
    }
    productBtnCallback(number, false);
    // Rounds up to the page of nine and makes it zero-based: product 9 gives 17 / 9 - 1 = 0 and
    // product 10 gives 18 / 9 - 1 = 1.
    const int page = (number + 8) / 9 - 1;
    showPage(page);
    pageView_->setCurrentPageIndex(page);
    // Copies the page view's scroll position to the table, so it must follow the call that moves
    // the page view.
    tableView_->setContentOffset(pageView_->getInnerContainerPosition());
}

void UIProductAlbumPage::closeBtnCallback() {
    sfx("sfx_btn_normal");
    // Closing with the tutorial up must not leave the HUD switched off.
    endTutorial();
    productManager_->removeImagePlist();
    // Runs last, since the owner may remove this page from inside the callback.
    if (closeCallback_) closeCallback_();
}
