/*
 * Lists the items that stamp cards can buy and keeps each row's button in step with the card
 * count. setup makes one Row per listed item, and a tap sends the item id to the owner's callback.
 * After the exchange the owner calls buyItem, which raises the owned count shown and then calls
 * refresh to read the card count again. A row stays live until 999 are owned; after that refresh
 * leaves it alone and its button stays disabled.
 */
#include "ui/pages/town/UIStampCardExchangePage.h"

#include <algorithm>
#include <cstdio>
#include <string>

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
#include "model/data/ItemData.h"
#include "model/managers/GameManager.h"
#include "model/managers/ItemManager.h"
#include "model/objects/Item.h"
#include "services/LocaleManager.h"
#include "widgets/SmartButton.h"

using namespace engine;

namespace {

// The centre of the page's layout; frames, counter, close button and list are all offset from it.
const Vec2 kFrame(0, 50);
const Color3B kBrown(105, 76, 42);

// These item ids get a row even while the item is locked; other locked items are left out.
bool listedWhileLocked(int id) { return id == 132 || id == 136 || id == 137; }

}  // namespace

// setup runs only after init has succeeded, since it adds nodes to the layer. A failed init
// deletes the page here, before autorelease could take charge of it.
UIStampCardExchangePage* UIStampCardExchangePage::create(const std::function<void()>& close,
                                                         const std::function<void(int)>& exchange) {
    auto* page = new UIStampCardExchangePage();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->setup(close, exchange);
    page->autorelease();
    return page;
}

void UIStampCardExchangePage::setup(const std::function<void()>& close, const std::function<void(int)>& exchange) {
    setupBaseNode();
    gameManager_ = Game::getInstance()->getGameManager();
    itemManager_ = gameManager_->itemManager;
    closeCallback_ = close;
    exchangeCallback_ = exchange;

    Node* base = getBaseNode();
    frame_ = pageparts::addFrame(base, "frame_back.png", kFrame, 0);
    pageparts::addFrame(base, "frame_on.png", kFrame, 10);
    pageparts::addSmartButton(base, "btn_close_off.png", "btn_close_on.png", "", kFrame + Vec2(0, -365), 2000,
                              [this] { closeBtnCallback(); });
    Sprite* tab = pageparts::addFrame(base, "tab_stampexchange.png", kFrame + Vec2(0, 430), 5);
    Sprite* plate = pageparts::addFrame(base, "full_stampcard_number.png", kFrame + Vec2(0, 355), 2000);
    // The character map starts at '/', the character just before '0', so the digits follow from
    // the second cell on.
    cardCounter_ = Label::createWithCharMap("Game/4_Town/num_full_stampcard.png", 22, 28, '/');
    cardCounter_->setString(std::to_string(gameManager_->getStampCardCount()));
    cardCounter_->setAnchorPoint(Vec2(1, 0.5f));
    Vec2 counterAt = plate->getPosition() + Vec2(155, 2);
    // The counter is anchored on its right edge and grows to the left; language 0 needs that edge
    // 40 further right on the plate.
    if (LocaleManager::getInstance()->getLanguage() == 0) counterAt.x += 40;
    cardCounter_->setPosition(counterAt);
    base->addChild(cardCounter_, 2005);

    // Half the size is subtracted to turn the centre into a corner: (0, 50) less (287.5, 325),
    // then 5 down, gives (-287.5, -280).
    createScrollView(Size(575, 650), kFrame - Vec2(287.5f, 325) + Vec2(0, -5));
    for (Item* item : itemManager_->getExchangeList()) {
        if (!item->isLocked() || listedWhileLocked(item->getItemData()->getIndex())) addInformToScrollView(item);
    }
    const float tabHeight = tab->getContentSize().height;
    setBackgroundTouch([this] { closeBtnCallback(); }, Size(frame_->getContentSize().width, frame_->getContentSize().height + tabHeight),
                       Vec2(frame_->getPositionX(), frame_->getPositionY() + tabHeight / 2));
}

void UIStampCardExchangePage::createScrollView(const Size& size, const Vec2& position) {
    list_ = pageparts::createScrollList(getBaseNode(), size, position);
}

