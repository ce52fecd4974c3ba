#pragma once
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// A nine-slice sprite: an image cut by cap insets into corners that keep their size, edges that
// stretch along one axis and a centre that stretches along both, so a frame can grow to any
// content size. Cap insets are a rectangle in the image's pixels (origin top-left) marking the
// centre; an empty rectangle means the middle third each way. Insets and the original size are
// those of the untrimmed image when the frame comes trimmed from a sprite sheet.
class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());

    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }
    // The size to stretch to (the content size).
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    // The image's own size (untrimmed).
    Size getOriginalSize() const;
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }

    // Centred on its position by default.
    bool init() override {
        setAnchorPoint(Vec2(0.5f, 0.5f));
        return Node::init();
    }
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

protected:
    Scale9Sprite() = default;

private:
    Rect effectiveInsets() const;

    RefPtr<SpriteFrame> frame_;
    Rect capInsets_;
    BlendFunc blend_;
};

}  // namespace engine
