/*
 * Lists products in a scrolling table and makes one unit of a product per tap. create passes its
 * arguments to setup, which stores them before it builds the table, because the table asks this
 * page for its row count and cells. tableCellAtIndex draws a row straight from the models, so a
 * reload is how quantities and shortage marks catch up after a unit is made. produceBtnCallback
 * runs that cycle: check space, produce, reload, animate, then tell the owner. The page keeps
 * plain pointers to products and managers and deletes none of them.
 */
#include "ui/pages/kitchen/UIProduceProductPage.h"

#include <cstdio>

#include "app/Game.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "model/data/ItemData.h"
#include "model/data/ProductData.h"
#include "model/managers/GameManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/objects/Item.h"
#include "model/objects/Product.h"
#include "services/LocaleManager.h"
#include "ui/core/UIDialogNode.h"
#include "ui/pages/kitchen/KitchenPageKit.h"
#include "widgets/SmartButton.h"

using namespace engine;
using namespace kitchenkit;

namespace {
// A row is 215 high and the list 690, so three full rows show with the edge of a fourth.
const Size kRow(590, 215);
const Size kList(590, 690);
// Tags of a row's picture and create button. produceBtnCallback looks both up by tag after its
// reload, since the reload rebuilds them and any pointer taken earlier would be stale.
const int kPictureTag = 101;
const int kCreateTag = 100;

// %03d is a minimum width: 7 gives sweets_s_007.png, 1176 gives sweets_s_1176.png. The buffer cuts
// a name at 47 characters.
std::string imageName(const char* pattern, int id) {
    char name[48];
    std::snprintf(name, sizeof name, pattern, id);
    return name;
}

// The fly-up of a produced picture or by-product badge: up and gone in 0.3 s.
FiniteTimeAction* flyAway(const Vec2& rise) {
    // Both branches take 0.3 s: the move, and a 0.2 s wait plus a 0.1 s fade. RemoveSelf then
    // detaches the node, so a pointer to it must not be kept.
    return Spawn::create(MoveBy::create(0.3f, rise),
                         Sequence::create(DelayTime::create(0.2f), FadeOut::create(0.1f), RemoveSelf::create()));
}
}  // namespace

UIProduceProductPage* UIProduceProductPage::create(const std::vector<Product*>& products, bool showNames,
                                                   std::function<void()> close, std::function<void(int)> produced) {
    auto* page = new UIProduceProductPage();
    if (!page->init()) {
        // Plain delete is right here because autorelease has not been called yet. A page that is
        // returned has been autoreleased, so the caller must add it to a parent or retain it.
        delete page;
        return nullptr;
    }
    page->setup(products, showNames, std::move(close), std::move(produced));
    page->autorelease();
    return page;
}

// The table holds this page as data source and delegate. Clearing both means a table still alive
// after this body has no way to call into a destroyed page.
UIProduceProductPage::~UIProduceProductPage() {
    if (tableView_) {
        tableView_->setDataSource(nullptr);
        tableView_->setDelegate(nullptr);
    }
}

void UIProduceProductPage::setup(const std::vector<Product*>& products, bool showNames, std::function<void()> close,
                                 std::function<void(int)> produced) {
    setupBaseNode();
    // Without a game manager the page still opens: quantities read 0, the create buttons are
    // disabled and produceBtnCallback stops early.
    game_ = Game::getInstance()->getGameManager();
    items_ = game_ ? game_->itemManager : nullptr;
    closeCallback_ = std::move(close);
    producedCallback_ = std::move(produced);
    products_ = products;
    showNames_ = showNames;
    Node* base = getBaseNode();

    frame_ = addFrame(base, "frame_back.png", Vec2(0, 50), 0);
    const Vec2 framePos = frame_->getPosition();
    addFrame(base, "frame_on.png", framePos, 10);
    addSmartButton(base, "btn_close_off.png", "btn_close_on.png", "", framePos + Vec2(0, -365), 2000,
                   [this] { closeBtnCallback(); });
    addFrame(base, "tab_produce_on.png", framePos + Vec2(0, 440), 5);

    // The holder is placed by its lower left corner: half the list size (295, 345) is taken off
    // the frame's centre, then 15 is added to lift the list slightly.
    ui::ScrollView* holder =
        addTableHolder(base, kList, framePos - Vec2(kList.width / 2, kList.height / 2) + Vec2(0, 15), Vec2(), 3000);

    tableView_ = TableView::create(this, kList);
    tableView_->setDelegate(this);
    tableView_->setAnchorPoint(Vec2());
    tableView_->setDirection(ui::ScrollView::Direction::VERTICAL);
    tableView_->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    tableView_->setScrollBarEnabled(false);
    holder->addChild(tableView_, 3000);
    // Needs products_ and showNames_ already set, as the rows are built from them.
    tableView_->reloadData();

    setBackgroundTouch([this] { closeBtnCallback(); }, frame_->getContentSize(), framePos);
}

