/*
 * Keeps the nested drawing state that the backends share: clips, render targets and the world
 * rectangle each target covers. A push or pop first updates the stacks and then calls the
 * backend's hooks, which read the new state back through currentClip, currentRenderTarget and
 * activeProjection. The three target stacks grow and shrink together, so one pop undoes either
 * kind of target push. Captures wait in a queue until endFrame.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
Renderer* g_current = nullptr;

Rect intersect(const Rect& a, const Rect& b) {
    // Rectangles that do not meet give a zero size, not a negative one: x spans 0..100 and
    // 150..200 yield x0 = 150, x1 = 100 and width 0.
    float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
    float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
    return Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
}
}  // namespace

Rect DrawRecord::bounds() const {
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& p : corners) {
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Renderer::~Renderer() {
    if (g_current == this) g_current = nullptr;
    for (Texture* t : targets_) t->release();
}

Renderer* Renderer::getCurrent() { return g_current; }
void Renderer::setCurrent(Renderer* renderer) { g_current = renderer; }

Rect Renderer::getProjection() const {
    if (projectionSet_) return projection_;
    return Rect(Vec2::zero(), getOutputSize());
}

Rect Renderer::activeProjection() const {
    if (!targetProjections_.empty()) return targetProjections_.back();
    return getProjection();
}

void Renderer::endFrame() {
    // Captures come first because SDL leaves the back buffer's contents undefined after a present.
    runCaptures();
    present();
}

void Renderer::pushClip(const Rect& worldRect) {
    clips_.push_back(clips_.empty() ? worldRect : intersect(clips_.back(), worldRect));
    applyClip();
}

void Renderer::popClip() {
    if (clips_.empty()) {
        log("Renderer", "popClip without a matching pushClip");
        return;
    }
    clips_.pop_back();
    applyClip();
}

void Renderer::pushRenderTarget(Texture* target, bool clear, const Color4B& clearColor) {
    if (!target || !target->isRenderTarget()) {
        log("Renderer", "pushRenderTarget needs a render-target texture");
        return;
    }
    target->retain();
    targets_.push_back(target);
    targetProjections_.push_back(Rect(Vec2::zero(), target->getContentSize()));
    // A target starts unclipped; the screen's clips come back with the screen.
    savedClips_.push_back(std::move(clips_));
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    clips_.clear();
    applyRenderTarget(clear, clearColor);
    applyClip();
}

void Renderer::pushLayer(Texture* layer, const Rect& worldRect) {
    if (!layer || !layer->isRenderTarget()) {
        log("Renderer", "pushLayer needs a render-target texture");
        return;
    }
    layer->retain();
    targets_.push_back(layer);
    targetProjections_.push_back(worldRect);
    // Copied, not moved as in pushRenderTarget: the layer is part of the same picture, so the
    // clips stay in force and applyClip maps them to the layer's own pixels.
    savedClips_.push_back(clips_);
    applyRenderTarget(true, Color4B(0, 0, 0, 0));
    applyClip();
}

void Renderer::popRenderTarget() {
    if (targets_.empty()) {
        log("Renderer", "popRenderTarget without a matching pushRenderTarget");
        return;
    }
    Texture* t = targets_.back();
    targets_.pop_back();
    targetProjections_.pop_back();
    clips_ = std::move(savedClips_.back());
    savedClips_.pop_back();
    applyRenderTarget(false, Color4B());
    applyClip();
    // Released last, once the backend has switched away, since this may be the final reference and
    // the texture would otherwise be destroyed while still bound.
    t->release();
}

void Renderer::requestCapture(const std::string& path, CaptureCallback done) {
    captures_.push_back({path, std::move(done)});
}

void Renderer::runCaptures() {
    if (captures_.empty()) return;
    std::vector<Capture> pending;
    // The queue is swapped out so that a callback may request another capture: it joins the next
    // frame's queue and does not disturb this loop.
    pending.swap(captures_);
    for (Capture& c : pending) {
        std::string full = c.path;
        if (full.empty() || full[0] != '/') full = FileUtils::getInstance().getWritablePath() + c.path;
        bool ok = false;
        if (SDL_Surface* shot = readPixels()) {
            ok = IMG_SavePNG(shot, full.c_str()) == 0;
            if (!ok) log("Renderer", "cannot write the screen capture %s: %s", full.c_str(), IMG_GetError());
            SDL_FreeSurface(shot);
        } else {
            log("Renderer", "this renderer has no pixels to capture");
        }
        if (c.done) c.done(ok, full);
    }
}

}  // namespace engine
