#pragma once

#include "framework/Prelude.h"

#include <stdexcept>
#include <vector>

namespace Nerith::Core {

/// A box of cells, which start with their default value. An index outside it throws.
template <class T>
class Array3D {
public:
    Array3D() = default;
    Array3D(int xMax, int yMax, int zMax)
        : _size(glm::max(Vector3Int(xMax, yMax, zMax), 0)),
          _cells(static_cast<std::size_t>(_size.x) * _size.y * _size.z) {}

    Vector3Int Size() const { return _size; }

    bool Contains(Vector3Int at) const {
        return glm::all(glm::greaterThanEqual(at, Vector3Int(0))) &&
               glm::all(glm::lessThan(at, _size));
    }

    T& operator[](Vector3Int at) { return _cells[IndexOf(at)]; }
    const T& operator[](Vector3Int at) const { return _cells[IndexOf(at)]; }

    /// Every cell, with z changing fastest and x slowest.
    auto begin() { return _cells.begin(); }
    auto end() { return _cells.end(); }
    auto begin() const { return _cells.begin(); }
    auto end() const { return _cells.end(); }

private:
    std::size_t IndexOf(Vector3Int at) const {
        if (!Contains(at)) {
            throw std::out_of_range("no such cell");
        }
        return (static_cast<std::size_t>(at.x) * _size.y + at.y) * _size.z + at.z;
    }

    Vector3Int _size{0};
    std::vector<T> _cells;
};

/// The same in rows and columns.
template <class T>
struct Array2D {
    Array2D() = default;
    Array2D(int rows, int cols) : cells(rows, cols, 1) {}

    Vector2Int Size() const { return Vector2Int(cells.Size()); }

    T& operator[](Vector2Int at) { return cells[{at, 0}]; }
    const T& operator[](Vector2Int at) const { return cells[{at, 0}]; }

    Array3D<T> cells;
};

namespace Utilities {

/// The cells that lie within both the old and the new size keep their places.
template <class T>
void ResizeThreeDimArrayWithElements(Array3D<T>& array, int xMax, int yMax, int zMax) {
    Array3D<T> resized(xMax, yMax, zMax);
    const Vector3Int kept = glm::min(array.Size(), resized.Size());
    for (int x = 0; x < kept.x; ++x) {
        for (int y = 0; y < kept.y; ++y) {
            for (int z = 0; z < kept.z; ++z) {
                resized[{x, y, z}] = std::move(array[{x, y, z}]);
            }
        }
    }
    array = std::move(resized);
}

template <class T>
void ResizeTwoDimArrayWithElements(Array2D<T>& array, int rows, int cols) {
    ResizeThreeDimArrayWithElements(array.cells, rows, cols, 1);
}

} // namespace Utilities

} // namespace Nerith::Core
