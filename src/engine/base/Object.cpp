/*
 * Gives each object a slot index and that slot's current generation, then raises the generation on
 * retirement, so that ids held elsewhere stop matching.
 */
#include "engine/base/Object.h"

#include "engine/base/TypeName.h"

#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t firstGeneration = 1;

struct Slots {
    std::vector<std::uint32_t> generations{firstGeneration};
    std::vector<std::uint32_t> unused;
};

Slots& AllSlots() {
    // Never freed: static objects may be destroyed in any order.
    static Slots& slots = *new Slots;
    return slots;
}

} // namespace

// Until the first object exists, a default id compares its 0 with this 1 and reads as empty.
constinit const std::uint32_t* ObjectId::generations = &firstGeneration;

Object::Object() {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        _id.index = static_cast<std::uint32_t>(slots.generations.size());
        slots.generations.push_back(firstGeneration);
        // Growing may have moved the array that ids read through this pointer.
        ObjectId::generations = slots.generations.data();
    } else {
        _id.index = slots.unused.back();
        slots.unused.pop_back();
    }
    _id.generation = slots.generations[_id.index];
}

Object::~Object() {
    Retire();
}

std::string Object::Label() const {
    return TypeName(typeid(*this));
}

void Object::Retire() {
    if (!IsAlive()) {
        return;
    }
    Slots& slots = AllSlots();
    // From here `IsAlive` is false, so a second call returns early and the index is listed once.
    ++slots.generations[_id.index];
    slots.unused.push_back(_id.index);
}

} // namespace engine
