#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A renderer without pixels: it records every quad with its clip and target, for tests and
// headless runs. Recording can be switched off for runs that only need the scene to tick.
class NullRenderer : public Renderer {
public:
    // An output of `outputSize` pixels (the design canvas by default).
    explicit NullRenderer(const Size& outputSize = Size(640, 1136));

    Size getOutputSize() const override { return outputSize_; }
    void beginFrame(const Color4B& clearColor) override;
    void drawQuad(const QuadCommand& quad) override;
    // Null: there are no pixels; captures report failure.
    SDL_Surface* readPixels() override { return nullptr; }

    // The quads drawn since the last beginFrame (or clear), in draw order.
    const std::vector<DrawRecord>& records() const { return records_; }
    void clearRecords() { records_.clear(); }
    // Records whose name or texture key equals `name`.
    std::vector<DrawRecord> recordsNamed(const std::string& name) const;
    // Whether quads are kept (on by default).
    void setRecording(bool recording) { recording_ = recording; }
    // Number of frames begun.
    int frameCount() const { return frames_; }

protected:
    void applyClip() override {}
    void applyRenderTarget(bool, const Color4B&) override {}
    void present() override {}

private:
    Size outputSize_;
    std::vector<DrawRecord> records_;
    bool recording_ = true;
    int frames_ = 0;
};

}  // namespace engine
