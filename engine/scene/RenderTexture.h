#pragma once
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

class Renderer;

// An off-screen image to draw nodes into (begin, visit, end), shown as a node of its size.
// Drawing goes through the current renderer; the target's pixels match world points one to
// one from the origin, so a screen-sized target receives nodes where they are on screen.
class RenderTexture : public Node {
public:
    // A `width` x `height` target, cleared to transparent.
    static RenderTexture* create(int width, int height);

    // Starts drawing into the target (keeping what is there).
    void begin();
    // Starts drawing into the target after filling it with a colour (components 0..1).
    void beginWithClear(float r, float g, float b, float a);
    // Draws `node` into the target with its place in the scene (call between begin and end).
    void drawNode(Node* node);
    // Ends drawing into the target.
    void end();
    // Fills the target with a colour at once.
    void clear(float r, float g, float b, float a);

    Texture* getTexture() const { return texture_.get(); }
    // The sprite that shows the target.
    Sprite* getSprite() const { return sprite_.get(); }
    // Writes the target as PNG (relative paths below the writable folder); false on failure.
    bool saveToFile(const std::string& path);
    // The renderer drawing into the target during begin..end (null otherwise).
    Renderer* getActiveRenderer() const { return active_; }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

protected:
    RenderTexture() = default;

private:
    void start(bool clear, const Color4B& color);

    RefPtr<Texture> texture_;
    RefPtr<Sprite> sprite_;
    Renderer* active_ = nullptr;
};

}  // namespace engine
