// A sprite sheet's property list: parsed and its frames made over a small real image.
#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSetup.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/PropertyList.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {
// Path of the sheet image, set once at start-up and read by every run.
std::string image;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsetup::init();
    image = fuzzsetup::folder() + "/sheet.png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(s, image.c_str());
    SDL_FreeSurface(s);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Parsed on its own first, then again by the cache, which goes on to build frames from it.
    engine::PropertyList::parse(text);
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    cache.addSpriteFramesWithContent("fuzz.plist", text, image);
    // Removed under the name it was added with, so frames don't carry over into the next input.
    cache.removeSpriteFramesFromFile("fuzz.plist");
    // No main loop runs here to empty the pool.
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
