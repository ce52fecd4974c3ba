/*
 * Draws the scene's world-space quads with an SDL renderer, converting them to pixels with y
 * flipped from upwards to downwards. The base class changes its stacks and then calls applyClip
 * and applyRenderTarget, which carry the new state over to SDL. Textures are uploaded on first
 * use, and the copies are tracked weakly so that either the texture or the renderer may go first.
 * Masking draws content and stencil into two layers, combines them on the CPU and copies the
 * result onto the target; its begin, shape and end calls must come in that order.
 */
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
    // The order of the tests matters. A destination factor of One means adding whatever the source
    // factor is, and the MUL pair must be caught before the next test, which takes any remaining
    // DstColor source as MOD.
    if (f.dst == F::Zero && f.src == F::One) return SDL_BLENDMODE_NONE;
    if (f.dst == F::One) return SDL_BLENDMODE_ADD;
    if (f.src == F::DstColor && f.dst == F::OneMinusSrcAlpha) return SDL_BLENDMODE_MUL;
    if (f.src == F::DstColor || (f.src == F::Zero && f.dst == F::SrcColor)) return SDL_BLENDMODE_MOD;
    // Premultiplied alpha has no built-in mode; straight alpha is the close match for the
    // non-premultiplied images we decode.
    return SDL_BLENDMODE_BLEND;
}

// (zero, one minus source alpha): the source punches a hole of its alpha into what is below.
bool isErase(const BlendFunc& f) {
    return f.src == BlendFunc::Factor::Zero && f.dst == BlendFunc::Factor::OneMinusSrcAlpha;
}

// Scales what is below by one minus the source alpha, in colour and in alpha, so the hole also
// shows in a target's transparency.
SDL_BlendMode eraseMode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window) {
    // SDL reads this hint when a texture is created, so it has to be set before the first upload;
    // "1" asks for linear filtering.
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
    // The software renderer draws into the surface without owning it, which is why the surface is
    // kept and freed after the renderer.
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        log("SdlRenderer", "cannot create the software renderer: %s", SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, s));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface) : renderer_(renderer), surface_(surface) {
    // Called for its side effect: it stores the screen size while no target is bound, for use once
    // one is.
    getOutputSize();
}

