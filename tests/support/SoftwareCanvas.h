#pragma once
#include <memory>
#include <string>

namespace engine {
class SdlRenderer;
}

namespace testsupport {

// The director drawing into a software canvas of the design size (640 x 1136) for as long as
// this lives, for tests that write pictures to look at. The director loses the canvas again
// however the test ends, also by a failed assertion.
class SoftwareCanvas {
public:
    SoftwareCanvas();
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    // Whether the canvas could be made (the director draws into it).
    bool ready() const { return renderer_ != nullptr; }
    // Draws the running scene and writes the picture to `path` as a PNG.
    bool shoot(const std::string& path);

private:
    std::unique_ptr<engine::SdlRenderer> renderer_;
};

}  // namespace testsupport
