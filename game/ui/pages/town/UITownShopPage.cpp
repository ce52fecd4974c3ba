/*
 * Builds a shop window from a manager's buy list and keeps its rows current. create() hands over
 * to setup(), which picks one of three builders; these make the frame, then the scroll lists, and
 * get their rows from addInformToScrollView(). Buttons and prices sit in parallel vectors filled
 * in the order the rows are made, and in the item shop the icons and count labels run alongside
 * them at the same positions. A row is found again through the tag on its buy button, which holds
 * the entry's index. update() compares the stored prices with the coins, and buyItem() refreshes
 * one row after a purchase.
 */
#include "ui/pages/town/UITownShopPage.h"

#include <cstdio>

#include "app/Game.h"
#include "app/LocalizedText.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "model/data/BookData.h"
#include "model/data/ItemData.h"
#include "model/data/ShopBranchData.h"
#include "model/data/ToolData.h"
#include "model/managers/BookManager.h"
#include "model/managers/GameManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/managers/ToolManager.h"
#include "model/objects/Book.h"
#include "model/objects/Item.h"
#include "model/objects/ShopBranch.h"
#include "model/objects/Tool.h"
#include "services/LocaleManager.h"
#include "ui/core/UIDialogNode.h"
#include "widgets/SmartButton.h"

using namespace engine;

namespace {

// Common offset of the frame, lists, tabs, close button and share button, so changing it moves the
// whole window together.
const Vec2 kFrame(0, 50);
const float kRowHeight = 215;
const Color3B kBrown(105, 76, 42);
const char* const kNumberFont = "fonts/japanese.ttc";

// Clamps a negative value to 0 before the cast; -1 would otherwise turn into a huge unsigned
// number. 1234567 is grouped in threes as "1,234,567".
std::string grouped(long long value) {
    return Game::getNumToCommaString(static_cast<unsigned long long>(value < 0 ? 0 : value), 3, ",");
}

}  // namespace

UITownShopPage* UITownShopPage::create(GameConstant::ShopType type, bool canSale, bool isSale,
                                       const BuyCallback& buy, const std::function<void()>& share,
                                       const std::function<void()>& close) {
    auto* page = new UITownShopPage();
    // setup() runs only on a page whose init() succeeded. A failed page is deleted here and the
    // caller gets null.
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->setup(type, canSale, isSale, buy, share, close);
    page->autorelease();
    return page;
}

UITownShopPage::~UITownShopPage() = default;

// The managers and isSale_ must be set before a builder runs, because the builders and
// addInformToScrollView() read them. Any type other than item or tool gets the book shop.
void UITownShopPage::setup(GameConstant::ShopType type, bool canSale, bool isSale, const BuyCallback& buy,
                           const std::function<void()>& share, const std::function<void()>& close) {
    setupBaseNode();
    gameManager_ = Game::getInstance()->getGameManager();
    bookManager_ = gameManager_->bookManager;
    itemManager_ = gameManager_->itemManager;
    toolManager_ = gameManager_->toolManager;
    buyCallback_ = buy;
    shareCallback_ = share;
    closeCallback_ = close;
    shopType_ = type;
    canSale_ = canSale;
    isSale_ = isSale;
    // Stays false while the page is being built, so that the first tab, which createItemShop()
    // selects through the ordinary tab handler, opens without a tap sound.
    ready_ = false;
    tutorial_ = false;

    if (type == GameConstant::SHOP_TYPE_ITEM) createItemShop();
    else if (type == GameConstant::SHOP_TYPE_TOOL) createToolShop();
    else createBookShop();

    if (canSale) {
        pageparts::addSmartButton(getBaseNode(), "btn_sale_share.png", "btn_sale_share.png", "",
                                  kFrame + Vec2(170, 430), 2000, [this] { shareBtnCallback(); });
    }
    // Has to follow the builders, since frame_ is null until createFrame() has run.
    setBackgroundTouch([this] { closeBtnCallback(); }, frame_->getContentSize(), frame_->getPosition());
    ready_ = true;
}

// Builds the parts the three shops have in common. The z values differ by shop: books and tools
// put the title (5) above the frame (0), while the item shop puts it (0) below the frame (2). The
// overlay at 10 lies over both, and over the item tabs at 5.
void UITownShopPage::createFrame(int frameZ, const char* overlay, const char* title, const Vec2& titleOffset,
                                 int titleZ) {
    Node* base = getBaseNode();
    frame_ = pageparts::addFrame(base, "frame_back.png", kFrame, frameZ);
    pageparts::addFrame(base, overlay, kFrame, 10);
    pageparts::addFrame(base, title, kFrame + titleOffset, titleZ);
    closeButton_ = pageparts::addSmartButton(base, "btn_close_off.png", "btn_close_on.png", "",
                                             kFrame + Vec2(0, -365), 2000, [this] { closeBtnCallback(); });
}

