#pragma once

#include "engine/base/Math.h"

#include <span>
#include <vector>

namespace engine {

/// For each cell of a grid, the distance in cells to the nearest one that an outline covers.
class DistanceField {
public:
    explicit DistanceField(Vector2Int size);

    /// Covers the cells whose middles lie inside the outline, and those that hold its corners, so
    /// that even the thinnest post counts.
    void Fill(std::span<const Vector2> outline);

    /// Row by row, smoothed over three by three cells. Far off everywhere if nothing is covered.
    std::vector<float> Measure() const;

private:
    void Cover(int row, float from, float to);

    Vector2Int _size;
    std::vector<float> _cells; ///< 0 where covered.
};

} // namespace engine
