#pragma once
#include <memory>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Vertex;

namespace engine {

// The SDL2 backend: a window's renderer, or a software target drawing into a surface of its
// own (headless screenshots, tests, benchmarks). Quads go through SDL_RenderGeometry, so they
// may be scaled, rotated and tinted.
class SdlRenderer : public Renderer {
public:
    // A renderer for `window` (hardware when available, else software); null on failure.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window);
    // A software renderer over a new `width` x `height` RGBA surface; null on failure.
    static std::unique_ptr<SdlRenderer> createSoftware(int width, int height);

    ~SdlRenderer() override;

    Size getOutputSize() const override;
    void beginFrame(const Color4B& clearColor) override;
    void drawQuad(const QuadCommand& quad) override;
    SDL_Surface* readPixels() override;

    // The surface a software renderer draws into (null for a window).
    SDL_Surface* getTargetSurface() const { return surface_; }
    // Writes the current output to a PNG file; false (logged) on failure.
    bool savePng(const std::string& path);
    SDL_Renderer* getSdlRenderer() const { return renderer_; }

    // Shape clipping through off-screen layers cut on the CPU.
    bool supportsMasks() const override { return true; }
    bool beginMaskedContent() override;
    void beginMaskShape() override;
    void endMaskedContent(float alphaThreshold, bool inverted) override;

protected:
    void applyClip() override;
    void applyRenderTarget(bool clear, const Color4B& clearColor) override;
    void present() override;

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);
    // The device copy of `texture`, made on first use.
    SDL_Texture* deviceTexture(Texture* texture);
    // Erases `quad`'s alpha out of the current target pixel by pixel, for devices without a
    // composed blend mode; `corners` are in pixels with their texture coordinates.
    void eraseOnCpu(const QuadCommand& quad, const SDL_Vertex* corners);
    // Output size of the current target in pixels.
    Size targetPixels() const;
    // A layer texture of this size that no open mask uses, from a small pool.
    Texture* layerTexture(int width, int height);

    // One open shape clip: its content layer, its mask, where they go on the target below.
    struct MaskLayer {
        RefPtr<Texture> content, mask;
        SDL_Rect pixels{0, 0, 0, 0};
        Rect world;
        bool drawingMask = false;
    };

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // owned, software target only
    std::vector<std::weak_ptr<Texture::DeviceCopy>> copies_;
    bool clipEmpty_ = false;
    SDL_Rect clipPixels_{0, 0, 0, 0};
    mutable Size screenSize_;
    std::vector<MaskLayer> masks_;
    std::vector<RefPtr<Texture>> layerPool_;
};

}  // namespace engine
