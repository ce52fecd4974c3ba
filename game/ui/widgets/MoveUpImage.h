#pragma once
#include <string>

#include "engine/scene/Node.h"

// A one-shot picture that, after a delay, shows, rises and fades, then removes itself; the
// empty widget stays in its parent until the parent goes (the farm's harvest counts).
class MoveUpImage : public engine::Node {
public:
    // `image` is a sheet frame when `fromSheet`, else a file; it rises by `dy` points over
    // 0.8 s after `delay` seconds, and is gone 0.6 s after the delay.
    static MoveUpImage* create(const std::string& image, int dy, float delay, bool fromSheet);
    ~MoveUpImage() override;
    void setup(const std::string& image, int dy, float delay, bool fromSheet);

protected:
    MoveUpImage() = default;
};