Size UIProduceProductPage::cellSizeForTable(TableView*) { return kRow; }

ssize_t UIProduceProductPage::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(products_.size()); }

// A reused cell may show another product, so it is emptied and filled again from nothing. Any
// state kept in a row's nodes, such as an open bubble, is therefore lost on a reload.
TableViewCell* UIProduceProductPage::tableCellAtIndex(TableView* table, ssize_t idx) {
    TableViewCell* cell = table->dequeueCell();
    if (cell) {
        cell->removeAllChildren();
    } else {
        cell = TableViewCell::create();
        cell->setContentSize(kRow);
    }
    // A null product still takes up a row, left blank with tag -1. That keeps row numbers equal to
    // positions in products_, which produceBtnCallback relies on.
    if (idx < 0 || idx >= static_cast<ssize_t>(products_.size()) || !products_[idx]) {
        cell->setTag(-1);
        return cell;
    }
    Product* product = products_[idx];
    ProductData* data = product->getProductData();
    const int id = data->getIndex();
    const bool english = LocaleManager::getInstance()->getLanguage() == 0;
    cell->setTag(id);
    Sprite* plate = addFrame(cell, "info_base.png", Vec2(kRow.width / 2, kRow.height / 2), 2000);
    const Vec2 o = plate->getPosition();

    Label* name = addText(cell, data->getName(), english ? "fonts/HiraginoMarugo_ProN_W4.ttc" : Game::getTxtFontName(), 23,
                          Color3B(255, 255, 255), o + Vec2(-255, 83), 2005);
    name->enableBold();
    name->setAnchorPoint(Vec2(0.f, 0.5f));

    // An undeveloped product gets neither picture tag nor create button, so it cannot be made from
    // this page.
    if (!product->hasCooked()) {
        if (!showNames_) name->setString("???");
        Sprite* unknown = addFrame(cell, "unknown_product.png", o + Vec2(-175, -19), 2005);
        addFrame(cell, "tx_undeveloped.png", unknown->getPosition() + Vec2(265, 0), 2005);
        fitWidth(name, 390);
        return cell;
    }
    fitWidth(name, 390);
    Sprite* picture = addFrame(cell, imageName("sweets_s_%03d.png", id), o + Vec2(-175, -19), 2005);
    picture->setTag(kPictureTag);
    const bool canMake = game_ && game_->haveItemsToCreateProduct(id);
    SmartButton* create = addSmartButton(cell, "btn_create_off.png", "btn_create_on.png", "btn_create_off.png",
                                         o + Vec2(175, -20), 2005, [this, id] { produceBtnCallback(id); });
    create->setTag(kCreateTag);
    // The touch also goes on to the table, so a drag that starts on the button can still scroll
    // the list.
    create->setSwallowTouches(false);
    create->setEnabled(canMake);

    Label* price = addText(cell, "+" + Game::getNumToCommaString(static_cast<unsigned long long>(data->getPrice()), 3, ","),
                           "fonts/japanese.ttc", 23, Color3B(254, 228, 156), o + Vec2(250, 85), 2005);
    price->enableOutline(Color4B(99, 45, 0, 255), 3);
    price->setAnchorPoint(Vec2(1.f, 0.5f));
    // The coin ends 5 left of the price text, whatever its length. The price's right edge is at
    // 250 from the centre, so a price 60 wide puts the coin's right edge at 250 - 60 - 5 = 185.
    Sprite* coin = addFrame(cell, "money_icon.png", price->getPosition() + Vec2(-5 - price->getContentSize().width, 0), 2005);
    coin->setAnchorPoint(Vec2(1.f, 0.5f));

    std::string quantities;
    const std::vector<int> recipe = data->getRecipeItemIdList();
    for (size_t k = 0; k < recipe.size(); ++k) {
        // Icons go down in steps of 50 (40, -10, -60), the same as the line height of the counts
        // label below. Change both together or the numbers drift away from their icons.
        Sprite* icon = addFrame(cell, imageName("mat_s_%03d.png", recipe[k]), o + Vec2(-45, 40 - 50.f * k), 2005);
        icon->setScale(0.5f);
        Item* item = items_ ? items_->getItem(recipe[k]) : nullptr;
        char line[32];
        // One label holds all quantities, one per line: 5 and 12 owned give "x 05" and "x 12". An
        // item that is not found counts as 0.
        std::snprintf(line, sizeof line, "%sx %02d", k == 0 ? "" : "\n", item ? item->getQuantity() : 0);
        quantities += line;
    }
    Label* counts = addText(cell, quantities, "fonts/japanese.ttc", 23, kBrown, o + Vec2(45, -25), 2005, Size(90, 150));
    counts->setAlignment(TextHAlignment::LEFT, TextVAlignment::TOP);
    counts->setLineHeight(50);

    // Lies over the create button (2020 against 2005) but under the by-product badge (2022), so
    // the badge stays readable when the last possible unit was just made.
    Sprite* shortage = addFrame(cell, "foodstuff_shortage.png", o, 2020);
    shortage->setVisible(!canMake);

    const int byproduct = data->getByproductItemId();
    const int extra = data->getItemId();
    if (byproduct != -1 || extra != -1) {
        // -1 means no item. The by-product wins when both are set; with by-product -1 and extra
        // 42, item 42 is shown under the other title.
        const int shownItem = byproduct != -1 ? byproduct : extra;
        // Made before its button because the button's callback captures it. Both are children of
        // the same cell and are removed together, so the captured pointer lives as long as the
        // button.
        Node* bubble = Node::create();
        bubble->setVisible(false);
        bubble->setName("bubble");
        cell->addChild(bubble, 2010);
        ui::Button* info = addButton(cell, "icon_byproduct_small.png", "icon_byproduct_small.png", "icon_byproduct_small.png",
                                     picture->getPosition() + Vec2(-60, 50), 2005, [this, bubble] { itemInformBtnCallback(bubble); });
        info->setSwallowTouches(false);
        Sprite* itemIcon = addFrame(info, imageName("mat_s_%03d.png", shownItem),
                                    Vec2(info->getContentSize().width / 2, info->getContentSize().height / 2), 2000);
        itemIcon->setScale(0.35f);
        Sprite* text = addFrame(bubble, "byproduct_text.png", info->getPosition() + Vec2(0, 40), 2000);
        Item* item = items_ ? items_->getItem(shownItem) : nullptr;
        const std::string title = LocaleManager::getInstance()->getString(byproduct != -1 ? "GAME_TXT_BYPRODUCT" : "GAME_TXT_ALSO_GET_ITEM", "");
        const std::string label = title + (english ? ":" : "\xEF\xBC\x9A") + "\n" + (item ? item->getItemData()->getName() : "");
        Label* bubbleText = addText(bubble, label, Game::getTxtFontName(), 17, Color3B(255, 255, 255),
                                    text->getPosition() + Vec2(0, 5), 2005);
        bubbleText->setAlignment(TextHAlignment::CENTER);
        bubbleText->enableBold();
        fitWidth(bubbleText, 100);
    }
    return cell;
}

