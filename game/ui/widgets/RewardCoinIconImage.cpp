/*
 * Puts a coin image on the widget and bobs that child, so the widget's own position stays with
 * whoever placed it.
 */
#include "ui/widgets/RewardCoinIconImage.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "ui/core/UIParts.h"
#include "ui/widgets/WidgetParts.h"

RewardCoinIconImage* RewardCoinIconImage::create() { return UIParts::adoptNode(new RewardCoinIconImage()); }

RewardCoinIconImage::~RewardCoinIconImage() = default;

void RewardCoinIconImage::setup() {
    engine::Sprite* coin = WidgetParts::addBadge(this, "icon_share_get_money.png");
    // Ending at (0, 0), where addBadge put the coin, lets each round join the next.
    coin->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(0.4f, engine::Vec2(0, 6)), engine::MoveTo::create(0.4f, engine::Vec2(0, 0)))));
}
