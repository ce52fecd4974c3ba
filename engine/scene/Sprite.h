#pragma once
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/DrawCommand.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// A node showing one image: a whole texture, a part of one, or a sprite-sheet frame. Its
// content size is the frame's untrimmed size. Missing art shows as a placeholder.
class Sprite : public Node {
public:
    // An empty sprite (draws nothing until given a frame).
    static Sprite* create();
    // The image file `file` (a placeholder when missing).
    static Sprite* create(const std::string& file);
    // The rectangle `rect` (pixels, top-left origin) of image file `file`.
    static Sprite* create(const std::string& file, const Rect& rect);
    // The frame called `name` from the frame cache (a placeholder when unknown).
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);

    // Shows `frame` (null: nothing); the content size becomes its untrimmed size.
    virtual void setSpriteFrame(SpriteFrame* frame);
    // Shows the cached frame called `name`.
    void setSpriteFrame(const std::string& name);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    // Shows the whole of `texture`.
    void setTexture(Texture* texture);
    // Shows the image file `file` whole.
    void setTexture(const std::string& file);
    Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    // Shows the rectangle `rect` (pixels, top-left origin) of the current texture.
    void setTextureRect(const Rect& rect, bool rotated = false);
    const Rect& getTextureRect() const;
    // True when the sprite shows a frame of `name` (frame name or texture key).
    bool isShowing(const std::string& name) const;

    // Mirrors the image left-right / top-bottom within the content box.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    // The triangles covering the drawn image in node space (three points each), for hit tests
    // that should ignore the empty margins of trimmed frames.
    std::vector<Vec2> getTriangles() const;
    // Whether `nodePoint` (node space, origin bottom-left) lies on the drawn image.
    bool containsNodePoint(const Vec2& nodePoint) const;

    // Centred on its position by default.
    bool init() override {
        setAnchorPoint(Vec2(0.5f, 0.5f));
        return Node::init();
    }
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

    // The quad of `frame` laid into a `box` of content (offsets and trimming respected,
    // stretched when the box differs from the frame's size), mapped to world space.
    static QuadCommand frameQuad(const SpriteFrame& frame, const Rect& box, const AffineTransform& nodeToWorld,
                                 bool flipX, bool flipY);
    // The displayed colour and opacity as a draw colour.
    Color4B drawColor() const;

protected:
    Sprite() = default;
    // The image's rectangle in node space.
    Rect inkRect() const;

    RefPtr<SpriteFrame> frame_;
    bool flippedX_ = false, flippedY_ = false;
    BlendFunc blend_;
};

}  // namespace engine
