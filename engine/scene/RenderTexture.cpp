/*
 * Redirects drawing into an off-screen texture and shows that texture through an inner sprite. A
 * non-null active_ marks an open drawing session: start() sets it and pushes the target,
 * drawNode() draws through it, and end() pops the target and resets it. If no renderer is current,
 * active_ stays null and the later calls do nothing.
 */
#include "engine/scene/RenderTexture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Clamps to 0..1 and rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
uint8_t toByte(float v) { return static_cast<uint8_t>(v <= 0.f ? 0 : v >= 1.f ? 255 : v * 255.f + 0.5f); }
}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    static std::atomic<int> serial{0};
    auto* rt = new RenderTexture();
    rt->init();
    // The serial gives each target its own name, starting with "rendertexture:1".
    rt->texture_ = Texture::createRenderTarget(width, height, "rendertexture:" + std::to_string(++serial));
    rt->sprite_ = Sprite::createWithTexture(rt->texture_.get());
    rt->setContentSize(rt->texture_->getContentSize());
    rt->autorelease();
    return rt;
}

void RenderTexture::start(bool clear, const Color4B& color) {
    if (active_) {
        log("RenderTexture", "begin while already drawing into the target");
        return;
    }
    active_ = Renderer::getCurrent();
    if (!active_) {
        logOnce("rt-norenderer", "RenderTexture", "no renderer is set; render texture stays empty");
        return;
    }
    active_->pushRenderTarget(texture_.get(), clear, color);
}

void RenderTexture::begin() { start(false, Color4B()); }

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    start(true, Color4B(toByte(r), toByte(g), toByte(b), toByte(a)));
}

void RenderTexture::drawNode(Node* node) {
    if (!active_ || !node) return;
    Node* parent = node->getParent();
    // visit() expects the parent's world transform and applies the node's own itself; a node
    // without a parent is placed from the origin.
    node->visit(active_, parent ? parent->getNodeToWorldTransform() : AffineTransform::identity());
}

void RenderTexture::end() {
    if (!active_) return;
    active_->popRenderTarget();
    active_ = nullptr;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

bool RenderTexture::saveToFile(const std::string& path) {
    Renderer* r = Renderer::getCurrent();
    if (!r) return false;
    // The target has to be current while its pixels are read; passing false for clear keeps its
    // contents.
    r->pushRenderTarget(texture_.get(), false, Color4B());
    SDL_Surface* s = r->readPixels();
    r->popRenderTarget();
    if (!s) return false;
    std::string full = !path.empty() && path[0] == '/' ? path : FileUtils::getInstance().getWritablePath() + path;
    bool ok = IMG_SavePNG(s, full.c_str()) == 0;
    if (!ok) log("RenderTexture", "cannot write %s: %s", full.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

void RenderTexture::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!renderer || !sprite_) return;
    // Never sample the target while drawing into it.
    if (renderer->currentRenderTarget() == texture_.get()) return;
    // The sprite is not a child of this node, so nothing cascades to it; colour and opacity are
    // copied at each draw, replacing values set on the sprite directly.
    sprite_->setColor(getDisplayedColor());
    sprite_->setOpacity(getDisplayedOpacity());
    // A zero anchor puts the sprite's bottom-left corner, not its centre, at its position in this
    // node.
    sprite_->setAnchorPoint(Vec2());
    sprite_->visit(renderer, nodeToWorld);
}

}  // namespace engine
