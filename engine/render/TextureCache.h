#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

// The images in memory, by file name or key. Decodes PNG and JPEG (SDL2_image) from files
// through the search paths or from bytes. Art that cannot be found or decoded gives a
// placeholder, never null. Main thread only.
class TextureCache {
public:
    static TextureCache& getInstance();

    // The texture of image file `file` (loaded once, then shared); a placeholder when the
    // file is missing or broken.
    Texture* addImage(const std::string& file);
    // Decodes an image held in memory under `key` (a second call with the same key answers
    // the cached texture); a placeholder when the bytes are not an image.
    Texture* addImageFromMemory(const std::string& key, const uint8_t* data, size_t size);
    // Caches `texture` under `key` (replacing what was there).
    void addTexture(const std::string& key, Texture* texture);
    // The cached texture for `key`, or null.
    Texture* getTextureForKey(const std::string& key) const;
    // Drops the cache's hold on one texture (users keep theirs).
    void removeTextureForKey(const std::string& key);
    // Drops every texture nobody else holds (frames and live sprites keep theirs); answers how
    // many went.
    size_t removeUnusedTextures();
    void removeAllTextures();
    size_t count() const { return textures_.size(); }

    // Decodes image bytes; null when they are not an image.
    static Texture* decode(const uint8_t* data, size_t size, const std::string& key);

private:
    TextureCache() = default;
    std::map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
