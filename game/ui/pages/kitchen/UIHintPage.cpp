/*
 * Lays out one recipe's answer inside a frame and reports the player's choice through two
 * callbacks. All the work happens in setup: it draws the number, looks the product up, fills the
 * three ingredient slots and the cook method, and decides on the way whether the dish can be
 * cooked now. The buttons and the background tap lead to closeBtnCallback or createBtnCallback,
 * which hand control to the owner. Stock is read once, so a page left open doesn't follow later
 * changes.
 */
#include "ui/pages/kitchen/UIHintPage.h"

#include <cstdio>
#include <map>

#include "app/Game.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "model/data/ProductData.h"
#include "model/managers/GameManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ProductManager.h"
#include "model/objects/Item.h"
#include "model/objects/Product.h"
#include "ui/pages/kitchen/KitchenPageKit.h"
#include "widgets/SmartButton.h"

using namespace engine;
using namespace kitchenkit;

UIHintPage* UIHintPage::create(std::function<void()> close, std::function<void(int)> create, int productId) {
    auto* page = new UIHintPage();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    // setup needs a page whose init has succeeded, so a failed init deletes the page before any
    // callback is stored.
    page->setup(std::move(close), std::move(create), productId);
    page->autorelease();
    return page;
}

UIHintPage::~UIHintPage() = default;

void UIHintPage::setup(std::function<void()> close, std::function<void(int)> create, int productId) {
    setupBaseNode();
    setPosition(Game::SCREEN_CENTER);
    closeCallback_ = std::move(close);
    createCallback_ = std::move(create);
    Node* base = getBaseNode();
    GameManager* game = Game::getInstance()->getGameManager();

    Sprite* frame = addFrame(base, "frame_hint_answer.png", Vec2(0, 50), 5);
    const Vec2 framePos = frame->getPosition();
    const Size frameSize = frame->getContentSize();
    SmartButton* closeBtn = addSmartButton(base, "btn_close_off.png", "btn_close_on.png", "",
                                           Vec2(0, framePos.y - 180), 2000, [this] { closeBtnCallback(); });

    Sprite* bird = Sprite::create("Game/2_Kitchen/bird.png");
    bird->setAnchorPoint(Vec2(0.5f, 0.f));
    bird->setPosition(-200, framePos.y + 230 - bird->getContentSize().height / 2);
    base->addChild(bird, -1);
    bird->runAction(breathing());

    char number[16];
    std::snprintf(number, sizeof number, "No.%03d", productId);
    Label* numberLabel = addText(frame, number, Game::getTxtFontName(), 23, Color3B(0, 0, 0),
                                 Vec2(60, frameSize.height - 40), 2000);
    numberLabel->setAnchorPoint(Vec2(0.f, 0.5f));

    // With no game manager or an unknown id the page keeps its frame, number and close button, and
    // gets the background tap before leaving early.
    Product* product = game ? game->productManager->getProduct(productId) : nullptr;
    if (!product) {
        setBackgroundTouch([this] { closeBtnCallback(); }, frameSize, framePos);
        return;
    }
    ProductData* data = product->getProductData();
    const std::vector<int> items = data->getRecipeItemIdList();
    std::map<int, int> needed;
    // Counts how often each ingredient occurs. A recipe of 4, 4, 9 needs two of item 4, so a
    // player who owns one sees both slots of item 4 marked.
    for (int id : items) ++needed[id];
    // Starts from the cook method alone; a single short ingredient below turns it false, and
    // nothing turns it back to true.
    bool canCook = game->isOwnedCookMethod(data->getCookMethodType());

    for (int k = 0; k < 3; ++k) {
        char slotName[32];
        std::snprintf(slotName, sizeof slotName, "btn_foodselect_%d.png", k + 1);
        Sprite* slot = Sprite::createWithSpriteFrameName(slotName);
        const float slotWidth = slot->getContentSize().width;
        // k - 1 gives -1, 0 and 1, which puts the slots side by side around the middle of the
        // frame.
        slot->setPosition(frameSize.width / 2 + slotWidth * (k - 1), frameSize.height / 2 + 60);
        frame->addChild(slot, 2000);
        // A recipe with fewer than three ingredients still shows three slots; the spare ones stay
        // empty.
        if (k >= static_cast<int>(items.size())) continue;
        const int itemId = items[k];
        char name[40];
        std::snprintf(name, sizeof name, "mat_s_%03d.png", itemId);
        const Vec2 centre(slot->getContentSize().width / 2, slot->getContentSize().height / 2);
        Sprite* picture = addFrame(slot, name, centre, 2001);
        std::snprintf(name, sizeof name, "tx_s_foodstuff_mat_%03d.png", itemId);
        addFrame(slot, name, picture->getPosition() + Vec2(0, 55), 2002);
        Item* item = game->itemManager->getItem(itemId);
        const int owned = item ? item->getQuantity() : 0;
        if (owned < needed[itemId]) {
            addFrame(slot, "not_foodstuff.png", picture->getPosition() + Vec2(0, -60), 2005);
            canCook = false;
        }
    }
    char method[24];
    // The images are numbered from 1 and the enum value is used as an index from 0, so value 0
    // picks method1.png.
    std::snprintf(method, sizeof method, "method%d.png", static_cast<int>(data->getCookMethodType()) + 1);
    addFrame(frame, method, Vec2(frameSize.width / 2, frameSize.height / 2 - 80), 2000);

    if (canCook) {
        auto* quick = SmartButton::create("btn_quick_cook.png", "btn_quick_cook.png", "", ui::TextureResType::PLIST);
        quick->setPosition(95, framePos.y - 175);
        quick->setName("quickCook");
        quick->addClickEventListener([this, productId](Ref*) { createBtnCallback(productId); });
        base->addChild(quick, 2000);
        // Makes room for the quick-cook button at x 95: the close button, centred until now, moves
        // to -95.
        closeBtn->setPositionX(closeBtn->getPositionX() - 95);
    }
    setBackgroundTouch([this] { closeBtnCallback(); }, frameSize, framePos);
}

void UIHintPage::closeBtnCallback() {
    sfx("sfx_btn_normal");
    if (closeCallback_) closeCallback_();
}

void UIHintPage::createBtnCallback(int productId) {
    if (createCallback_) createCallback_(productId);
}
