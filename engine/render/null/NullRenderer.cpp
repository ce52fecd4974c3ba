/*
 * Stands in for a drawing device by turning quads into DrawRecords, which carry the clip and
 * target in force at the time of the draw.
 */
#include "engine/render/null/NullRenderer.h"

#include "engine/render/Texture.h"

namespace engine {

NullRenderer::NullRenderer(const Size& outputSize) : outputSize_(outputSize) {}

void NullRenderer::beginFrame(const Color4B&) {
    ++frames_;
    records_.clear();
}

void NullRenderer::drawQuad(const QuadCommand& quad) {
    if (!recording_) return;
    DrawRecord r;
    // Keys are stored instead of texture pointers, so a record stays readable after its texture is
    // gone. An empty target means the screen.
    r.texture = quad.texture ? quad.texture->getKey() : std::string();
    r.name = quad.name.empty() ? r.texture : quad.name;
    r.corners = quad.corners;
    r.color = quad.color;
    r.blend = quad.blend;
    r.clipped = isClipping();
    r.clip = currentClip();
    if (Texture* t = currentRenderTarget()) r.target = t->getKey();
    records_.push_back(std::move(r));
}

std::vector<DrawRecord> NullRenderer::recordsNamed(const std::string& name) const {
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : records_)
        if (r.name == name || r.texture == name) out.push_back(r);
    return out;
}

}  // namespace engine
