#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Names one object for good: a slot, and which of that slot's successive tenants is meant.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generations[index] == generation; }
    bool operator==(const ObjectId&) const = default;

    /// The current generation of every slot. Slot 0 never matches, so a default id is empty.
    static const std::uint32_t* generations;
};

/// Anything that a `Ref` can point to, and that can own a listener, a tween or a callback.
/// Objects are made, used and destroyed on the main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return _id; }

    /// False once the object was destroyed, while its memory waits for the end of the frame.
    bool IsAlive() const { return _id.IsAlive(); }

    /// How the log names this object.
    virtual std::string Label() const;

protected:
    /// Empties every reference to this object, ahead of its destructor. Safe twice.
    void Retire();

private:
    ObjectId _id;
};

} // namespace engine
