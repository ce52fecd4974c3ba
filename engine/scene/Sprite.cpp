/*
 * Shows one SpriteFrame as a textured quad and tests points against it. Files, textures and frame
 * names are each turned into a frame and end in setSpriteFrame(SpriteFrame*), which keeps the
 * frame and resets the content size. For drawing, draw() passes the frame and the content box to
 * frameQuad(), adds colour and blend, and gives the command to the renderer. Hit tests take their
 * own path, from inkRect() through getTriangles() to containsNodePoint().
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

namespace {
// Sign of the 2D cross product (b - a) x (p - a).
float side(const Vec2& a, const Vec2& b, const Vec2& p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }
}  // namespace

Sprite* Sprite::create() {
    auto* s = new Sprite();
    s->init();
    s->autorelease();
    return s;
}
Sprite* Sprite::create(const std::string& file) {
    Sprite* s = create();
    s->setTexture(file);
    return s;
}
Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Sprite* s = create(file);
    // `rect` is measured in the real image, so it is not applied to a placeholder, which is shown
    // whole.
    if (!s->getTexture()->isPlaceholder()) s->setTextureRect(rect);
    return s;
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    Sprite* s = create();
    s->setSpriteFrame(name);
    return s;
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* s = create();
    s->setSpriteFrame(frame);
    return s;
}
Sprite* Sprite::createWithTexture(Texture* texture) {
    Sprite* s = create();
    s->setTexture(texture);
    return s;
}
Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    Sprite* s = createWithTexture(texture);
    s->setTextureRect(rect, rotated);
    return s;
}

// Changing the frame overwrites any content size set before, so a caller that stretches the sprite
// must set its size afterwards.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    setContentSize(frame ? frame->getOriginalSize() : Size());
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

void Sprite::setTexture(Texture* texture) { setSpriteFrame(texture ? SpriteFrame::createWithTexture(texture) : nullptr); }

void Sprite::setTexture(const std::string& file) { setTexture(TextureCache::getInstance().addImage(file)); }

void Sprite::setTextureRect(const Rect& rect, bool rotated) {
    SpriteFrame* f = SpriteFrame::create(getTexture(), rect, rotated);
    // The new frame starts without a name; carrying the old one over keeps isShowing() true for it
    // after the cut.
    if (frame_) f->setName(frame_->getName());
    setSpriteFrame(f);
}

const Rect& Sprite::getTextureRect() const {
    // Static, so that the returned reference stays valid when there is no frame.
    static const Rect none;
    return frame_ ? frame_->getRect() : none;
}

bool Sprite::isShowing(const std::string& name) const {
    if (!frame_) return false;
    return frame_->getName() == name || (frame_->getTexture() && frame_->getTexture()->getKey() == name);
}

// Offsets run from centre to centre, so half the trimmed margin is added to get the bottom-left
// corner. An original size of 100x100, a rect of 60x40 and an offset of (10, -5) give x = 10 + 20
// = 30 and y = -5 + 30 = 25. With a content size of 200x100, x and width double to 60 and 120.
Rect Sprite::inkRect() const {
    if (!frame_) return Rect();
    const Size& cs = getContentSize();
    const Size& orig = frame_->getOriginalSize();
    float kx = orig.width > 0 ? cs.width / orig.width : 1.f, ky = orig.height > 0 ? cs.height / orig.height : 1.f;
    const Rect& r = frame_->getRect();
    float x = frame_->getOffset().x + (orig.width - r.size.width) * 0.5f;
    float y = frame_->getOffset().y + (orig.height - r.size.height) * 0.5f;
    return Rect(x * kx, y * ky, r.size.width * kx, r.size.height * ky);
}

QuadCommand Sprite::frameQuad(const SpriteFrame& frame, const Rect& box, const AffineTransform& nodeToWorld,
                              bool flipX, bool flipY) {
    QuadCommand q;
    q.texture = frame.getTexture();
    q.texRect = frame.getRect();
    q.rotated = frame.isRotated();
    q.name = frame.getName();
    const Size& orig = frame.getOriginalSize();
    float kx = orig.width > 0 ? box.size.width / orig.width : 1.f;
    float ky = orig.height > 0 ? box.size.height / orig.height : 1.f;
    const Rect& r = frame.getRect();
    float x0 = (frame.getOffset().x + (orig.width - r.size.width) * 0.5f) * kx;
    float y0 = (frame.getOffset().y + (orig.height - r.size.height) * 0.5f) * ky;
    float x1 = x0 + r.size.width * kx, y1 = y0 + r.size.height * ky;
    // The corners are mirrored and left in swapped order, which turns the image round. In a box
    // 100 wide, x0 = 10 and x1 = 40 become x0 = 90 and x1 = 60.
    if (flipX) {
        float a = box.size.width - x1, b = box.size.width - x0;
        x0 = b;
        x1 = a;
    }
    if (flipY) {
        float a = box.size.height - y1, b = box.size.height - y0;
        y0 = b;
        y1 = a;
    }
    Vec2 o = box.origin;
    q.setRect(nodeToWorld, o.x + x0, o.y + y0, o.x + x1, o.y + y1);
    return q;
}

Color4B Sprite::drawColor() const { return Color4B(getDisplayedColor(), getDisplayedOpacity()); }

void Sprite::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!frame_ || !renderer) return;
    QuadCommand q = frameQuad(*frame_, Rect(Vec2(), getContentSize()), nodeToWorld, flippedX_, flippedY_);
    q.color = drawColor();
    q.blend = blend_;
    renderer->drawQuad(q);
}

std::vector<Vec2> Sprite::getTriangles() const {
    Rect r = inkRect();
    if (r.size.isEmpty()) return {};
    Vec2 bl = r.origin, br(r.getMaxX(), r.getMinY()), tl(r.getMinX(), r.getMaxY()), tr(r.getMaxX(), r.getMaxY());
    return {bl, br, tl, tl, br, tr};
}

bool Sprite::containsNodePoint(const Vec2& p) const {
    std::vector<Vec2> tris = getTriangles();
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        float d1 = side(tris[i], tris[i + 1], p), d2 = side(tris[i + 1], tris[i + 2], p), d3 = side(tris[i + 2], tris[i], p);
        // A point is outside a triangle when it lies left of one edge and right of another,
        // whichever way the corners wind. A zero product sets neither flag, so points on an edge
        // count as hits.
        bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

}  // namespace engine
