#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/render/DrawCommand.h"

struct SDL_Surface;

namespace engine {

class Texture;

// The drawing device behind the scene graph. Nodes describe what they show as quads in world
// space (design points, y upwards); a backend turns them into pixels (sdl/) or records them
// (null/). Clipping and off-screen targets nest like a stack. Main thread only.
class Renderer {
public:
    using CaptureCallback = std::function<void(bool succeeded, const std::string& path)>;

    virtual ~Renderer();

    // The renderer that nodes reach outside a draw pass (render textures, captures); set by the
    // owner of the frame loop (or a test). Null when none is set.
    static Renderer* getCurrent();
    static void setCurrent(Renderer* renderer);

    // Size of the output in pixels.
    virtual Size getOutputSize() const = 0;
    // The world rectangle that is mapped onto the whole output (the visible part of the design
    // canvas). The default is the output itself at one point per pixel.
    void setProjection(const Rect& visibleWorld) { projection_ = visibleWorld; projectionSet_ = true; }
    Rect getProjection() const;

    // Starts a frame by clearing the output.
    virtual void beginFrame(const Color4B& clearColor) = 0;
    // Finishes the frame: presents it and runs the screen captures asked for meanwhile.
    void endFrame();

    // Draws one quad (clipped by the current clip, into the current target).
    virtual void drawQuad(const QuadCommand& quad) = 0;

    // Restricts drawing to a world rectangle intersected with the current clip.
    void pushClip(const Rect& worldRect);
    void popClip();
    // Whether a clip is active, and the effective world rectangle.
    bool isClipping() const { return !clips_.empty(); }
    Rect currentClip() const { return clips_.empty() ? Rect() : clips_.back(); }

    // Draws into `target` (a render-target texture) until the matching pop; the target's
    // pixels map one to one onto a world rectangle of its size at the origin. With `clear`
    // the target is first filled with `clearColor`.
    void pushRenderTarget(Texture* target, bool clear, const Color4B& clearColor);
    void popRenderTarget();
    Texture* currentRenderTarget() const { return targets_.empty() ? nullptr : targets_.back(); }

    // Shape clipping by a stencil's pixels. Whether this backend can do it; without it callers
    // clip to the stencil's bounding rectangle.
    virtual bool supportsMasks() const { return false; }
    // Draws what follows into an off-screen layer over the current clip (or the whole target);
    // false when it cannot, and drawing goes on as before.
    virtual bool beginMaskedContent() { return false; }
    // After the content: draws what follows (the stencil) into the layer's mask.
    virtual void beginMaskShape() {}
    // Puts the layer onto the target where the mask's alpha is above `alphaThreshold` (below
    // or at it with `inverted`); a threshold of 1 or more counts every inked pixel of the mask.
    virtual void endMaskedContent(float alphaThreshold, bool inverted) { (void)alphaThreshold, (void)inverted; }

    // Copies the current output into a new RGBA surface (caller frees it), or null when the
    // backend has no pixels.
    virtual SDL_Surface* readPixels() = 0;

    // Asks for the screen to be written to `path` as PNG once the current frame is complete;
    // `done` is then called with the outcome and the path. A relative path is taken below the
    // writable folder.
    void requestCapture(const std::string& path, CaptureCallback done);
    size_t pendingCaptureCount() const { return captures_.size(); }

protected:
    Renderer() = default;
    // Backend hooks for the stacked state above.
    virtual void applyClip() = 0;
    virtual void applyRenderTarget(bool clear, const Color4B& clearColor) = 0;
    virtual void present() = 0;
    // The effective projection for the current target.
    Rect activeProjection() const;
    // Draws into `layer` (a render-target texture, cleared to transparent) as a part of the
    // current target: its pixels cover `worldRect`, and the clips stay. popRenderTarget ends it.
    void pushLayer(Texture* layer, const Rect& worldRect);

private:
    struct Capture {
        std::string path;
        CaptureCallback done;
    };
    void runCaptures();

    Rect projection_;
    bool projectionSet_ = false;
    std::vector<Rect> clips_;
    std::vector<std::vector<Rect>> savedClips_;
    std::vector<Texture*> targets_;
    std::vector<Rect> targetProjections_;  // the world rectangle each target covers
    std::vector<Capture> captures_;
};

}  // namespace engine
