#pragma once
#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// The objects whose release is deferred to the end of the current frame. Main thread only.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    // Takes over one reference of `object`, released at the next clear().
    void addObject(Ref* object);
    // Releases every object added before this call. Objects autoreleased while clearing wait
    // for the next clear.
    void clear();
    // True when `object` waits in the pool (for tests).
    bool contains(const Ref* object) const;
    // Number of waiting references.
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace engine
