/*
 * Holds the screen's size and density for all code to read, as last set by the host.
 */
#include "engine/graphics/Screen.h"

#include "engine/base/Resettable.h"

namespace engine {
namespace {

Resettable<Vector2Int> screenSize{Screen::defaultSize};
Resettable<float> screenDensity{1};

} // namespace

Vector2Int Screen::Size() {
    return *screenSize;
}

float Screen::Aspect() {
    return static_cast<float>(Width()) / static_cast<float>(Height());
}

float Screen::Density() {
    return *screenDensity;
}

void Screen::Set(Vector2Int size, float density) {
    // Held to at least 1 each way, so that Aspect never divides by zero.
    screenSize = glm::max(size, 1);
    screenDensity = density;
}

} // namespace engine