// Appends one list. Its position in lists_ is the tab number used elsewhere, so lists must be
// created in tab order; the book and tool shops have just list 0.
void UITownShopPage::createScrollView(const Size& size, const Vec2& position) {
    lists_.push_back(pageparts::createScrollList(getBaseNode(), size, position));
}

// Adds the part of a row that is common to the shops and returns the row, so that the caller can
// add its picture and extras. The list for `tab` must already exist, as the number is not checked.
// Each call pushes exactly one button and one price, which keeps the two vectors aligned.
Node* UITownShopPage::addInformToScrollView(int index, const std::string& name, const std::string& description,
                                            int price, int discount, int tab) {
    pageparts::ScrollList& list = lists_[static_cast<size_t>(tab)];
    ui::Layout* row = pageparts::addScrollRow(list, kRowHeight);
    pageparts::addFrame(row, "info_shop_base_coin.png", Vec2(0, 0), 0);
    const std::string font = Game::getTxtFontName();

    Label* nameLabel = pageparts::addText(row, name, font, 23, kBrown, Vec2(0, 0.5f), Vec2(-255, 83), 2000);
    nameLabel->enableBold();
    pageparts::fitWidth(nameLabel, 510);

    Label* text = Label::createWithTTF(description, font, 20, Size(202, 145));
    text->setTextColor(Color4B(kBrown, 255));
    text->setLineHeight(21);
    text->setOverflow(Label::Overflow::SHRINK);
    text->setPosition(Vec2(-12, -20));
    row->addChild(text, 2000);

    Label* priceLabel = Label::createWithTTF(grouped(price), kNumberFont, 23);
    priceLabel->setTextColor(Color4B(238, 220, 25, 255));
    priceLabel->enableOutline(Color4B(79, 32, 0, 255), 2);
    priceLabel->setAnchorPoint(Vec2(1, 0.5f));
    priceLabel->setPosition(Vec2(245, 39));
    row->addChild(priceLabel, 2000);

    // The sale look needs a discount truly below the price: with both at 500 the row keeps its
    // normal label.
    if (isSale_ && discount < price) {
        priceLabel->setString(grouped(discount));
        priceLabel->setTextColor(Color4B(255, 255, 87, 255));
        priceLabel->enableOutline(Color4B(212, 19, 55, 255), 2);
        char off[32];
        // The percentage is rounded down: price 300 and discount 199 give 101 * 100 / 300 = 33,
        // shown as "33% OFF". Multiplying by 100LL keeps large prices from overflowing an int, and
        // the price test avoids a division by zero.
        std::snprintf(off, sizeof(off), "%d%% OFF", price > 0 ? static_cast<int>((price - discount) * 100LL / price) : 0);
        Label* offLabel = Label::createWithTTF(off, kNumberFont, 22);
        offLabel->setTextColor(Color4B(237, 18, 21, 255));
        offLabel->enableOutline(Color4B(255, 255, 255, 255), 2);
        offLabel->setAnchorPoint(Vec2(1, 0.5f));
        offLabel->setPosition(priceLabel->getPosition() + Vec2(20, 25));
        offLabel->setTag(kSaleLabelTag);
        row->addChild(offLabel, 2000);
    }

    ui::Button* buy = pageparts::addButton(row, "btn_buy_off.png", "btn_buy_on.png", "", Vec2(178, -40), 2000,
                                           [this, index] { buyBtnCallback(index); });
    // findRow() and setTutorialBtn() recognise the button by this tag. It is the entry's index,
    // not the row's position.
    buy->setTag(index);
    buyButtons_.push_back(buy);
    // This is the amount update() holds against the coins, stored at the same position as the
    // button above.
    rowPrices_.push_back(isSale_ ? discount : price);
    return row;
}

