#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// Frames by global name, loaded from sprite sheets: XML property lists (formats 0 to 3) with
// each frame's rectangle, offset, source size and rotation, beside their image. A sheet whose
// file is missing counts as loaded and its frames come as placeholders; a sheet whose image is
// missing gets a placeholder per frame at the frame's own size. A frame still in use (by a
// sprite or an animation) survives the unload of its sheet. Main thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Loads the sheet `plist` (once); the image comes from the sheet's metadata, else the sheet
    // name with ".png".
    void addSpriteFramesWithFile(const std::string& plist);
    // As above with an explicit image file.
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    // Loads a sheet from property-list text (tests, downloaded sheets) under the name `plist`.
    void addSpriteFramesWithContent(const std::string& plist, const std::string& content,
                                    const std::string& textureFile);
    // Whether `plist` was loaded (and not unloaded since).
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    // Forgets the sheet's frames; sprites using them keep theirs.
    void removeSpriteFramesFromFile(const std::string& plist);

    // The frame called `name`; a placeholder (logged once) when no loaded sheet has it.
    SpriteFrame* getSpriteFrameByName(const std::string& name);
    // Whether a loaded sheet (or addSpriteFrame) provides `name`.
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }
    // Registers one frame under `name` (replacing any).
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    void removeSpriteFrameByName(const std::string& name);
    // Forgets frames nothing else holds.
    size_t removeUnusedSpriteFrames();
    // Forgets every frame and sheet.
    void removeSpriteFrames();
    size_t frameCount() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    void parseSheet(const std::string& plist, const std::string& content, const std::string& textureFile);

    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, RefPtr<SpriteFrame>> placeholders_;
    std::map<std::string, std::vector<std::string>> sheetFrames_;
};

}  // namespace engine
