#pragma once
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

// The engine's sprite with a hit test that can leave out the transparent parts of its picture:
// with ignore-transparent on, a touch counts only where the sprite's triangle mesh covers it.
class SmartSprite : public engine::Sprite {
public:
    // A ready mesh over an image: vertex positions in the sprite's own space and three indices
    // per triangle.
    struct Polygon {
        std::string file;
        std::vector<engine::Vec2> vertices;
        std::vector<unsigned short> indices;
    };

    static SmartSprite* create();
    static SmartSprite* create(const std::string& filename);
    static SmartSprite* create(const std::string& filename, const engine::Rect& rect);
    static SmartSprite* create(const Polygon& polygon);
    static SmartSprite* createWithTexture(engine::Texture* texture);
    static SmartSprite* createWithTexture(engine::Texture* texture, const engine::Rect& rect, bool rotated);
    // Null for a null frame.
    static SmartSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    // Null when the frame cache has no frame of that name.
    static SmartSprite* createWithSpriteFrameName(const std::string& name);
    ~SmartSprite() override;

    void setIgnoreTransparent(bool on) { ignoreTransparent_ = on; }
    bool isIgnoreTransparent() const { return ignoreTransparent_; }
    // Whether a world point hits the sprite: inside its bounding box and, with ignore
    // transparent on, on one of its mesh triangles. A sprite without a parent is never hit.
    bool hitTest(const engine::Vec2& worldPoint) const;
    bool transparentHitTest(const engine::Vec2& worldPoint) const { return hitTest(worldPoint); }
    // Whether p lies in the triangle a, b, c; edges and corners count as inside.
    bool isPointInTriangle(const engine::Vec2& p, const engine::Vec2& a, const engine::Vec2& b,
                           const engine::Vec2& c) const;
    // The mesh the hit test uses: the polygon's when one was given, else the drawn quad's.
    void getMesh(std::vector<engine::Vec2>& vertices, std::vector<unsigned short>& indices) const;

private:
    SmartSprite() = default;
    static SmartSprite* finish(SmartSprite* sprite, bool ok);

    bool ignoreTransparent_ = false;
    bool hasPolygon_ = false;
    std::vector<engine::Vec2> polygonVertices_;
    std::vector<unsigned short> polygonIndices_;
};
