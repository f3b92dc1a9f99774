#pragma once

#include "engine/base/Geometry.h"
#include "engine/graphics/Shore.h"

namespace engine {

/// What the water reads its shallows and foam from: a grid over all the shores which holds, in
/// world units, the distance to the nearest beach (x) and to anything at all in the water (y).
class ShoreMap {
public:
    ShoreMap() { Bake(); }

    /// Bakes the map again if the shores that are at rest are not those that it was baked from.
    void Refresh(std::span<const Ref<Shore>> shores);

    /// In the world's x and z. Beyond it is open sea.
    const Rect& Area() const { return _area; }
    Vector2Int Size() const { return _size; }
    std::span<const Vector2> Distances() const { return _distances; }

    /// Changes with every bake.
    std::uint32_t Version() const { return _version; }

private:
    struct Placed {
        Ref<Shore> shore;
        std::uint32_t version = 0;
        glm::mat3x2 toWorld; ///< Heights are left out, so that a hull may bob.

        bool operator==(const Placed&) const = default;
    };

    void Bake();

    std::vector<Placed> _seen;
    std::vector<Placed> _seenBefore;
    std::vector<Placed> _resting;
    std::vector<Placed> _baked;
    std::optional<std::int64_t> _lastFrame;

    Rect _area;
    Vector2Int _size;
    std::vector<Vector2> _distances;
    std::uint32_t _version = 0;
};

} // namespace engine
