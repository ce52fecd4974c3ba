/*
 * Builds autoreleased frames; createWithTexture() and clone() both go through create(), then set
 * the name, which create() leaves empty.
 */
#include "engine/scene/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    auto* f = new SpriteFrame();
    f->texture_ = texture;
    f->rect_ = rect;
    f->rotated_ = rotated;
    f->offset_ = offset;
    // A caller without trimming data may leave the size empty; the frame then counts as untrimmed.
    f->originalSize_ = originalSize.isEmpty() ? rect.size : originalSize;
    f->autorelease();
    return f;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture) {
    Size s = texture ? texture->getContentSize() : Size();
    SpriteFrame* f = create(texture, Rect(Vec2(), s));
    if (texture) f->setName(texture->getKey());
    return f;
}

// The copy shares the texture, but renaming it leaves this frame's name alone.
SpriteFrame* SpriteFrame::clone() const {
    SpriteFrame* f = create(texture_.get(), rect_, rotated_, offset_, originalSize_);
    f->name_ = name_;
    return f;
}

}  // namespace engine
