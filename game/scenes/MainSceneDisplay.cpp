// The shop floor's products: the shelf slots, the sprites that mirror each shop's stock, the
// create and sell hooks, and the sell-all presentation.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/Game.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "model/managers/GameManager.h"
#include "model/managers/ShopBranchManager.h"
#include "scenes/MainScene.h"
#include "services/AudioManager.h"
#include "ui/widgets/BirdImage.h"

namespace {

// The index is padded to three digits, so product 7 gives "sweets_s_007.png". A wider number
// simply takes more digits.
std::string productFrame(int productIndex) {
    char name[32];
    std::snprintf(name, sizeof name, "sweets_s_%03d.png", productIndex);
    return name;
}

// `move` while, after `wait` seconds, the node fades out and removes itself.
engine::FiniteTimeAction* riseAndGo(float wait, engine::ActionInterval* move) {
    return engine::Spawn::create(move, engine::Sequence::create(engine::DelayTime::create(wait),
                                                                engine::FadeOut::create(0.3f),
                                                                engine::RemoveSelf::create()));
}

}  // namespace

// Builds hidden sprites that hold the position, scale and draw order of each place on the three
// shelves. The order in slotTemplates_ is the stock order: refreshProductPosition gives product i
// the layout of template i.
void MainScene::makeSlotTemplates(engine::Node* mainFront) {
    const float halfWidth = mainFront->getContentSize().width / 2.f;
    int slot = 0;
    for (int shelf = 0; shelf < 3; ++shelf) {
        for (int place = 0; place < GameConstant::GAME_SHOP_DISPLAY_AMOUNT_ARRAY[shelf]; ++place, ++slot) {
            const int line = place / 7;
            const int column = place % 7;
            engine::Sprite* slotTemplate = engine::Sprite::createWithSpriteFrameName("sweets_s_000_blank.png");
            // Columns run from right to left, and later lines sit higher, tighter and smaller to
            // look further back. For place 8 on shelf 0, x is halfWidth + 240 - 74 - 20 =
            // halfWidth + 146, y is 873 and the scale is 0.95.
            slotTemplate->setPosition(halfWidth + 240.f - (80.f - 6.f * line) * column - 20.f * line,
                                      850.f + 23.f * line - 220.f * shelf);
            slotTemplate->setScale(1.f - 0.05f * line);
            slotTemplate->setVisible(false);
            // The order falls with the slot number, so earlier places are drawn in front of later
            // ones.
            mainFront->addChild(slotTemplate, Z_SLOT_TEMPLATE_BASE - slot);
            slotTemplates_.push_back(slotTemplate);
        }
    }
}

// Appends one sprite per stocked product, in list order, so an index into productSprites_ is also
// the stock position that sellProductCallback gets. It neither clears old sprites nor places the
// new ones: the caller empties the list first and calls refreshProductPosition afterwards.
void MainScene::fillProducts(int position, int branchIndex) {
    engine::Node* parent = displayParents_[position];
    std::vector<engine::Sprite*>& sprites = productSprites_[position];
    for (int product : shopBranchManager_->getInShockProductIndexList(branchIndex)) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(productFrame(product));
        parent->addChild(sprite, Z_PRODUCT);
        sprites.push_back(sprite);
    }
}

// Copies the template layout onto the sprites by index. It has to run after a list changes,
// because selling shifts the later indices without moving their sprites.
void MainScene::refreshProductPosition() {
    for (auto& sprites : productSprites_) {
        // Stock can outnumber the slots or the reverse; the surplus on either side is left
        // untouched.
        const size_t shown = std::min(sprites.size(), slotTemplates_.size());
        for (size_t i = 0; i < shown; ++i) {
            const engine::Sprite* slot = slotTemplates_[i];
            engine::Sprite* sprite = sprites[i];
            sprite->setPosition(slot->getPosition());
            sprite->setScale(slot->getScale());
            sprite->setLocalZOrder(slot->getLocalZOrder());
        }
    }
}

