/*
 * Builds autoreleased frame sequences from frame pointers, cached names or image files; the
 * sources all end in addSpriteFrame, so its one null check covers them.
 */
#include "engine/scene/Animation.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

Animation* Animation::create() {
    auto* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    Animation* a = create();
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->setDelayPerUnit(delayPerUnit);
    a->setLoops(loops);
    return a;
}

Animation* Animation::createWithFrameNames(const std::vector<std::string>& names, float delayPerUnit,
                                           unsigned int loops) {
    // Starting from an empty list reuses the setters, which raise a negative delay to 0.
    Animation* a = createWithSpriteFrames({}, delayPerUnit, loops);
    for (const std::string& n : names) a->addSpriteFrameWithName(n);
    return a;
}

Animation* Animation::createWithFiles(const std::vector<std::string>& files, float delayPerUnit, unsigned int loops) {
    Animation* a = createWithSpriteFrames({}, delayPerUnit, loops);
    for (const std::string& f : files) a->addSpriteFrameWithFile(f);
    return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // A null frame is dropped, so the sequence, and with it the duration, can come out shorter
    // than the list passed in.
    if (frame) frames_.emplace_back(frame);
}

void Animation::addSpriteFrameWithName(const std::string& name) {
    addSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

void Animation::addSpriteFrameWithFile(const std::string& file) {
    addSpriteFrame(SpriteFrame::createWithTexture(TextureCache::getInstance().addImage(file)));
}

float Animation::getDuration() const {
    // Eight frames at 0.1 s played twice last 8 x 0.1 x 2 = 1.6 s; zero loops or no frames give 0.
    return static_cast<float>(frames_.size()) * delayPerUnit_ * static_cast<float>(loops_);
}

Animation* Animation::clone() const {
    Animation* a = create();
    // Copies references: both animations share the frame objects, but later additions to one list
    // don't reach the other.
    a->frames_ = frames_;
    a->delayPerUnit_ = delayPerUnit_;
    a->loops_ = loops_;
    a->restoreOriginalFrame_ = restoreOriginalFrame_;
    return a;
}

}  // namespace engine
