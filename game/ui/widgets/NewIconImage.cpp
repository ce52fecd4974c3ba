/*
 * Hangs a badge on the widget and pulses that child, leaving the widget's own scale free for its
 * owner.
 */
#include "ui/widgets/NewIconImage.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "ui/core/UIParts.h"
#include "ui/widgets/WidgetParts.h"

NewIconImage* NewIconImage::create() { return UIParts::adoptNode(new NewIconImage()); }

NewIconImage::~NewIconImage() = default;

void NewIconImage::setup() {
    engine::Sprite* badge = WidgetParts::addBadge(this, "new.png");
    // Both scales are absolute, so the repeats do not drift.
    badge->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.1f), engine::ScaleTo::create(0.5f, 1.0f))));
}