void UITownShopPage::createBookShop() {
    createFrame(0, "frame_on.png", "tab_bookshop.png", Vec2(-150, 435), 5);
    createScrollView(Size(575, 690), kFrame + Vec2(-287.5f, -330));
    const bool inDebt = gameManager_->getRemainDebtCoin() > 0;
    ShopBranchManager* branches = gameManager_->shopBranchManager;
    for (Book* book : bookManager_->getBuyList()) {
        BookData* data = book->getBookData();
        Node* row = addInformToScrollView(data->getIndex(), data->getName(), data->getDescription(), data->getPrice(),
                                          data->getPriceDiscount(), 0);
        Sprite* plate = pageparts::addFrame(row, "recipebook_base.png", Vec2(-193, -19), 2000);
        char picture[32];
        std::snprintf(picture, sizeof(picture), "sweets_s_%03d.png", data->getImageProductId());
        pageparts::addFrame(row, picture, plate->getPosition() + Vec2(3, 10), 2005)->setScale(0.65f);

        std::string lock;
        // The debt text is only a first choice: a locked branch found below replaces it, so a book
        // held back by both shows the branch text.
        if (data->isShowDebtDone() && inDebt) lock = LocaleManager::getInstance()->getString("GAME_TXT_BOOK_LOCK_DEBT", "");
        if (data->getBookAppearType() == GameConstant::BOOK_APPEAR_TYPE_SHOP_BRANCH && branches != nullptr) {
            // Every listed branch has to be unlocked. With branches 2 and 5 listed and only 2
            // unlocked, the loop passes 2, names 5 in the text and stops.
            for (int branchId : data->getAppearIndexList()) {
                if (branches->isUnlocked(branchId)) continue;
                ShopBranch* branch = branches->getShopBranch(branchId);
                const std::string branchName =
                    branch != nullptr && branch->getShopBranchData() != nullptr ? branch->getShopBranchData()->getName() : "";
                lock = localizedFormat("GAME_TXT_BOOK_LOCK_BRANCH", {branchName});
                break;
            }
        }
        if (lock.empty()) continue;
        // The last button belongs to the row just added. It is hidden rather than removed, so the
        // button and price vectors stay aligned, and the lock text takes its place.
        ui::Button* buy = buyButtons_.back();
        buy->setVisible(false);
        Label* lockLabel = Label::createWithTTF(lock, Game::getTxtFontName(), 19, Size(155, 105), TextHAlignment::LEFT,
                                                TextVAlignment::CENTER);
        lockLabel->setTextColor(Color4B(56, 120, 33, 255));
        lockLabel->setLineHeight(22);
        lockLabel->setOverflow(Label::Overflow::SHRINK);
        lockLabel->setPosition(buy->getPosition());
        lockLabel->setTag(kLockLabelTag);
        row->addChild(lockLabel, 2000);
    }
}

void UITownShopPage::createToolShop() {
    createFrame(0, "frame_on.png", "tab_cookware.png", Vec2(-150, 435), 5);
    createScrollView(Size(575, 690), kFrame + Vec2(-287.5f, -330));
    for (Tool* tool : toolManager_->getBuyList()) {
        ToolData* data = tool->getToolData();
        Node* row = addInformToScrollView(data->getIndex(), data->getName(), data->getDescription(), data->getPrice(),
                                          data->getPriceDiscount(), 0);
        char picture[32];
        std::snprintf(picture, sizeof(picture), "item_no%02d.png", data->getIndex());
        pageparts::addFrame(row, picture, Vec2(-193, -19), 2000);
    }
}

// Creates a tab button and an empty list for each item type, then opens tab 0. The rows themselves
// are made in itemMenuBtnCallback().
void UITownShopPage::createItemShop() {
    createFrame(2, "frame_on_item.png", "tab_foodshop.png", Vec2(-150, 442), 0);
    for (int i = 0; i < GameConstant::ITEM_TYPE_COUNT; ++i) {
        char off[48], on[48];
        std::snprintf(off, sizeof(off), "btn_%s_off.png", GameConstant::GAME_ITEM_NAME_ARRAY[i]);
        std::snprintf(on, sizeof(on), "btn_%s_on.png", GameConstant::GAME_ITEM_NAME_ARRAY[i]);
        ui::Button* tab = pageparts::addButton(getBaseNode(), off, on, on, Vec2(), 5, [this, i] { itemMenuBtnCallback(i); });
        // Tab 2 sits in the middle and neighbours overlap by 7. For a button 100 wide the step is
        // 93, so tabs 0 to 4 get the x offsets -186, -93, 0, 93 and 186.
        tab->setPosition(kFrame + Vec2((tab->getContentSize().width - 7) * static_cast<float>(i - 2), 362));
        tabButtons_.push_back(tab);
        createScrollView(Size(575, 635), kFrame + Vec2(-287.5f, -322.5f));
    }
    itemMenuBtnCallback(0);
}

