/*
 * Maps file names and keys to shared textures. A request looks in the map first, then decodes, and
 * falls back to a placeholder, which is stored under the same key as real art would be. A repeated
 * request therefore gets that placeholder until the entry is removed or replaced, even if the file
 * has appeared since.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/ImageRequestLog.h"
#include "engine/render/Placeholders.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    static TextureCache instance;
    return instance;
}

Texture* TextureCache::decode(const uint8_t* data, size_t size, const std::string& key) {
    if (!data || size == 0) return nullptr;
    // The stream reads the caller's bytes in place, and the 1 passed to IMG_Load_RW closes it on
    // success and failure alike. The surface holds its own pixels, so the bytes may go once this
    // returns.
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) return nullptr;
    return Texture::createWithSurface(s, key);
}

Texture* TextureCache::addImage(const std::string& file) {
    if (Texture* t = getTextureForKey(file)) return t;
    FileUtils& fu = FileUtils::getInstance();
    Texture* t = nullptr;
    if (!file.empty() && fu.isFileExist(file)) {
        std::vector<uint8_t> bytes = fu.getDataFromFile(file);
        t = decode(bytes.data(), bytes.size(), file);
        if (!t) logOnce("undecodable:" + file, "TextureCache", "%s is not a readable image", file.c_str());
    }
    if (!t) {
        // Reached for an empty name, an absent file and undecodable bytes alike.
        ImageRequestLog::getInstance().recordFile(file);
        t = Placeholders::getInstance().createTexture(file);
    }
    if (t) textures_[file] = t;
    return t;
}

Texture* TextureCache::addImageFromMemory(const std::string& key, const uint8_t* data, size_t size) {
    if (Texture* t = getTextureForKey(key)) return t;
    Texture* t = decode(data, size, key);
    if (!t) {
        logOnce("undecodable:" + key, "TextureCache", "bytes for %s are not a readable image", key.c_str());
        t = Placeholders::getInstance().createTexture(key);
    }
    if (t) textures_[key] = t;
    return t;
}

void TextureCache::addTexture(const std::string& key, Texture* texture) {
    if (texture) textures_[key] = texture;
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }

size_t TextureCache::removeUnusedTextures() {
    size_t removed = 0;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the map's own reference. erase returns the next entry, which keeps the
        // iterator valid.
        if (it->second->getReferenceCount() == 1) {
            it = textures_.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace engine