SdlRenderer::~SdlRenderer() {
    // Textures may outlive us; their device copies die with the SDL renderer, so forget them.
    for (auto& weak : copies_)
        if (auto copy = weak.lock()) {
            // Clearing the shared pointer tells ~Texture that there is nothing left to destroy.
            // This must happen before SDL_DestroyRenderer, and also covers the pooled layers and
            // stacked targets, which are released after this body has run.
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
    // A copy serves only the renderer that made it, so another owner means a new upload. A render
    // target gets an empty target texture, other textures one filled from their pixels.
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
    // Entries of destroyed textures are dropped at every upload, so the list does not grow with
    // textures long gone.
    copies_.erase(std::remove_if(copies_.begin(), copies_.end(), [](auto& w) { return w.expired(); }),
                  copies_.end());
    copies_.push_back(copy);
    return made;
}

void SdlRenderer::drawQuad(const QuadCommand& q) {
    // The empty clip has to be tested here: applyClip turns SDL's clip off in that case, so SDL
    // itself would let the quad through.
    if (clipEmpty_ || q.color.a == 0) return;
    Rect proj = activeProjection();
    Size px = targetPixels();
    if (proj.size.isEmpty() || px.isEmpty()) return;
    // Pixels per world unit. With a 640x1136 projection at the origin and a 320x568 output both
    // are 0.5, so world point (100, 1136) lands on pixel (50, 0), the top edge.
    float sx = px.width / proj.size.width, sy = px.height / proj.size.height;

    SDL_Texture* tex = nullptr;
    // Corners run bottom-left, bottom-right, top-left, top-right. Texture v grows downwards, so
    // the bottom corners have v = 1.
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
        if (isErase(q.blend)) {
            // Devices that compose blend modes erase in one pass; the software one is helped
            // out on the CPU (the spotlight overlay draws its hole once, so speed is no issue).
            if (SDL_SetTextureBlendMode(tex, eraseMode()) != 0) {
                SDL_Vertex corners[4];
                for (int i = 0; i < 4; ++i) {
                    corners[i].position.x = (q.corners[i].x - proj.origin.x) * sx;
                    corners[i].position.y = px.height - (q.corners[i].y - proj.origin.y) * sy;
                    corners[i].tex_coord.x = u[i];
                    corners[i].tex_coord.y = v[i];
                }
                eraseOnCpu(q, corners);
                return;
            }
        } else {
            SDL_SetTextureBlendMode(tex, toSdlBlend(q.blend));
        }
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
    // Two triangles that share the diagonal from bottom-right to top-left.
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
    // Edges are rounded, not the origin and size, so neighbouring clips meet without a gap or
    // overlap. At scale 0.5, clips ending and starting at x = 101 both put that edge at pixel 51.
    // The world's top edge becomes the smaller y.
    int x0 = static_cast<int>(std::lround((c.getMinX() - proj.origin.x) * sx));
    int x1 = static_cast<int>(std::lround((c.getMaxX() - proj.origin.x) * sx));
    int yTop = static_cast<int>(std::lround(px.height - (c.getMaxY() - proj.origin.y) * sy));
    int yBottom = static_cast<int>(std::lround(px.height - (c.getMinY() - proj.origin.y) * sy));
    SDL_Rect r{x0, yTop, x1 - x0, yBottom - yTop};
    clipPixels_ = r;
    clipEmpty_ = r.w <= 0 || r.h <= 0;
    SDL_RenderSetClipRect(renderer_, clipEmpty_ ? nullptr : &r);
}

// Does the erase blend by hand: reads the target back, scales down the pixels under the quad, and
// uploads the whole picture again. `c` holds the corners already in target pixels, in drawQuad's
// order. The quad is taken as a parallelogram, so corner 1 counts only towards the bounding box.
void SdlRenderer::eraseOnCpu(const QuadCommand& q, const SDL_Vertex* c) {
    SDL_Surface* src = q.texture ? q.texture->getSurface() : nullptr;
    if (!src) {
        logOnce("erase-target", "SdlRenderer", "erasing with a render target as the brush is not supported");
        return;
    }
    SDL_Surface* dst = readPixels();
    if (!dst) return;
    // The quad as a parallelogram from its top-left corner: p = tl + a * (tr - tl) + b * (bl - tl).
    const SDL_FPoint tl = c[2].position, e1{c[3].position.x - tl.x, c[3].position.y - tl.y},
                     e2{c[0].position.x - tl.x, c[0].position.y - tl.y};
    const float det = e1.x * e2.y - e1.y * e2.x;
    // A quad squashed to a line covers no area, and the division by det below would fail.
    if (std::fabs(det) < 1e-6f) {
        SDL_FreeSurface(dst);
        return;
    }
    float minX = dst->w, minY = dst->h, maxX = 0.f, maxY = 0.f;
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, c[i].position.x);
        maxX = std::max(maxX, c[i].position.x);
        minY = std::min(minY, c[i].position.y);
        maxY = std::max(maxY, c[i].position.y);
    }
    int x0 = std::max(0, static_cast<int>(std::floor(minX))), x1 = std::min(dst->w, static_cast<int>(std::ceil(maxX)));
    int y0 = std::max(0, static_cast<int>(std::floor(minY))), y1 = std::min(dst->h, static_cast<int>(std::ceil(maxY)));
    if (isClipping()) {
        x0 = std::max(x0, clipPixels_.x);
        y0 = std::max(y0, clipPixels_.y);
        x1 = std::min(x1, clipPixels_.x + clipPixels_.w);
        y1 = std::min(y1, clipPixels_.y + clipPixels_.h);
    }
    const float brushAlpha = q.color.a / 255.f;
    for (int y = y0; y < y1; ++y) {
        uint8_t* row = static_cast<uint8_t*>(dst->pixels) + y * dst->pitch;
        for (int x = x0; x < x1; ++x) {
            float dx = x + 0.5f - tl.x, dy = y + 0.5f - tl.y;
            // Solves the parallelogram equation for the pixel's centre. With tl = (10, 20), e1 =
            // (100, 0) and e2 = (0, 50), det is 5000; pixel (60, 45) gives dx = 50.5 and dy =
            // 25.5, so a = 0.505 and b = 0.51, about the middle. Values outside 0..1 lie in the
            // bounding box but off the quad.
            float a = (dx * e2.y - dy * e2.x) / det, b = (e1.x * dy - e1.y * dx) / det;
            if (a < 0.f || a > 1.f || b < 0.f || b > 1.f) continue;
            // Texture coordinates across the quad, from the corners' own.
            float tu = c[2].tex_coord.x + a * (c[3].tex_coord.x - c[2].tex_coord.x) + b * (c[0].tex_coord.x - c[2].tex_coord.x);
            float tv = c[2].tex_coord.y + a * (c[3].tex_coord.y - c[2].tex_coord.y) + b * (c[0].tex_coord.y - c[2].tex_coord.y);
            int sx = std::clamp(static_cast<int>(tu * src->w), 0, src->w - 1);
            int sy = std::clamp(static_cast<int>(tv * src->h), 0, src->h - 1);
            // Byte 3 is alpha because Texture keeps its surfaces in RGBA32.
            float sa = static_cast<const uint8_t*>(src->pixels)[sy * src->pitch + sx * 4 + 3] / 255.f * brushAlpha;
            if (sa <= 0.f) continue;
            uint8_t* d = row + x * 4;
            // The 0.5 rounds to the nearest value: 201 at sa = 0.25 becomes 150.75 + 0.5, stored
            // as 151.
            for (int k = 0; k < 4; ++k) d[k] = static_cast<uint8_t>(d[k] * (1.f - sa) + 0.5f);
        }
    }
    // Put the result back over the whole target, replacing what was there.
    if (SDL_Texture* back = SDL_CreateTextureFromSurface(renderer_, dst)) {
        // Blending would let the old pixels show through where alpha was just lowered, undoing the
        // erase.
        SDL_SetTextureBlendMode(back, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, back, nullptr, nullptr);
        SDL_DestroyTexture(back);
    }
    SDL_FreeSurface(dst);
}

