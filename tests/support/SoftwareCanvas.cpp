/*
 * Lends the director a renderer that this object owns. The destructor detaches it before the
 * member is destroyed, so the director keeps no dangling pointer; without a renderer the director
 * is left untouched.
 */
#include "support/SoftwareCanvas.h"

#include "engine/app/Director.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace testsupport {

SoftwareCanvas::SoftwareCanvas() : renderer_(engine::SdlRenderer::createSoftware(640, 1136)) {
    if (renderer_) engine::Director::getInstance()->setRenderer(renderer_.get());
}

SoftwareCanvas::~SoftwareCanvas() {
    if (renderer_) engine::Director::getInstance()->setRenderer(nullptr);
}

bool SoftwareCanvas::shoot(const std::string& path) {
    if (!renderer_) return false;
    engine::Director::getInstance()->drawScene();
    return renderer_->savePng(path);
}

}  // namespace testsupport
