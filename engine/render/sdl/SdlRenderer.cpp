#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {

SDL_BlendMode toSdlBlend(const BlendFunc& f) {
    using F = BlendFunc::Factor;
    if (f.dst == F::Zero && f.src == F::One) return SDL_BLENDMODE_NONE;
    if (f.dst == F::One) return SDL_BLENDMODE_ADD;
    if (f.src == F::DstColor && f.dst == F::OneMinusSrcAlpha) return SDL_BLENDMODE_MUL;
    if (f.src == F::DstColor || (f.src == F::Zero && f.dst == F::SrcColor)) return SDL_BLENDMODE_MOD;
    // Premultiplied alpha has no built-in mode; straight alpha is the close match for the
    // non-premultiplied images we decode.
    return SDL_BLENDMODE_BLEND;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                                         SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        log("SdlRenderer", "cannot create a renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createSoftware(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                    SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        log("SdlRenderer", "cannot create a %dx%d surface: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        log("SdlRenderer", "cannot create the software renderer: %s", SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, s));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface) : renderer_(renderer), surface_(surface) {
    getOutputSize();
}

SdlRenderer::~SdlRenderer() {
    // Textures may outlive us; their device copies die with the SDL renderer, so forget them.
    for (auto& weak : copies_)
        if (auto copy = weak.lock()) {
            if (copy->texture) SDL_DestroyTexture(copy->texture);
            copy->texture = nullptr;
            copy->owner = nullptr;
        }
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

Size SdlRenderer::getOutputSize() const {
    // While a target is bound SDL answers the target's size; the screen's is the one kept.
    if (SDL_GetRenderTarget(renderer_)) return screenSize_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    screenSize_ = Size(static_cast<float>(w), static_cast<float>(h));
    return screenSize_;
}

Size SdlRenderer::targetPixels() const {
    if (Texture* t = currentRenderTarget()) return t->getContentSize();
    return getOutputSize();
}

void SdlRenderer::beginFrame(const Color4B& c) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

SDL_Texture* SdlRenderer::deviceTexture(Texture* texture) {
    auto& copy = texture->deviceCopy();
    if (copy && copy->texture && copy->owner == renderer_) return copy->texture;
    if (copy && copy->texture) SDL_DestroyTexture(copy->texture);  // made by another device
    SDL_Texture* made = nullptr;
    if (texture->isRenderTarget()) {
        made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                 texture->getPixelsWide(), texture->getPixelsHigh());
    } else if (texture->getSurface()) {
        made = SDL_CreateTextureFromSurface(renderer_, texture->getSurface());
    }
    if (!made) {
        logOnce("sdltex:" + texture->getKey(), "SdlRenderer", "cannot upload texture %s: %s",
                texture->getKey().c_str(), SDL_GetError());
        return nullptr;
    }
    if (!copy) copy = std::make_shared<Texture::DeviceCopy>();
    copy->texture = made;
    copy->owner = renderer_;
    copies_.erase(std::remove_if(copies_.begin(), copies_.end(), [](auto& w) { return w.expired(); }),
                  copies_.end());
    copies_.push_back(copy);
    return made;
}

void SdlRenderer::drawQuad(const QuadCommand& q) {
    if (clipEmpty_ || q.color.a == 0) return;
    Rect proj = activeProjection();
    Size px = targetPixels();
    if (proj.size.isEmpty() || px.isEmpty()) return;
    float sx = px.width / proj.size.width, sy = px.height / proj.size.height;

    SDL_Texture* tex = nullptr;
    float u[4] = {0, 1, 0, 1}, v[4] = {1, 1, 0, 0};
    if (q.texture) {
        tex = deviceTexture(q.texture);
        if (!tex) return;
        float w = static_cast<float>(q.texture->getPixelsWide()), h = static_cast<float>(q.texture->getPixelsHigh());
        const Rect& r = q.texRect;
        if (!q.rotated) {
            float l = r.origin.x / w, rt = (r.origin.x + r.size.width) / w;
            float t = r.origin.y / h, b = (r.origin.y + r.size.height) / h;
            float uu[4] = {l, rt, l, rt}, vv[4] = {b, b, t, t};
            std::copy(uu, uu + 4, u);
            std::copy(vv, vv + 4, v);
        } else {
            // Stored turned clockwise: the image's bottom-left sits at the region's top-left.
            float l = r.origin.x / w, rt = (r.origin.x + r.size.height) / w;
            float t = r.origin.y / h, b = (r.origin.y + r.size.width) / h;
            float uu[4] = {l, l, rt, rt}, vv[4] = {t, b, t, b};
            std::copy(uu, uu + 4, u);
            std::copy(vv, vv + 4, v);
        }
        SDL_SetTextureBlendMode(tex, toSdlBlend(q.blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, toSdlBlend(q.blend));
    }

    SDL_Vertex verts[4];
    SDL_Color col{q.color.r, q.color.g, q.color.b, q.color.a};
    for (int i = 0; i < 4; ++i) {
        verts[i].position.x = (q.corners[i].x - proj.origin.x) * sx;
        verts[i].position.y = px.height - (q.corners[i].y - proj.origin.y) * sy;
        verts[i].color = col;
        verts[i].tex_coord.x = u[i];
        verts[i].tex_coord.y = v[i];
    }
    static const int kIndices[6] = {0, 1, 2, 2, 1, 3};
    SDL_RenderGeometry(renderer_, tex, verts, 4, kIndices, 6);
}

void SdlRenderer::applyClip() {
    clipEmpty_ = false;
    if (!isClipping()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    Rect c = currentClip();
    Rect proj = activeProjection();
    Size px = targetPixels();
    float sx = px.width / proj.size.width, sy = px.height / proj.size.height;
    int x0 = static_cast<int>(std::lround((c.getMinX() - proj.origin.x) * sx));
    int x1 = static_cast<int>(std::lround((c.getMaxX() - proj.origin.x) * sx));
    int yTop = static_cast<int>(std::lround(px.height - (c.getMaxY() - proj.origin.y) * sy));
    int yBottom = static_cast<int>(std::lround(px.height - (c.getMinY() - proj.origin.y) * sy));
    SDL_Rect r{x0, yTop, x1 - x0, yBottom - yTop};
    clipEmpty_ = r.w <= 0 || r.h <= 0;
    SDL_RenderSetClipRect(renderer_, clipEmpty_ ? nullptr : &r);
}

void SdlRenderer::applyRenderTarget(bool clear, const Color4B& c) {
    Texture* t = currentRenderTarget();
    SDL_Texture* tex = t ? deviceTexture(t) : nullptr;
    if (SDL_SetRenderTarget(renderer_, tex) != 0)
        log("SdlRenderer", "cannot switch the render target: %s", SDL_GetError());
    if (clear && tex) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer_);
    }
}

void SdlRenderer::present() { SDL_RenderPresent(renderer_); }

SDL_Surface* SdlRenderer::readPixels() {
    Size px = targetPixels();
    int w = static_cast<int>(px.width), h = static_cast<int>(px.height);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_Rect all{0, 0, w, h};
    // Reading ignores the clip in SDL 2 only when the clip is off.
    SDL_RenderSetClipRect(renderer_, nullptr);
    int rc = SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch);
    applyClip();
    if (rc != 0) {
        log("SdlRenderer", "cannot read the pixels: %s", SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool SdlRenderer::savePng(const std::string& path) {
    SDL_Surface* s = readPixels();
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) log("SdlRenderer", "cannot write %s: %s", path.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
