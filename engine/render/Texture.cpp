/*
 * Creates textures from decoded surfaces or as empty targets, and frees their pixels and device
 * copy at the end. Both factories return autoreleased objects, so a caller that wants to keep one
 * must retain it.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {

Texture* Texture::createWithSurface(SDL_Surface* surface, const std::string& key) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // The input is consumed even when conversion fails, so the caller must not free it on
        // either path.
        SDL_FreeSurface(surface);
        if (!rgba) {
            log("Texture", "cannot convert image '%s': %s", key.c_str(), SDL_GetError());
            return nullptr;
        }
    }
    auto* t = new Texture();
    t->key_ = key;
    t->width_ = rgba->w;
    t->height_ = rgba->h;
    t->surface_ = rgba;
    t->autorelease();
    return t;
}

Texture* Texture::createRenderTarget(int width, int height, const std::string& key) {
    auto* t = new Texture();
    t->key_ = key;
    t->width_ = width > 0 ? width : 1;
    t->height_ = height > 0 ? height : 1;
    t->renderTarget_ = true;
    t->autorelease();
    return t;
}

Texture::~Texture() {
    // The device may already be gone; it then cleared the copy's pointer.
    if (deviceCopy_ && deviceCopy_->texture) SDL_DestroyTexture(deviceCopy_->texture);
    if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace engine