// Fills a local Row and copies it into rows_ at the end. The button's callback therefore captures
// the id and not the Row, whose address does not last.
Node* UIStampCardExchangePage::addInformToScrollView(Item* item) {
    ItemData* data = item->getItemData();
    const int id = data->getIndex();
    ui::Layout* node = pageparts::addScrollRow(list_, 215);
    pageparts::addFrame(node, "info_shop_base_coin.png", Vec2(0, 0), 0);
    Row row;
    row.cover = pageparts::addFrame(node, "stampcard_not_enough.png", Vec2(0, 0), 2010);
    pageparts::addFrame(node, "icon_stampcard.png", Vec2(125, 39), 5);
    char picture[32];
    // Pads the id to three digits: 7 becomes mat_s_007.png.
    std::snprintf(picture, sizeof(picture), "mat_s_%03d.png", id);
    row.icon = pageparts::addFrame(node, picture, Vec2(-193, -19), 2000);
    row.icon->setScale(0.85f);

    const std::string font = Game::getTxtFontName();
    Label* name = pageparts::addText(node, data->getName(), font, 23, kBrown, Vec2(0, 0.5f), Vec2(-255, 83), 2000);
    name->enableBold();
    pageparts::fitWidth(name, 510);

    const int owned = item->getQuantity();
    row.quantity = Label::createWithTTF(localizedFormat("GAME_TXT_SHOP_ITEM_NUM", {owned}), font, 20, Size(202, 145));
    row.quantity->setTextColor(Color4B(kBrown, 255));
    row.quantity->setLineHeight(21);
    row.quantity->setPosition(Vec2(-12, -20));
    // buyItem counts on from this tag and does not read the item again, so the tag must change
    // together with the text.
    row.quantity->setTag(owned);
    node->addChild(row.quantity, 2000);

    row.price = data->getRequiredStampCard();
    // A negative price would turn into a huge number in the unsigned cast, so the text is held at
    // 0. row.price keeps the value as it came.
    Label* price = Label::createWithTTF(Game::getNumToCommaString(static_cast<unsigned long long>(std::max(0, row.price)), 3, ","),
                                        "fonts/japanese.ttc", 23);
    price->setTextColor(Color4B(238, 220, 25, 255));
    price->enableOutline(Color4B(79, 32, 0, 255), 2);
    price->setAnchorPoint(Vec2(1, 0.5f));
    price->setPosition(Vec2(245, 39));
    node->addChild(price, 2000);

    row.button = pageparts::addButton(node, "btn_exchange_off.png", "btn_exchange_on.png", "", Vec2(178, -40), 2000,
                                      [this, id] { exchangeBtnCallback(id); });
    row.button->setTag(id);
    row.live = owned < 999;
    if (row.live) {
        updateRow(row, gameManager_->getStampCardCount());
    } else {
        // A row at the cap is disabled without the cover, as the cover stands for too few cards.
        row.button->setEnabled(false);
        row.cover->setVisible(false);
    }
    rows_.push_back(row);
    return node;
}

// For live rows only: on a full row it would enable the button again whenever the cards cover the
// price. A price of 5 with 5 cards is enough.
void UIStampCardExchangePage::updateRow(Row& row, int cards) {
    row.button->setEnabled(cards >= row.price);
    row.cover->setVisible(!row.button->isEnabled());
}

// Looks for the live row with this id. The owner should have taken the cards already, because the
// refresh at the end shows whatever count the game manager holds then. An id without a live row
// changes no owned count, but the refresh still runs.
void UIStampCardExchangePage::buyItem(int itemId) {
    for (Row& row : rows_) {
        if (!row.live || row.button->getTag() != itemId) continue;
        const int q = row.quantity->getTag();
        if (q <= 998) {
            row.quantity->setString(localizedFormat("GAME_TXT_SHOP_ITEM_NUM", {q + 1}));
            row.quantity->setTag(q + 1);
            // Going from 998 to 999 closes the row before refresh runs, so refresh cannot enable
            // it again.
            if (q + 1 == 999) {
                row.button->setEnabled(false);
                row.live = false;
            }
        }
        pageparts::flyUpIcon(row.icon);
        break;
    }
    refresh();
}

// Rows that are not live are skipped, which keeps full ones disabled however many cards there are.
void UIStampCardExchangePage::refresh() {
    const int cards = gameManager_->getStampCardCount();
    cardCounter_->setString(std::to_string(cards));
    for (Row& row : rows_)
        if (row.live) updateRow(row, cards);
}

// The frame's position is in its parent's space, so the parent does the conversion, not the frame
// itself.
Vec2 UIStampCardExchangePage::getBirdPosition() const {
    return frame_->getParent()->convertToWorldSpace(frame_->getPosition() + Vec2(-240, 440));
}

void UIStampCardExchangePage::closeBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    if (closeCallback_) closeCallback_();
}

// Only reports the tap; the row changes when buyItem is called.
void UIStampCardExchangePage::exchangeBtnCallback(int itemId) {
    pageparts::playSfx("sfx_btn_normal");
    if (exchangeCallback_) exchangeCallback_(itemId);
}