// Rebuilds the page's sprites from the current stock instead of adding one, so sprites and stock
// indices line up again. Sprites already sold are no longer in the list, so their fade runs on
// undisturbed.
void MainScene::createProductCallback(int branchIndex, int) {
    // Installed again on each call because videoRewardCallback clears the hook before a sell-all.
    gameManager_->setSellProductCallback(
        [this](int shop, int slot, bool ticket) { sellProductCallback(shop, slot, ticket); });
    int position = positionOfBranch(branchIndex);
    if (position < 0) position = 0;
    for (engine::Sprite* sprite : productSprites_[position]) sprite->removeFromParent();
    productSprites_[position].clear();
    // The shop number comes from the page's own tag, so after a fallback to page 0 the page still
    // shows the stock of its own shop.
    fillProducts(position, branchNodes_[position]->getTag());
    refreshProductPosition();
}

// Plays the departure of one sold product and drops it from the list at once. The node lives on
// under its parent until riseAndGo removes it.
void MainScene::sellProductCallback(int branchIndex, int stockPosition, bool withTicket) {
    int position = positionOfBranch(branchIndex);
    if (position < 0) position = 0;
    std::vector<engine::Sprite*>& sprites = productSprites_[position];
    // A stock position without a sprite has nothing to animate, so the call ends here.
    if (stockPosition < 0 || stockPosition >= static_cast<int>(sprites.size())) return;
    engine::Sprite* sprite = sprites[stockPosition];
    sprite->runAction(riseAndGo(0.3f, engine::MoveBy::create(0.8f, engine::Vec2(0, 20))));
    if (withTicket) {
        engine::Sprite* ticket = engine::Sprite::createWithSpriteFrameName("img_premium_ticket.png");
        ticket->setPosition(sprite->getPosition() + engine::Vec2(-15, 0));
        // Lets the "+1" label, a child of the ticket, fade out along with it.
        ticket->setCascadeOpacityEnabled(true);
        sprite->getParent()->addChild(ticket, sprite->getLocalZOrder());
        engine::Label* plusOne = engine::Label::createWithTTF("+1", Game::getTxtFontName(), 20);
        plusOne->setAnchorPoint(engine::Vec2(0, 0.5f));
        plusOne->setTextColor(engine::Color4B(251, 232, 175, 255));
        plusOne->enableOutline(engine::Color4B(129, 55, 19, 255), 3);
        const engine::Size& size = ticket->getContentSize();
        plusOne->setPosition(size.width / 2.f + 35.f, size.height / 2.f);
        ticket->addChild(plusOne, 2000);
        // The ticket waits longer and climbs higher than the product, so it can still be read
        // after the product has gone.
        ticket->runAction(riseAndGo(
            0.6f, engine::EaseExponentialOut::create(engine::MoveBy::create(0.8f, engine::Vec2(0, 50)))));
    }
    // Erased now rather than when the fade ends, so the list never holds a pointer to a sprite
    // that has removed itself. Later products move down one index, as in the stock.
    sprites.erase(sprites.begin() + stockPosition);
}

// Plays seven frames at 0.05 seconds, about 0.35 seconds in total, and then the sprite removes
// itself, so no pointer is kept.
void MainScene::playSparkle() {
    engine::Sprite* sparkle = engine::Sprite::createWithSpriteFrameName("stamp_full_ef_top_01.png");
    sparkle->setPosition(shopCenter_);
    sparkle->setOpacity(0);
    shopRootNode_->addChild(sparkle, Z_SPARKLE);
    std::vector<std::string> frames;
    for (int n = 1; n <= 7; ++n) {
        char name[40];
        std::snprintf(name, sizeof name, "stamp_full_ef_top_%02d.png", n);
        frames.push_back(name);
    }
    sparkle->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeIn::create(0.1f),
                              engine::Animate::create(engine::Animation::createWithFrameNames(frames, 0.05f))),
        engine::Hide::create(), engine::RemoveSelf::create()));
}