void UIProduceProductPage::produceBtnCallback(int productId) {
    sfx("sfx_btn_normal");
    if (!game_) return;
    ShopBranchManager* shops = game_->shopBranchManager;
    // Checked before anything is produced. The dialog text depends on the shop level: level 3 has
    // its own message, other levels get the one about buying a shop level.
    if (!shops->haveSpaceToCreateProduct()) {
        showDialog(LocaleManager::getInstance()->getString(
            shops->getCurrShopLevel() == 3 ? "GAME_TXT_CREATE_PRODUCT_NO_SPACE" : "GAME_TXT_CREATE_PRODUCT_BUY_SHOP_LEVEL", ""));
        return;
    }
    const int byproduct = game_->createProduct(productId);
    // The offset is saved and put back without animation, so the list does not jump under the
    // player's finger. The reload must come before flyUp, since emptying the cells would also
    // remove the flying sprites.
    const Vec2 offset = tableView_->getContentOffset();
    tableView_->reloadData();
    tableView_->setContentOffset(offset, false);

    for (size_t i = 0; i < products_.size(); ++i) {
        if (!products_[i] || products_[i]->getProductData()->getIndex() != productId) continue;
        TableViewCell* cell = tableView_->cellAtIndex(static_cast<ssize_t>(i));
        // A row without a live cell or without a picture just skips the animation; the unit has
        // been made either way.
        auto* picture = cell ? dynamic_cast<Sprite*>(cell->getChildByTag(kPictureTag)) : nullptr;
        if (picture) flyUp(cell, picture, cell->getChildByTag(kCreateTag), byproduct);
        break;
    }
    // Called last, with no member touched afterwards, so the owner is free to refresh or take down
    // the page from here.
    if (producedCallback_) producedCallback_(productId);
}

