#include "engine/graphics/frame/DistanceField.h"

namespace engine {
namespace {

constexpr float farOff = 4000;

/// Turns a grid of 0 and `farOff` into the distances up or down each column.
void MeasureColumns(std::span<float> cells, std::size_t width) {
    for (std::size_t cell = width; cell < cells.size(); ++cell) {
        cells[cell] = std::min(cells[cell], cells[cell - width] + 1);
    }
    for (std::size_t cell = cells.size(); cell-- > width;) {
        cells[cell - width] = std::min(cells[cell - width], cells[cell] + 1);
    }
}

/// Turns a row's column distances into true ones. Each column is a parabola of squared distances
/// along the row, and the answer is the lowest of them at each cell.
void MeasureRow(std::span<float> row) {
    struct Parabola {
        double x = 0;
        double height = 0;
        double lowestFrom = -infinity;
    };

    std::vector<Parabola> lowest;
    lowest.reserve(row.size());
    for (std::size_t column = 0; column < row.size(); ++column) {
        Parabola next{static_cast<double>(column), row[column] * row[column]};
        while (!lowest.empty()) {
            const Parabola& last = lowest.back();
            next.lowestFrom =
                (next.height - last.height) / (2 * (next.x - last.x)) + (next.x + last.x) / 2;
            if (next.lowestFrom > last.lowestFrom) {
                break;
            }
            lowest.pop_back();
        }
        lowest.push_back(next);
    }

    for (std::size_t column = row.size(); column-- > 0;) {
        const auto x = static_cast<double>(column);
        while (lowest.back().lowestFrom > x) {
            lowest.pop_back();
        }
        const double across = x - lowest.back().x;
        row[column] = static_cast<float>(std::sqrt(across * across + lowest.back().height));
    }
}

/// Averages each cell with the two that lie `step` before and after it. At the ends of the rows
/// that mixes opposite edges of the grid, which are both far from everything.
std::vector<float> Smoothed(const std::vector<float>& cells, std::size_t step) {
    std::vector<float> smooth = cells;
    for (std::size_t cell = step; cell + step < cells.size(); ++cell) {
        smooth[cell] = (cells[cell - step] + cells[cell] + cells[cell + step]) / 3;
    }
    return smooth;
}

} // namespace

DistanceField::DistanceField(Vector2Int size)
    : _size(size), _cells(static_cast<std::size_t>(size.x) * size.y, farOff) {}

void DistanceField::Fill(std::span<const Vector2> outline) {
    int firstRow = _size.y;
    int lastRow = -1;
    for (const Vector2& corner : outline) {
        const int row = FloorToInt(corner.y);
        Cover(row, corner.x - 0.5f, corner.x + 0.5f);
        firstRow = std::min(firstRow, std::max(row, 0));
        lastRow = std::max(lastRow, std::min(row, _size.y - 1));
    }

    std::vector<float> crossings;
    for (int row = firstRow; row <= lastRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;

        crossings.clear();
        Vector2 from = outline.back();
        for (const Vector2& to : outline) {
            if ((from.y <= y) != (to.y <= y)) {
                crossings.push_back(from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y));
            }
            from = to;
        }

        std::ranges::sort(crossings);
        for (std::size_t entry = 0; entry + 1 < crossings.size(); entry += 2) {
            Cover(row, crossings[entry], crossings[entry + 1]);
        }
    }
}

std::vector<float> DistanceField::Measure() const {
    const auto width = static_cast<std::size_t>(_size.x);

    std::vector<float> distances = _cells;
    MeasureColumns(distances, width);
    for (std::size_t first = 0; first < distances.size(); first += width) {
        MeasureRow({&distances[first], width});
    }
    return Smoothed(Smoothed(distances, 1), width);
}

void DistanceField::Cover(int row, float from, float to) {
    if (row < 0 || row >= _size.y) {
        return;
    }
    const int end = std::min(CeilToInt(to - 0.5f), _size.x);
    for (int column = std::max(CeilToInt(from - 0.5f), 0); column < end; ++column) {
        _cells[static_cast<std::size_t>(row) * _size.x + column] = 0;
    }
}

} // namespace engine