void MainScene::showSellAllAnimation(int tickets) {
    const float width = Game::SCREEN_SIZE.width;
    const float height = Game::SCREEN_SIZE.height;
    // The bird is made on first use and kept, since it ends its flight hidden rather than removed.
    // It has no tap handler.
    if (!sellAllFlyingBird_) {
        sellAllFlyingBird_ = BirdImage::create(nullptr, 1.0f);
        shopRootNode_->addChild(sellAllFlyingBird_, Z_FLYING_BIRD);
    }
    BirdImage* bird = sellAllFlyingBird_;
    // A flight still under way would otherwise go on moving the bird, and its Hide would cut the
    // new one short.
    bird->stopAllActions();
    bird->setBirdStatus(static_cast<BirdConstant::BirdStatus>(7));
    bird->setVisible(true);
    bird->setPosition(shopCenter_ + engine::Vec2(width, 390));
    bird->runAction(engine::Sequence::create(
        engine::MoveTo::create(2.0f, engine::Vec2(shopCenter_.x - width, shopCenter_.y + 390)), engine::Hide::create()));

    // Leaflets drop from 0.5 to 1.42 seconds, well inside the two second flight. The bird covers
    // one screen width per second, so they start from half a width right of the centre to 0.42
    // widths left of it.
    for (int i = 0; i < 24; ++i) {
        shopRootNode_->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.5f + 0.04f * i), engine::CallFunc::create([this, height] {
                engine::Sprite* leaflet = engine::Sprite::createWithSpriteFrameName("ef_leaflet.png");
                // Read when the leaflet drops, not when it is scheduled, so it starts where the
                // bird is by then.
                leaflet->setPosition(sellAllFlyingBird_->getPosition());
                leaflet->setScale(0.f);
                shopRootNode_->addChild(leaflet, Z_LEAFLET);
                leaflet->setFlippedX(std::rand() % 2 == 1);
                const float grow = 0.08f * static_cast<float>(std::rand() % 6);
                const float dx = 80.f + static_cast<float>(std::rand() % 50);
                const float fall = 1.2f + 0.1f * static_cast<float>(std::rand() % 10);
                // Three actions run side by side: growing takes 0 to 0.4 seconds, the fade ends at
                // 1.5, and the fall of 1.2 to 2.1 seconds decides when the leaflet is removed.
                leaflet->runAction(engine::ScaleTo::create(grow, 1.0f));
                leaflet->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::FadeOut::create(0.5f)));
                leaflet->runAction(engine::Sequence::create(
                    engine::MoveBy::create(fall, engine::Vec2(dx, -0.8f * height)), engine::RemoveSelf::create()));
            })));
    }

    shopRootNode_->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.7f), engine::CallFunc::create([this, tickets] {
            AudioManager::getInstance()->playSfx("sfx_sell_all", false);
            playSparkle();
            // Needs one flag per sprite over all the pages, as `next` moves on once per sprite
            // sold below.
            std::vector<bool> flags(static_cast<size_t>(getShownProductCount()), false);
            // Tickets beyond the number of products are dropped. With 5 products and 2 tickets the
            // flags start as two true and three false, and the shuffle then picks which products
            // show one.
            for (size_t i = 0; i < flags.size() && static_cast<int>(i) < tickets; ++i) flags[i] = true;
            std::random_device device;
            std::mt19937 shuffle(device());
            std::shuffle(flags.begin(), flags.end(), shuffle);
            size_t next = 0;
            for (size_t p = 0; p < productSprites_.size(); ++p) {
                const int branch = branchNodes_[p]->getTag();
                // Runs backwards because sellProductCallback erases from this same list; going
                // down keeps the remaining indices valid.
                for (int i = static_cast<int>(productSprites_[p].size()) - 1; i >= 0; --i) {
                    sellProductCallback(branch, i, flags[next++]);
                }
            }
        })));
}
