#pragma once
#include <functional>
#include <string>

namespace engine {

// A capture of the whole screen to a PNG file, taken once the current frame is drawn.
class ScreenCapture {
public:
    using Callback = std::function<void(bool succeeded, const std::string& path)>;

    // Writes the screen to `filename` (relative: below the writable folder) after this frame;
    // `done` is called on the main thread with the outcome and the full path. Without a
    // renderer, or with one that has no pixels, `done` reports failure.
    static void captureScreen(Callback done, const std::string& filename);
};

}  // namespace engine