// Sends a copy of the picture upwards while the real one stays in its place, one layer below.
void UIProduceProductPage::flyUp(Node* cell, Sprite* picture, Node* button, int byproductId) {
    Sprite* flying = Sprite::createWithSpriteFrame(picture->getSpriteFrame());
    flying->setPosition(picture->getPosition());
    flying->setScale(picture->getScaleX(), picture->getScaleY());
    cell->addChild(flying, 2006);
    flying->runAction(flyAway(Vec2(0, 60)));
    picture->stopAllActions();
    picture->setOpacity(0);
    // The real picture is blank for 0.1 s and fades in over 0.2 s, so it is fully back when the
    // copy vanishes at 0.3 s.
    picture->runAction(Sequence::create(DelayTime::create(0.1f), FadeIn::create(0.2f)));
    if (byproductId == -1 || !button) return;
    Sprite* badge = addFrame(cell, "byproduct_get.png", button->getPosition() + Vec2(40, 40), 2022);
    // Lets the fade of the badge reach the item icon inside it, which has no action of its own.
    badge->setCascadeOpacityEnabled(true);
    badge->setName("byproductBadge");
    Sprite* icon = addFrame(badge, imageName("mat_s_%03d.png", byproductId),
                            Vec2(badge->getContentSize().width / 2, badge->getContentSize().height / 2 - 10), 2000);
    icon->setScale(0.5f);
    badge->runAction(flyAway(Vec2(0, 30)));
}

void UIProduceProductPage::itemInformBtnCallback(Node* bubble) {
    sfx("sfx_btn_normal");
    if (bubble) bubble->setVisible(!bubble->isVisible());
}

// Only reports the wish to close; removing the page is left to the callback.
void UIProduceProductPage::closeBtnCallback() {
    sfx("sfx_btn_normal");
    if (closeCallback_) closeCallback_();
}

void UIProduceProductPage::showDialog(const std::string& text) {
    // Two create taps begun together must not stack two dialogs over the page.
    if (dialog_) return;
    dialog_ = UIDialogNode::createDialog([this] { dialogCloseBtnCallback(); });
    if (!dialog_) return;
    dialog_->setPosition(Game::SCREEN_CENTER);
    addChild(dialog_, 3025);
    dialog_->setContentTxt(text);
    dialog_->showByScale(false, 0.3f);
}

void UIProduceProductPage::dialogCloseBtnCallback() {
    if (!dialog_) return;
    dialog_->hideByScale(false, true, 0.3f);
    // Cleared at once, not after the 0.3 s hide, so a second tap on close does nothing and a new
    // message can open meanwhile.
    dialog_ = nullptr;
}
