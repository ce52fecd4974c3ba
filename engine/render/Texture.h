#pragma once
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

// An image ready to draw: the decoded pixels (an RGBA surface) and, once a device has drawn
// it, that device's copy. A render target has no pixels of its own, only the device copy.
class Texture : public Ref {
public:
    // The longest side, in pixels, of any texture the engine makes or sizes from data.
    static constexpr int kMaxSide = 8192;

    // A texture over `surface` (taken over and converted to RGBA); null when surface is null.
    static Texture* createWithSurface(SDL_Surface* surface, const std::string& key);
    // An off-screen target of `width` x `height` pixels.
    static Texture* createRenderTarget(int width, int height, const std::string& key);

    ~Texture() override;

    // The name the texture is known by (its file name, or a given key).
    const std::string& getKey() const { return key_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // The size in points (one point per pixel).
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    // The decoded pixels (RGBA32), or null for a render target.
    SDL_Surface* getSurface() const { return surface_; }
    bool isRenderTarget() const { return renderTarget_; }
    // True when the texture stands in for missing art.
    bool isPlaceholder() const { return placeholder_; }
    void setPlaceholder(bool placeholder) { placeholder_ = placeholder; }

    // The device copy, shared with the device that made it so that whichever goes first
    // frees it safely. Used by the SDL backend only.
    struct DeviceCopy {
        SDL_Texture* texture = nullptr;
        SDL_Renderer* owner = nullptr;
    };
    std::shared_ptr<DeviceCopy>& deviceCopy() { return deviceCopy_; }

private:
    Texture() = default;

    std::string key_;
    int width_ = 0, height_ = 0;
    SDL_Surface* surface_ = nullptr;
    bool renderTarget_ = false;
    bool placeholder_ = false;
    std::shared_ptr<DeviceCopy> deviceCopy_;
};

}  // namespace engine
