/*
 * Builds sprites and answers whether a world point hits them. The factories allocate, run init,
 * apply the picture and then leave to finish whether the caller gets the sprite or null. A hit
 * test first checks the bounding box and, if transparent parts are to be ignored, walks the
 * triangles from getMesh, testing each with isPointInTriangle. The mesh is either the polygon
 * stored at creation or the triangles of the drawn sprite.
 */
#include "widgets/SmartSprite.h"

#include "engine/scene/SpriteFrameCache.h"

SmartSprite::~SmartSprite() = default;

// The common end of the factories. A failed sprite is deleted here, before it has entered the
// autorelease pool; a good one is handed to the pool, so callers must not delete it.
SmartSprite* SmartSprite::finish(SmartSprite* sprite, bool ok) {
    if (!ok) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

SmartSprite* SmartSprite::create() {
    auto* s = new SmartSprite();
    return finish(s, s->init());
}

SmartSprite* SmartSprite::create(const std::string& filename) {
    auto* s = new SmartSprite();
    const bool ok = s->init();
    // Only init decides between a sprite and null; the outcome of setting the image is not looked
    // at.
    if (ok) s->setTexture(filename);
    return finish(s, ok);
}

SmartSprite* SmartSprite::create(const std::string& filename, const engine::Rect& rect) {
    auto* s = new SmartSprite();
    const bool ok = s->init();
    if (ok) {
        s->setTexture(filename);
        s->setTextureRect(rect);
    }
    return finish(s, ok);
}

SmartSprite* SmartSprite::create(const Polygon& polygon) {
    auto* s = new SmartSprite();
    const bool ok = s->init();
    if (ok) {
        // A polygon without a file name gives a sprite with a mesh but no texture set. The
        // vertices and indices are copied, so the caller's Polygon need not outlive the call.
        if (!polygon.file.empty()) s->setTexture(polygon.file);
        s->hasPolygon_ = true;
        s->polygonVertices_ = polygon.vertices;
        s->polygonIndices_ = polygon.indices;
    }
    return finish(s, ok);
}

SmartSprite* SmartSprite::createWithTexture(engine::Texture* texture) {
    auto* s = new SmartSprite();
    // A null texture skips init and lets finish delete the sprite, so the caller gets null.
    const bool ok = texture && s->init();
    if (ok) s->setTexture(texture);
    return finish(s, ok);
}

SmartSprite* SmartSprite::createWithTexture(engine::Texture* texture, const engine::Rect& rect, bool rotated) {
    auto* s = new SmartSprite();
    const bool ok = texture && s->init();
    if (ok) {
        s->setTexture(texture);
        s->setTextureRect(rect, rotated);
    }
    return finish(s, ok);
}

SmartSprite* SmartSprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* s = new SmartSprite();
    const bool ok = s->init();
    if (ok) s->setSpriteFrame(frame);
    return finish(s, ok);
}

SmartSprite* SmartSprite::createWithSpriteFrameName(const std::string& name) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    // The cache answers an unknown name with a placeholder; a missing frame here is no sprite.
    if (!cache.hasSpriteFrame(name)) return nullptr;
    return createWithSpriteFrame(cache.getSpriteFrameByName(name));
}

// The flag decides, not the contents: a polygon with empty lists still replaces the drawn
// triangles and then yields no triangle to hit. Both output lists are overwritten.
void SmartSprite::getMesh(std::vector<engine::Vec2>& vertices, std::vector<unsigned short>& indices) const {
    if (hasPolygon_) {
        vertices = polygonVertices_;
        indices = polygonIndices_;
        return;
    }
    vertices = getTriangles();
    indices.clear();
    // The drawn triangles come as a flat list of corners, so the indices simply count 0, 1, 2 and
    // so on, three to a triangle.
    for (size_t i = 0; i < vertices.size(); ++i) indices.push_back(static_cast<unsigned short>(i));
}

// Uses two coordinate spaces: the bounding box is compared in the parent's space, the mesh in the
// sprite's own. The box comes first, so polygon triangles reaching outside it cannot be hit there.
bool SmartSprite::hitTest(const engine::Vec2& worldPoint) const {
    const engine::Node* parent = getParent();
    if (!parent) return false;
    const engine::Vec2 inParent = parent->convertToNodeSpace(worldPoint);
    if (!getBoundingBox().containsPoint(inParent)) return false;
    if (!ignoreTransparent_) return true;
    const engine::Vec2 local = convertToNodeSpace(worldPoint);
    std::vector<engine::Vec2> vertices;
    std::vector<unsigned short> indices;
    getMesh(vertices, indices);
    if (indices.size() < 3) return false;
    // Written as i + 2 < size so that one or two leftover indices at the end are not read as a
    // triangle.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Polygon indices come from the caller; a triangle that points past the vertex list is
        // passed over and the others still count.
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size()) {
            continue;
        }
        if (isPointInTriangle(local, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]])) {
            return true;
        }
    }
    return false;
}

bool SmartSprite::isPointInTriangle(const engine::Vec2& p, const engine::Vec2& a, const engine::Vec2& b,
                                    const engine::Vec2& c) const {
    // s and t are the point's weights towards b and c, scaled by area, which is twice the signed
    // area of the triangle. With a (0,0), b (4,0), c (0,4), the point (1,1) gives s = 4, t = 4,
    // area = 16 and is inside as 8 <= 16; (3,3) gives 12 + 12 = 24 and is outside.
    const float s = a.y * c.x - a.x * c.y + (c.y - a.y) * p.x + (a.x - c.x) * p.y;
    const float t = a.x * b.y - a.y * b.x + (a.y - b.y) * p.x + (b.x - a.x) * p.y;
    if ((s < 0) != (t < 0)) return false;
    const float area = -b.y * c.x + a.y * (c.x - b.x) + a.x * (b.y - c.y) + b.x * c.y;
    // The area is negative when the corners run the other way round. The weights of an inner point
    // are then negative too, so the comparisons are turned about.
    if (area < 0) return s <= 0 && s + t >= area;
    return s >= 0 && s + t <= area;
}
