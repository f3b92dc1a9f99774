#pragma once

#include "engine/models/shapes/ShapeList.h"
#include "engine/scene/Asset.h"

namespace engine {

/// Small things of one sort that are strewn over an island wherever there is room.
struct Scatter {
    static void Describe(Type<Scatter>& type);

    ShapeList choices; ///< One of these lines is drawn at each place.
    float density = 0; ///< Attempts for every 100 square units.
    float room = 0.3f; ///< The radius that has to be free.

    /// The least and the most distance from the island's edge.
    Vector2 inland{0.6f, 1000};
};

/// A stage's season and light, from content/landscapes: the colours of its ground, and what grows.
class Landscape final : public Asset {
public:
    static void Describe(Type<Landscape>& type);

    Table<Color> colors; ///< These take the place of the palette's.
    ShapeList trees;     ///< The choices of a grove that names none.
    std::vector<Scatter> scatter;
};

} // namespace engine
