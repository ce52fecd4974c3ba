#include "engine/render/ScreenCapture.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"

namespace engine {

void ScreenCapture::captureScreen(Callback done, const std::string& filename) {
    Renderer* r = Renderer::getCurrent();
    if (!r) {
        log("ScreenCapture", "no renderer; the screen cannot be captured");
        std::string full = !filename.empty() && filename[0] == '/' ? filename
                                                                   : FileUtils::getInstance().getWritablePath() + filename;
        // Reported later, as a real capture would be, so callers see one order of events.
        MainThreadQueue::getInstance().post([done, full] {
            if (done) done(false, full);
        });
        return;
    }
    r->requestCapture(filename, std::move(done));
}

}  // namespace engine
