#pragma once
#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

// One image inside a texture: its rectangle (pixels, origin at the texture's top-left, size as
// the image appears, before any packing rotation), whether it is stored turned clockwise, the
// offset of its trimmed centre from the untrimmed centre (points, y upwards) and the untrimmed
// size. Holds its texture.
class SpriteFrame : public Ref {
public:
    // A frame over `texture` (null texture: an empty frame); autoreleased.
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated = false,
                               const Vec2& offset = Vec2(), const Size& originalSize = Size());
    // A frame showing the whole of `texture`.
    static SpriteFrame* createWithTexture(Texture* texture);

    Texture* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    // The untrimmed size (the size a sprite of this frame has).
    const Size& getOriginalSize() const { return originalSize_; }
    // True when the frame stands in for missing art.
    bool isPlaceholder() const { return texture_ && texture_->isPlaceholder(); }
    // The name the frame is registered under (empty when none).
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    // A copy (autoreleased).
    SpriteFrame* clone() const;

private:
    SpriteFrame() = default;
    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

}  // namespace engine