// Shows one list, hides the others and disables the chosen tab's button so that it can't be tapped
// again. Rows are made here on demand, so the row vectors follow the order in which tabs are
// opened, not the tab numbers. A number outside the lists is ignored.
void UITownShopPage::itemMenuBtnCallback(int tab) {
    if (tab < 0 || tab >= static_cast<int>(lists_.size())) return;
    if (ready_) pageparts::playSfx("sfx_btn_tap");
    for (size_t i = 0; i < tabButtons_.size(); ++i) tabButtons_[i]->setEnabled(static_cast<int>(i) != tab);
    for (size_t i = 0; i < lists_.size(); ++i) lists_[i].view->setVisible(static_cast<int>(i) == tab);
    // Only a view with tag 0 goes on to get rows; with another tag the switch of visibility is all
    // that happens.
    if (lists_[static_cast<size_t>(tab)].view->getTag() != 0) return;

    const std::string font = Game::getTxtFontName();
    for (Item* item : itemManager_->getBuyList(static_cast<GameConstant::ItemType>(tab))) {
        ItemData* data = item->getItemData();
        Node* row = addInformToScrollView(data->getIndex(), data->getName(), "", data->getPrice(),
                                          data->getPriceDiscount(), tab);
        char picture[32];
        std::snprintf(picture, sizeof(picture), "mat_s_%03d.png", data->getIndex());
        Sprite* icon = pageparts::addFrame(row, picture, Vec2(-193, -19), 2000);
        icon->setScale(0.85f);
        icons_.push_back(icon);

        const int owned = item->getQuantity();
        // Takes the spot of the description, which is passed as empty for ingredients.
        Label* count = Label::createWithTTF(localizedFormat("GAME_TXT_SHOP_ITEM_NUM", {owned}), font, 20, Size(202, 145));
        count->setTextColor(Color4B(kBrown, 255));
        count->setLineHeight(21);
        count->setPosition(Vec2(-12, -20));
        // The tag carries the owned count as a number, so update() needn't parse the label's text.
        count->setTag(owned);
        row->addChild(count, 2000);
        ownedLabels_.push_back(count);
        if (owned >= 999) buyButtons_.back()->setEnabled(false);
    }
}

void UITownShopPage::update(float) {
    const int coins = gameManager_->getCoin();
    for (size_t i = 0; i < buyButtons_.size(); ++i) {
        // A row at 999 stays disabled however many coins there are; without this skip the next
        // frame would enable it again. Book and tool shops have no count labels, so there the test
        // never applies.
        if (i < ownedLabels_.size() && ownedLabels_[i]->getTag() >= 999) continue;
        // Reaching the price is enough: 500 coins enable a row that costs 500.
        const bool affordable = rowPrices_[i] <= coins;
        if (buyButtons_[i]->isEnabled() != affordable) buyButtons_[i]->setEnabled(affordable);
    }
}

// Gives the position in the parallel vectors, or -1. An ingredient whose tab has not been opened
// yet has no row and so gives -1 too.
int UITownShopPage::findRow(int index) const {
    for (size_t i = 0; i < buyButtons_.size(); ++i)
        if (buyButtons_[i]->getTag() == index) return static_cast<int>(i);
    return -1;
}

Node* UITownShopPage::getRow(int index) const {
    const int i = findRow(index);
    return i < 0 ? nullptr : buyButtons_[static_cast<size_t>(i)]->getParent();
}

// Reads the quantity back from the item, so the purchase must already be booked when this is
// called. Other shops, unknown items and ingredients without a row are ignored.
void UITownShopPage::buyItem(int index) {
    if (shopType_ != GameConstant::SHOP_TYPE_ITEM) return;
    const int i = findRow(index);
    if (i < 0 || static_cast<size_t>(i) >= ownedLabels_.size()) return;
    Item* item = itemManager_->getItem(index);
    if (item == nullptr) return;
    const int q = item->getQuantity();
    Label* count = ownedLabels_[static_cast<size_t>(i)];
    if (q <= 999) {
        count->setString(localizedFormat("GAME_TXT_SHOP_ITEM_NUM", {q}));
        // The new tag is what makes update() leave the button disabled once 999 is reached.
        count->setTag(q);
        if (q == 999) buyButtons_[static_cast<size_t>(i)]->setEnabled(false);
    }
    pageparts::flyUpIcon(icons_[static_cast<size_t>(i)]);
}

// Locks the lists, the close button and the other buy buttons, leaving touches only on the button
// for `index`. The locks are applied before the search, so they hold even when no row matches and
// the zero point is returned.
Vec2 UITownShopPage::setTutorialBtn(int index) {
    tutorial_ = true;
    for (pageparts::ScrollList& list : lists_) list.view->setTouchEnabled(false);
    for (ui::Button* button : buyButtons_) button->setTouchEnabled(button->getTag() == index);
    closeButton_->setTouchEnabled(false);
    const int i = findRow(index);
    if (i < 0) return Vec2();
    ui::Button* button = buyButtons_[static_cast<size_t>(i)];
    // A button's position is relative to its row, so the row does the conversion.
    return button->getParent()->convertToWorldSpace(button->getPosition());
}

void UITownShopPage::shareBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    if (shareCallback_) shareCallback_();
}

// Serves both the close button and a touch on the background. The page does not remove itself;
// that is left to the callback.
void UITownShopPage::closeBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    if (closeCallback_) closeCallback_();
}
