#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// A sequence of frames shown one after another, each for `delayPerUnit` seconds, played
// `loops` times. Holds its frames, so they outlive an unloaded sheet.
class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops = 1);
    // Frames by name from the frame cache (placeholders for unknown names).
    static Animation* createWithFrameNames(const std::vector<std::string>& names, float delayPerUnit,
                                           unsigned int loops = 1);
    // Frames from whole image files (placeholders for missing files).
    static Animation* createWithFiles(const std::vector<std::string>& files, float delayPerUnit,
                                      unsigned int loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    void addSpriteFrameWithName(const std::string& name);
    void addSpriteFrameWithFile(const std::string& file);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }

    void setDelayPerUnit(float delay) { delayPerUnit_ = delay < 0.f ? 0.f : delay; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setLoops(unsigned int loops) { loops_ = loops; }
    unsigned int getLoops() const { return loops_; }
    // Whether the sprite gets its previous frame back when the animation stops.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    // Frames x delay x loops, in seconds.
    float getDuration() const;
    Animation* clone() const;

private:
    Animation() = default;
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0.1f;
    unsigned int loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
