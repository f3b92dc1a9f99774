#pragma once

#include "engine/models/terrain/Landscape.h"

namespace engine {

/// A stand of trees. It gets fewer than `count` when there is no room for more.
struct Grove {
    static void Describe(Type<Grove>& type);

    Vector2 at;
    float radius = 3;
    int count = 5;
    ShapeList trees; ///< One of these lines is drawn for each; the landscape's by default.
};

/// Fills an island with what grows on it, keeping off the places that are taken.
class Planter {
public:
    Planter(const outline::Points& edge, const Brush& brush);

    void KeepOff(outline::Points figure);

    /// Lighter and darker grass, which runs on under everything else.
    void MottleGrass();

    void Plant(const Grove& grove, const ShapeList& trees);
    void Strew(const Scatter& scatter);

private:
    struct TakenPlace {
        outline::Points figure;
        Rect bounds;
    };

    bool IsFree(Vector2 point, float radius) const;
    void Take(Vector2 point, float radius);

    /// Evenly spread points in the island's bounding box, `density` to 100 square units.
    outline::Points RandomPlaces(float density) const;

    void DrawOneOf(const ShapeList& choices, Vector2 point, Vector2 scaleRange) const;

    outline::Points _edge;
    Brush _brush;
    std::vector<TakenPlace> _taken;
};

} // namespace engine