void SdlRenderer::applyRenderTarget(bool clear, const Color4B& c) {
    Texture* t = currentRenderTarget();
    SDL_Texture* tex = t ? deviceTexture(t) : nullptr;
    if (SDL_SetRenderTarget(renderer_, tex) != 0)
        log("SdlRenderer", "cannot switch the render target: %s", SDL_GetError());
    // Without a target texture SDL is bound to the screen, which this must not wipe.
    if (clear && tex) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer_);
    }
}

void SdlRenderer::present() { SDL_RenderPresent(renderer_); }

// Finds a free pooled layer of exactly this size or makes one. The size must match because
// endMaskedContent copies the full layer onto a region of the same size. Layers held by open masks
// are neither shared nor evicted, so deep nesting can take the pool past its limit; otherwise the
// entries nearest the front go first.
Texture* SdlRenderer::layerTexture(int width, int height) {
    auto inUse = [this](const Texture* t) {
        for (const MaskLayer& m : masks_)
            if (m.content.get() == t || m.mask.get() == t) return true;
        return false;
    };
    for (const RefPtr<Texture>& t : layerPool_)
        if (t->getPixelsWide() == width && t->getPixelsHigh() == height && !inUse(t.get())) return t.get();
    // Sizes change as stencils move and grow; a few recent ones are enough to keep.
    constexpr size_t kPoolSize = 8;
    for (size_t i = 0; layerPool_.size() >= kPoolSize && i < layerPool_.size();) {
        if (inUse(layerPool_[i].get())) {
            ++i;
        } else {
            layerPool_.erase(layerPool_.begin() + static_cast<long>(i));
        }
    }
    layerPool_.emplace_back(Texture::createRenderTarget(width, height, "clip-layer"));
    return layerPool_.back().get();
}

