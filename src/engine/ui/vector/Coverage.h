#pragma once

#include "engine/ui/vector/VectorPath.h"

#include <vector>

namespace engine {

/// How much of each pixel a path covers, from 0 to 1, over the pixels that it can reach.
class Coverage {
public:
    /// The inside of a path that is given in pixels, grown by `grow` with round corners.
    static Coverage OfFill(const VectorPath& path, float grow);

    /// A line along it, with round ends.
    static Coverage OfLine(const VectorPath& path, float width);

    /// The first pixel, and the number of them.
    Vector2Int Corner() const { return _corner; }
    Vector2Int Size() const { return _size; }

    /// Counted from the corner.
    float At(int x, int y) const { return _values[Index(x, y)]; }

private:
    Coverage(const VectorPath& path, float reach);

    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * _size.x + x; }

    void Fill(const VectorPath& path);
    void AddEdge(Vector2 from, Vector2 to);
    void AddCrossing(int row, float firstX, float secondX, float height);
    void Trace(const VectorPath& path, float radius, bool closesAll);
    void AddSegment(Vector2 from, Vector2 to, float radius);

    Vector2Int _corner;
    Vector2Int _size;
    std::vector<float> _values;
};

} // namespace engine
