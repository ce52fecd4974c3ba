/*
 * Turns sprite sheets into named frames and answers lookups with a placeholder when a name is
 * unknown. Both load paths end in parseSheet(), which reads the property list, finds the image,
 * and stores each usable frame in frames_ and its name in sheetFrames_. The keys of sheetFrames_
 * tell which sheets are loaded, and its name lists tell an unload what to erase. Lookups try
 * frames_ first and then placeholders_, so a real frame wins over a placeholder handed out
 * earlier.
 */
#include "engine/scene/SpriteFrameCache.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/ImageRequestLog.h"
#include "engine/render/Placeholders.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/PropertyList.h"

namespace engine {

namespace {

// Keeps the trailing slash, so a file name can be appended directly: "ui/menu.plist" gives "ui/",
// and "menu.plist" gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& plist) {
    size_t dot = plist.find_last_of('.');
    size_t slash = plist.find_last_of('/');
    // A dot before the last slash belongs to a folder, not to an extension: "v1.2/menu" becomes
    // "v1.2/menu.png", while "v1.2/menu.plist" has its extension replaced.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return plist + ".png";
    return plist.substr(0, dot) + ".png";
}

// The frame's geometry as each sheet format writes it.
struct FrameGeometry {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size sourceSize;
    std::vector<std::string> aliases;
};

bool isFiniteSize(const Size& s) { return std::isfinite(s.width) && std::isfinite(s.height); }

// Brings the key layouts of formats 0 to 3 into one FrameGeometry. Rotation is read for formats 2
// and 3 and aliases for format 3; elsewhere they keep their defaults. Returns false for an unknown
// format or an empty rectangle, and the caller then skips the frame.
bool readGeometry(const PropertyList& d, int format, FrameGeometry& g) {
    switch (format) {
        case 0:
            g.rect = Rect(d["x"].asFloat(), d["y"].asFloat(), d["width"].asFloat(), d["height"].asFloat());
            g.offset = Vec2(d["offsetX"].asFloat(), d["offsetY"].asFloat());
            g.sourceSize = Size(d["originalWidth"].asFloat(), d["originalHeight"].asFloat());
            break;
        case 1:
        case 2:
            g.rect = d["frame"].asRect();
            g.rotated = format == 2 && d["rotated"].asBool();
            g.offset = d["offset"].asPoint();
            g.sourceSize = d["sourceSize"].asSize();
            break;
        case 3:
            g.rect = Rect(d["textureRect"].asRect().origin, d["spriteSize"].asSize());
            // The size normally comes from "spriteSize"; without a usable one, the whole
            // "textureRect" is taken, size included.
            if (g.rect.size.isEmpty()) g.rect = d["textureRect"].asRect();
            g.rotated = d["textureRotated"].asBool();
            g.offset = d["spriteOffset"].asPoint();
            g.sourceSize = d["spriteSourceSize"].asSize();
            for (const PropertyList& a : d["aliases"].items()) g.aliases.push_back(a.asString());
            break;
        default:
            return false;
    }
    // Negative source sizes come from some packers; the magnitude is meant.
    g.sourceSize = Size(std::abs(g.sourceSize.width), std::abs(g.sourceSize.height));
    // Without a source size the frame counts as untrimmed. This must come before the size check
    // and the placeholder, which both use sourceSize.
    if (g.sourceSize.isEmpty()) g.sourceSize = g.rect.size;
    return !g.rect.size.isEmpty();
}

// A frame larger than any texture, or one whose numbers are not finite, is damage: its size
// would allocate a placeholder of gigabytes, and a non-finite one converts to no integer.
bool isDrawableGeometry(const FrameGeometry& g) {
    const float most = static_cast<float>(Texture::kMaxSide);
    return isFiniteSize(g.sourceSize) && isFiniteSize(g.rect.size) && std::isfinite(g.rect.origin.x) &&
           std::isfinite(g.rect.origin.y) && std::isfinite(g.offset.x) && std::isfinite(g.offset.y) &&
           g.sourceSize.width <= most && g.sourceSize.height <= most && std::abs(g.rect.size.width) <= most &&
           std::abs(g.rect.size.height) <= most;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return instance;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { addSpriteFramesWithFile(plist, ""); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    // The name alone decides: a second call for a loaded sheet does nothing, even with another
    // `textureFile`.
    if (isSpriteFramesWithFileLoaded(plist)) return;
    FileUtils& fu = FileUtils::getInstance();
    if (!fu.isFileExist(plist)) {
        logOnce("sheet:" + plist, "SpriteFrameCache", "sprite sheet %s is missing; its frames are placeholders",
                plist.c_str());
        // Indexing creates an empty name list, which marks the sheet as loaded so that later calls
        // return early. The empty list also puts the sheet among the missing ones that
        // getSpriteFrameByName() reports.
        sheetFrames_[plist];
        ImageRequestLog::getInstance().recordSheet(plist);
        return;
    }
    parseSheet(plist, fu.getStringFromFile(plist), textureFile);
}

void SpriteFrameCache::addSpriteFramesWithContent(const std::string& plist, const std::string& content,
                                                  const std::string& textureFile) {
    if (isSpriteFramesWithFileLoaded(plist)) return;
    parseSheet(plist, content, textureFile);
}

void SpriteFrameCache::parseSheet(const std::string& plist, const std::string& content, const std::string& textureFile) {
    // The entry is made before anything is parsed, so a sheet that fails below still counts as
    // loaded and must be removed before it can be tried again.
    std::vector<std::string>& names = sheetFrames_[plist];
    PropertyList root = PropertyList::parse(content);
    const PropertyList& frames = root["frames"];
    if (!frames.isDict()) {
        log("SpriteFrameCache", "sprite sheet %s has no frames; its frames are placeholders", plist.c_str());
        return;
    }
    const PropertyList& meta = root["metadata"];
    // A sheet that states no format is read as format 0; one whose format does not read as a
    // number gives -1 and is refused below.
    int format = meta.has("format") ? meta["format"].asInt(-1) : 0;
    if (format < 0 || format > 3) {
        log("SpriteFrameCache", "sprite sheet %s has unknown format %s", plist.c_str(), meta["format"].asString().c_str());
        return;
    }

    std::string image = textureFile;
    if (image.empty()) {
        std::string named = meta["textureFileName"].asString();
        if (named.empty()) named = meta["realTextureFileName"].asString();
        if (!named.empty()) {
            std::string beside = folderOf(plist) + named;
            // The image next to the sheet is preferred. The name as written is used only when that
            // file exists and the one beside the sheet does not; with neither, the path beside the
            // sheet is kept. For "ui/menu.plist" naming "menu.png", "ui/menu.png" is tried first.
            image = FileUtils::getInstance().isFileExist(beside) || !FileUtils::getInstance().isFileExist(named) ? beside
                                                                                                                  : named;
        } else {
            image = withPngExtension(plist);
        }
    }
    Texture* texture = TextureCache::getInstance().addImage(image);
    bool imageMissing = !texture || texture->isPlaceholder();
    // One placeholder for the whole sheet is of no use to single frames, so its cache entry is
    // dropped. `texture` is not used again in this case.
    if (imageMissing) TextureCache::getInstance().removeTextureForKey(image);

    for (const std::string& name : frames.keys()) {
        FrameGeometry g;
        if (!readGeometry(frames[name], format, g)) {
            log("SpriteFrameCache", "frame %s in %s has no usable rectangle; skipped", name.c_str(), plist.c_str());
            continue;
        }
        if (!isDrawableGeometry(g)) {
            log("SpriteFrameCache", "frame %s in %s: size %gx%g is not finite or beyond the largest texture (%d); skipped",
                name.c_str(), plist.c_str(), static_cast<double>(g.sourceSize.width),
                static_cast<double>(g.sourceSize.height), Texture::kMaxSide);
            continue;
        }
        SpriteFrame* frame = nullptr;
        if (imageMissing) {
            // The placeholder takes the untrimmed size and is shown whole, so sprites get the
            // content size the real frame would have given them.
            Texture* stand = Placeholders::getInstance().createTexture(name, g.sourceSize);
            frame = SpriteFrame::createWithTexture(stand);
        } else {
            frame = SpriteFrame::create(texture, g.rect, g.rotated, g.offset, g.sourceSize);
        }
        // createWithTexture() has named the frame after its texture's key; lookups and isShowing()
        // need the frame's own name.
        frame->setName(name);
        frames_[name] = frame;
        names.push_back(name);
        for (const std::string& alias : g.aliases) {
            // An alias shares the frame object, so getName() still returns the main name. It is
            // listed as well so that unloading the sheet erases it.
            frames_[alias] = frame;
            names.push_back(alias);
        }
    }
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return sheetFrames_.count(plist) != 0;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = sheetFrames_.find(plist);
    if (it == sheetFrames_.end()) return;
    // Erasing drops only the cache's reference. With the sheet's entry gone too, the sheet can be
    // loaded again.
    for (const std::string& name : it->second) frames_.erase(name);
    sheetFrames_.erase(it);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it != frames_.end()) return it->second.get();
    ImageRequestLog& requests = ImageRequestLog::getInstance();
    // Gathering the sheets walks the whole map, so it is done only while requests are being
    // logged.
    if (requests.isEnabled()) {
        std::vector<std::string> missingSheets;
        for (const auto& sheet : sheetFrames_)
            if (sheet.second.empty()) missingSheets.push_back(sheet.first);
        requests.recordFrame(name, missingSheets);
    }
    auto ph = placeholders_.find(name);
    if (ph != placeholders_.end()) return ph->second.get();
    // The sheet's size for an unknown name is not available, so createTexture() is left to choose
    // one. Keeping the frame makes repeated lookups return the same object.
    SpriteFrame* frame = SpriteFrame::createWithTexture(Placeholders::getInstance().createTexture(name));
    frame->setName(name);
    placeholders_[name] = frame;
    return frame;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // The frame is stored before the placeholder is erased, so registering the placeholder itself
    // under its own name does not release it in between.
    frames_[name] = frame;
    placeholders_.erase(name);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

size_t SpriteFrameCache::removeUnusedSpriteFrames() {
    size_t removed = 0;
    for (auto* map : {&frames_, &placeholders_})
        for (auto it = map->begin(); it != map->end();) {
            // A count of one means the map entry is the sole holder. erase() returns the next
            // iterator, which keeps the walk valid.
            if (it->second->getReferenceCount() == 1) {
                it = map->erase(it);
                ++removed;
            } else {
                ++it;
            }
        }
    return removed;
}

// The sheet list is cleared along with the frames; otherwise the sheets would still count as
// loaded and could not be read in again.
void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    placeholders_.clear();
    sheetFrames_.clear();
}

}  // namespace engine
