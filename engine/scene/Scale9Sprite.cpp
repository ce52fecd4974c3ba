#include "engine/scene/Scale9Sprite.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create() { return createWithSpriteFrame(nullptr); }

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrame::createWithTexture(TextureCache::getInstance().addImage(file)), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    auto* s = new Scale9Sprite();
    s->init();
    s->setSpriteFrame(frame);
    s->capInsets_ = capInsets;
    s->autorelease();
    return s;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    if (getContentSize().isEmpty()) setContentSize(getOriginalSize());
}

Size Scale9Sprite::getOriginalSize() const {
    if (!frame_) return Size();
    return frame_->getOriginalSize().isEmpty() ? frame_->getRect().size : frame_->getOriginalSize();
}

Rect Scale9Sprite::effectiveInsets() const {
    Size o = getOriginalSize();
    if (capInsets_.size.isEmpty()) return Rect(o.width / 3.f, o.height / 3.f, o.width / 3.f, o.height / 3.f);
    float x0 = std::clamp(capInsets_.getMinX(), 0.f, o.width), x1 = std::clamp(capInsets_.getMaxX(), x0, o.width);
    float y0 = std::clamp(capInsets_.getMinY(), 0.f, o.height), y1 = std::clamp(capInsets_.getMaxY(), y0, o.height);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

void Scale9Sprite::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!renderer || !frame_ || !frame_->getTexture()) return;
    const Size o = getOriginalSize();
    const Size cs = getContentSize();
    if (o.isEmpty() || cs.isEmpty()) return;
    const Rect in = effectiveInsets();
    // Image columns / rows (pixels of the untrimmed image, top-left origin) and where they land
    // (points, y upwards). Insets are set on the untrimmed image, as its artist drew it.
    float srcX[4] = {0.f, in.getMinX(), in.getMaxX(), o.width};
    float srcY[4] = {0.f, in.getMinY(), in.getMaxY(), o.height};
    float left = in.getMinX(), right = o.width - in.getMaxX(), top = in.getMinY(), bottom = o.height - in.getMaxY();
    // When the target is smaller than the caps, the caps shrink in proportion.
    float kx = left + right > cs.width ? cs.width / (left + right) : 1.f;
    float ky = top + bottom > cs.height ? cs.height / (top + bottom) : 1.f;
    float dstX[4] = {0.f, left * kx, cs.width - right * kx, cs.width};
    float dstY[4] = {cs.height, cs.height - top * ky, bottom * ky, 0.f};  // per source row edge

    // A trimmed frame holds only part of the image: where that part sits in the untrimmed one
    // (the offset moves its centre, y upwards). Cells are cut to it; what lies outside was
    // transparent and is not drawn.
    const Rect& fr = frame_->getRect();
    const Size trimmed = fr.size;
    const float trimX = (o.width - trimmed.width) / 2.f + frame_->getOffset().x;
    const float trimY = (o.height - trimmed.height) / 2.f - frame_->getOffset().y;

    QuadCommand q;
    q.texture = frame_->getTexture();
    q.rotated = frame_->isRotated();
    q.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    q.blend = blend_;
    q.name = frame_->getName();
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            float sx0 = srcX[col], sx1 = srcX[col + 1], sy0 = srcY[row], sy1 = srcY[row + 1];
            if (sx1 <= sx0 || sy1 <= sy0) continue;
            float dx0 = dstX[col], dx1 = dstX[col + 1], dyTop = dstY[row], dyBottom = dstY[row + 1];
            if (dx1 <= dx0 || dyTop <= dyBottom) continue;
            // The part of the cell the frame holds, in the frame's own pixels.
            float ux0 = std::max(sx0, trimX) - trimX, ux1 = std::min(sx1, trimX + trimmed.width) - trimX;
            float uy0 = std::max(sy0, trimY) - trimY, uy1 = std::min(sy1, trimY + trimmed.height) - trimY;
            if (ux1 <= ux0 || uy1 <= uy0) continue;
            // Its place in the cell's target, stretched as the whole cell is.
            const float fx = (dx1 - dx0) / (sx1 - sx0), fy = (dyTop - dyBottom) / (sy1 - sy0);
            const float qx0 = dx0 + (ux0 + trimX - sx0) * fx, qx1 = dx0 + (ux1 + trimX - sx0) * fx;
            const float qTop = dyTop - (uy0 + trimY - sy0) * fy, qBottom = dyTop - (uy1 + trimY - sy0) * fy;
            if (!q.rotated) {
                q.texRect = Rect(fr.origin.x + ux0, fr.origin.y + uy0, ux1 - ux0, uy1 - uy0);
            } else {
                // Turned clockwise in the sheet: image rows become region columns from the right.
                q.texRect = Rect(fr.origin.x + (trimmed.height - uy1), fr.origin.y + ux0, ux1 - ux0, uy1 - uy0);
            }
            q.setRect(nodeToWorld, qx0, qBottom, qx1, qTop);
            renderer->drawQuad(q);
        }
}

}  // namespace engine
