/*
 * Works out antialiased coverage on a grid of pixels just large enough for the path and its reach.
 * A fill first gathers signed changes from the edges and then sums them along the rows; growing
 * it, or drawing a line, raises pixels by their distance to the segments. Filling must come before
 * tracing, because the sums would take traced values for changes.
 */
#include "engine/ui/vector/Coverage.h"

namespace engine {
namespace {

template <class Visit>
void ForEachSegment(const VectorPath& path, Vector2 origin, bool closesAll, Visit visit) {
    for (const VectorPath::Contour& contour : path.Contours()) {
        const std::vector<Vector2>& points = contour.points;
        for (std::size_t index = 1; index < points.size(); ++index) {
            visit(points[index - 1] - origin, points[index] - origin);
        }
        // A contour of one point yields a segment of no length, which Trace turns into a dot.
        // Closing one that already ends at its start adds nothing to a fill.
        if (closesAll || contour.isClosed || points.size() == 1) {
            visit(points.back() - origin, points.front() - origin);
        }
    }
}

} // namespace

Coverage Coverage::OfFill(const VectorPath& path, float grow) {
    Coverage coverage(path, grow);
    coverage.Fill(path);
    if (grow > 0) {
        coverage.Trace(path, grow, true);
    }
    return coverage;
}

Coverage Coverage::OfLine(const VectorPath& path, float width) {
    Coverage coverage(path, width / 2);
    coverage.Trace(path, width / 2, false);
    return coverage;
}

Coverage::Coverage(const VectorPath& path, float reach) {
    const Rect bounds = path.GetBounds();
    // The margin leaves room for the column after an edge, which AddCrossing also writes. Bounds
    // from 2.3 to 6 with no reach give corner 1 and size 7, so an edge at 6 can still write to
    // pixel 7.
    _corner = Vector2Int(glm::floor(bounds.Min() - reach)) - 1;
    _size = Vector2Int(glm::ceil(bounds.Max() + reach)) + 2 - _corner;
    _values.resize(static_cast<std::size_t>(_size.x) * _size.y);
}

/// Each edge notes in the pixels that it crosses how the covered area changes there; a running sum
/// along each row then gives the area itself.
void Coverage::Fill(const VectorPath& path) {
    ForEachSegment(path, _corner, true, [this](Vector2 from, Vector2 to) { AddEdge(from, to); });

    for (int y = 0; y < _size.y; ++y) {
        float sum = 0;
        for (int x = 0; x < _size.x; ++x) {
            float& value = _values[Index(x, y)];
            sum += value;
            // The absolute value makes the direction of a contour irrelevant, and the limit keeps
            // overlaps at 1. A contour that runs the opposite way inside another cancels its sum
            // and leaves a hole.
            value = std::min(std::abs(sum), 1.0f);
        }
    }
}

void Coverage::AddEdge(Vector2 from, Vector2 to) {
    // A level edge changes no row's sum, and would divide by zero in `xAt`.
    if (from.y == to.y) {
        return;
    }
    const float winding = to.y > from.y ? 1 : -1;
    const float low = std::min(from.y, to.y);
    const float high = std::max(from.y, to.y);
    const auto xAt = [&](float y) { return Lerp(from.x, to.x, (y - from.y) / (to.y - from.y)); };

    // Splits the edge by rows: from y 0.5 to 2.25, rows 0, 1 and 2 get heights of 0.5, 1 and 0.25.
    for (int row = FloorToInt(low); static_cast<float>(row) < high; ++row) {
        const float bottom = std::max(low, static_cast<float>(row));
        const float top = std::min(high, static_cast<float>(row + 1));
        AddCrossing(row, xAt(bottom), xAt(top), winding * (top - bottom));
    }
}

void Coverage::AddCrossing(int row, float firstX, float secondX, float height) {
    const float left = std::min(firstX, secondX);
    const float right = std::max(firstX, secondX);
    const int firstColumn = FloorToInt(left);
    const int lastColumn = FloorToInt(right);

    for (int column = firstColumn; column <= lastColumn; ++column) {
        const auto columnX = static_cast<float>(column);
        const float start = std::max(left, columnX);
        const float end = std::min(right, columnX + 1);
        // The share of the crossing that lies in this column; the single-column case also avoids 0
        // / 0 for an upright edge.
        const float share = firstColumn == lastColumn ? 1 : (end - start) / (right - left);
        const float middle = (start + end) / 2 - columnX;

        // An upright edge at x 3.25, one pixel high, adds 0.75 to column 3 and 0.25 to column 4,
        // so the running sum reads 0.75 and then stays at 1.
        _values[Index(column, row)] += height * share * (1 - middle);
        _values[Index(column + 1, row)] += height * share * middle;
    }
}

void Coverage::Trace(const VectorPath& path, float radius, bool closesAll) {
    ForEachSegment(path, _corner, closesAll,
                   [&](Vector2 from, Vector2 to) { AddSegment(from, to, radius); });
}

void Coverage::AddSegment(Vector2 from, Vector2 to, float radius) {
    const Vector2Int first = glm::max(Vector2Int(glm::min(from, to) - radius - 1.0f), 0);
    const Vector2Int last = glm::min(Vector2Int(glm::max(from, to) + radius + 1.0f), _size - 1);
    const Vector2 along = to - from;
    // The lower limit keeps a segment of no length from dividing by zero.
    const float squaredLength = std::max(glm::dot(along, along), 1e-12f);

    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vector2 offset = Vector2(x, y) + 0.5f - from;
            const Vector2 nearest = along * Clamp01(glm::dot(offset, along) / squaredLength);
            // The edge is one pixel soft: with radius 2, a pixel centre at distance 1.5 gets 1, at
            // 2 gets 0.5 and at 2.5 gets 0.
            const float covered = Clamp01(radius + 0.5f - glm::distance(offset, nearest));

            float& value = _values[Index(x, y)];
            // Taking the larger value, not the sum, keeps joints between segments from growing too
            // dark.
            value = std::max(value, covered);
        }
    }
}

} // namespace engine
