#pragma once

namespace engine {

// Intrusive reference count. An object starts with one reference owned by its creator; a
// `create(...)` factory hands that reference to the autorelease pool, so the object lives until
// the end of the frame unless a parent, an action or a RefPtr retains it.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Adds one reference.
    void retain();
    // Drops one reference; the object is deleted when none is left.
    void release();
    // Gives one reference to the current autorelease pool, released when the frame ends.
    Ref* autorelease();
    // The number of references held.
    unsigned int getReferenceCount() const { return refCount_; }

protected:
    Ref() = default;

private:
    unsigned int refCount_ = 1;
};

// A new T (default-constructed) whose first reference is already in the autorelease pool: the
// body of most create() factories.
template <typename T>
T* newAutoreleased() {
    T* object = new T();
    object->autorelease();
    return object;
}

}  // namespace engine