bool SdlRenderer::beginMaskedContent() {
    if (clipEmpty_) return false;
    const Rect proj = activeProjection();
    const Size px = targetPixels();
    if (proj.size.isEmpty() || px.isEmpty()) return false;
    const int w = static_cast<int>(px.width), h = static_cast<int>(px.height);
    SDL_Rect region{0, 0, w, h};
    if (isClipping()) {
        const SDL_Rect all{0, 0, w, h};
        if (!SDL_IntersectRect(&clipPixels_, &all, &region)) return false;
    }
    if (region.w <= 0 || region.h <= 0) return false;
    const float sx = px.width / proj.size.width, sy = px.height / proj.size.height;
    MaskLayer m;
    m.pixels = region;
    // The inverse of drawQuad's mapping. At scale 0.5 on a 568 pixel high target, region (10, 20)
    // of 100x50 starts at world x = 20 and y = (568 - 70) / 0.5 = 996, and measures 200x100. With
    // this as its projection, the layer shows exactly what the region would.
    m.world = Rect(proj.origin.x + region.x / sx, proj.origin.y + (px.height - (region.y + region.h)) / sy,
                   region.w / sx, region.h / sy);
    m.content = layerTexture(region.w, region.h);
    // Checked before any stack changes, so that after a false return drawing goes on unaffected.
    if (!deviceTexture(m.content.get())) return false;
    masks_.push_back(m);
    pushLayer(masks_.back().content.get(), m.world);
    return true;
}

void SdlRenderer::beginMaskShape() {
    if (masks_.empty() || masks_.back().drawingMask) {
        log("SdlRenderer", "beginMaskShape without an open masked layer");
        return;
    }
    MaskLayer& m = masks_.back();
    // The content layer is already listed in masks_, so the pool hands out a different texture
    // here.
    m.mask = layerTexture(m.pixels.w, m.pixels.h);
    m.drawingMask = true;
    pushLayer(m.mask.get(), m.world);
}

void SdlRenderer::endMaskedContent(float alphaThreshold, bool inverted) {
    if (masks_.empty()) {
        log("SdlRenderer", "endMaskedContent without an open masked layer");
        return;
    }
    // readPixels reads the bound target, which fixes the order: mask, pop, content, pop. Both pops
    // and the masks_ entry are dealt with before the early return, so the stacks stay balanced
    // when reading fails.
    SDL_Surface* mask = nullptr;
    if (masks_.back().drawingMask) {
        mask = readPixels();
        popRenderTarget();
    }
    SDL_Surface* content = readPixels();
    popRenderTarget();
    const SDL_Rect where = masks_.back().pixels;
    masks_.pop_back();
    if (!content) {
        if (mask) SDL_FreeSurface(mask);
        return;
    }
    // Pixels of the mask above the threshold let the content through; a threshold of 1 would
    // let nothing through, so it means any ink at all.
    const int limit = alphaThreshold >= 1.f ? 0 : static_cast<int>(std::floor(std::max(0.f, alphaThreshold) * 255.f));
    for (int y = 0; y < content->h; ++y) {
        uint8_t* row = static_cast<uint8_t*>(content->pixels) + y * content->pitch;
        const uint8_t* maskRow = mask ? static_cast<const uint8_t*>(mask->pixels) + y * mask->pitch : nullptr;
        for (int x = 0; x < content->w; ++x) {
            uint8_t* p = row + x * 4;
            const bool inside = maskRow && maskRow[x * 4 + 3] > limit;
            // Clears what is outside the shape, or inside it when inverted. With no mask surface
            // every pixel counts as outside. Testing for zero alpha here also protects the
            // division below.
            if (inside == inverted || p[3] == 0) {
                p[0] = p[1] = p[2] = p[3] = 0;
                continue;
            }
            // Blending onto the clear layer multiplied the colour by its alpha once already.
            if (p[3] < 255)
                for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(std::min(255, p[k] * 255 / p[3]));
        }
    }
    if (SDL_Texture* layer = SDL_CreateTextureFromSurface(renderer_, content)) {
        SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer_, layer, nullptr, &where);
        SDL_DestroyTexture(layer);
    }
    SDL_FreeSurface(content);
    if (mask) SDL_FreeSurface(mask);
}

// Reads whichever target is bound, not necessarily the screen; erasing and masking depend on that.
// applyClip then restores the clip, on the failure path too.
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

// Saves the bound target at once, unlike requestCapture, which waits for the end of the frame.
bool SdlRenderer::savePng(const std::string& path) {
    SDL_Surface* s = readPixels();
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) log("SdlRenderer", "cannot write %s: %s", path.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
