/*
 * Makes flat figures, changes them and answers questions about them, with no state beyond the
 * lists passed in. Toothed figures and circles are laid out by angle in one helper, and the
 * changes return new lists. A closed figure does not repeat its first point; After wraps round to
 * it instead. Corners may run either way, so code that must tell outside from inside multiplies by
 * the sign from Orientation.
 */
#include "engine/models/geometry/Outline.h"

#include <numeric>

namespace engine::outline {

namespace {

// Positive if b points anticlockwise of a: (1, 0) and (0, 1) give 1.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

int Count(const Points& points) {
    return static_cast<int>(points.size());
}

Vector2 After(const Points& points, int index) {
    return points[(index + 1) % Count(points)];
}

/// 1 for corners that run anticlockwise, else -1.
float Orientation(const Points& points) {
    float doubleArea = 0;
    for (int i = 0; i < Count(points); ++i) {
        // The sum is twice the area, with a sign for the direction. The square (0, 0), (1, 0), (1,
        // 1), (0, 1) gives 0 + 1 + 1 + 0 = 2.
        doubleArea += Cross(points[i], After(points, i));
    }
    return Sign(doubleArea);
}

/// Repeats one tooth, given as (share of the tooth's angle, radius), all the way round.
Points Toothed(int teeth, std::initializer_list<Vector2> tooth) {
    Points points;
    for (int i = 0; i < teeth; ++i) {
        for (const Vector2& corner : tooth) {
            // With 8 teeth, share 0.5 of tooth 2 lies at 2.5 * 360 / 8 = 112.5 degrees. A share
            // above 1 simply turns the figure further.
            points.push_back(Direction((i + corner.x) * 360 / teeth) * corner.y);
        }
    }
    return points;
}

// Adds the inside of a half circle, clockwise at 60, 30, 0, -30 and -60 degrees from outward. The
// points at 90 and -90 are left out because the sides of the band already have them.
void AddRoundEnd(Points& points, Vector2 center, Vector2 outward, float radius) {
    constexpr int steps = 6;
    const float heading = std::atan2(outward.y, outward.x) * radiansToDegrees;
    for (int i = 1; i < steps; ++i) {
        points.push_back(center + Direction(heading + 90 - 180.0f * i / steps) * radius);
    }
}

// An ear is a corner that can be cut off as a triangle: it does not bend inward, and no other
// remaining point lies in that triangle or on its edge. A straight corner passes the first test,
// as its cross product is 0.
bool IsEar(const Points& points, const std::vector<int>& left, std::array<int, 3> ear, float turn) {
    const Vector2 a = points[ear[0]];
    const Vector2 b = points[ear[1]];
    const Vector2 c = points[ear[2]];
    if (Cross(b - a, c - b) * turn < 0) {
        return false;
    }

    return std::ranges::none_of(left, [&](int index) {
        const Vector2 p = points[index];
        // Points are compared by place and not by index, so a second point at the same spot as a
        // corner does not block the ear.
        return Cross(a - c, p - c) * turn >= 0 && Cross(b - a, p - a) * turn >= 0 &&
               Cross(c - b, p - b) * turn >= 0 && p != a && p != b && p != c;
    });
}

} // namespace

Vector2 Direction(float angle) {
    return {std::cos(angle * degreesToRadians), std::sin(angle * degreesToRadians)};
}

Points Circle(float radius, int corners) {
    return Toothed(corners, {{0, radius}});
}

Points RoundedRectangle(Vector2 size, float radius, int cornerSteps) {
    constexpr std::array<Vector2, 4> quadrants{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

    Points points;
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        // The centre of this corner's arc. The radius must not exceed half the shorter side, or
        // the arcs overlap; cornerSteps must be at least 1, as the angle is divided by it.
        const Vector2 center = quadrants[quadrant] * (size / 2.0f - radius);
        for (int step = 0; step <= cornerSteps; ++step) {
            const float angle = 90.0f * quadrant + 90.0f * step / cornerSteps;
            points.push_back(center + Direction(angle) * radius);
        }
    }
    return points;
}

Points Arch(Vector2 size) {
    const float radius = size.x / 2;
    Points points{{-radius, 0}, {radius, 0}};
    for (int angle = 0; angle <= 180; angle += 30) {
        // For a size of 2 by 3 the arc has radius 1 about (0, 2), from (1, 2) over (0, 3) to (-1,
        // 2).
        points.push_back(Vector2(0, size.y - radius) + Direction(angle) * radius);
    }
    return points;
}

Points Star(float outer, float inner, int tips) {
    // A quarter of the tips is a quarter turn, so the first tip points straight up: 5 tips give
    // 1.25 * 360 / 5 = 90 degrees.
    const float upright = tips / 4.0f;
    return Toothed(tips, {{upright, outer}, {upright + 0.5f, inner}});
}

Points Petals(float outer, float inner, int petals) {
    const float shoulder = Lerp(inner, outer, 0.72f);
    return Toothed(petals, {{0, inner}, {0.18f, shoulder}, {0.5f, outer}, {0.82f, shoulder}});
}

Points Gear(float outer, float inner, int teeth) {
    return Toothed(teeth, {{0, inner}, {0.14f, outer}, {0.44f, outer}, {0.58f, inner}});
}

Points SawBlade(float outer, float inner, int teeth) {
    // The edge climbs over 0.88 of the tooth and drops back over the remaining 0.12, so the teeth
    // lean one way.
    return Toothed(teeth, {{0, inner}, {0.4f, (outer + inner) / 2 + 0.01f}, {0.88f, outer}});
}

Points Blob(Random& random, float radius, float roughness, int corners, int smoothing) {
    Points points = Circle(radius, corners);
    for (Vector2& point : points) {
        // Draws one random number per corner, so another corner count also shifts what later users
        // of the same generator get.
        point *= random.Range(1 - roughness, 1 + roughness);
    }
    return Smoothed(std::move(points), smoothing);
}

// Goes up the left side of the line, round its end, back down the right side and round its start,
// which makes one closed clockwise figure. The line needs at least two points to have a direction.
Points Band(const Points& line, float width, float wobble) {
    const int last = Count(line) - 1;
    const auto beside = [&](int i, float side) {
        const Vector2 along = Tangent(line, i);
        const Vector2 out = Vector2(-along.y, along.x) * side;
        const Vector2 place = line[i] + out * (width / 2);
        // The unevenness depends on the place alone, so the same line gives the same band each
        // time.
        return place + out * (wobble * std::sin(2.1f * place.x + 1.7f * place.y));
    };

    Points points;
    for (int i = 0; i <= last; ++i) {
        points.push_back(beside(i, 1));
    }
    AddRoundEnd(points, line[last], Tangent(line, last), width / 2);

    for (int i = last; i >= 0; --i) {
        points.push_back(beside(i, -1));
    }
    AddRoundEnd(points, line[0], -Tangent(line, 0), width / 2);
    return points;
}

// Each pass puts points at a quarter and three quarters of each edge in place of the corners. Two
// passes turn 5 closed corners into 20; one pass turns 5 open points into 8.
Points Smoothed(Points points, int times, Ends ends) {
    const bool isOpen = ends == Ends::Open;
    for (int pass = 0; pass < times; ++pass) {
        Points cut;
        for (int i = 0; i < Count(points) - (isOpen ? 1 : 0); ++i) {
            cut.push_back(Lerp(points[i], After(points, i), 0.25f));
            cut.push_back(Lerp(points[i], After(points, i), 0.75f));
        }
        if (isOpen) {
            // Without this an open line would lose a quarter of its end edges in each pass. It
            // needs at least two points.
            cut.front() = points.front();
            cut.back() = points.back();
        }
        points = std::move(cut);
    }
    return points;
}

Points Resampled(const Points& points, float step, Ends ends) {
    const bool isOpen = ends == Ends::Open;
    const int edges = Count(points) - (isOpen ? 1 : 0);

    std::vector<float> reached{0};
    for (int i = 0; i < edges; ++i) {
        reached.push_back(reached.back() + glm::distance(points[i], After(points, i)));
    }

    // The spacing is adjusted to fit a whole number of steps: length 10 with step 3 gives 3 steps
    // of 3.33. The minimum keeps an open line a line and a closed figure at least a triangle.
    const int steps = std::max(isOpen ? 1 : 3, RoundToInt(reached.back() / step));
    Points result;
    int edge = 0;
    for (int i = 0; i < steps + (isOpen ? 1 : 0); ++i) {
        const float distance = reached.back() * i / steps;
        // Distances only grow, so the search goes on from the last edge. Stopping at the final
        // edge keeps rounding from running past the end.
        while (edge < edges - 1 && reached[edge + 1] < distance) {
            ++edge;
        }
        const float share = InverseLerp(reached[edge], reached[edge + 1], distance);
        result.push_back(Lerp(points[edge], After(points, edge), share));
    }
    return result;
}

Points Grown(const Points& points, float distance) {
    return Grown(points, [distance](int) { return distance; });
}

Points Grown(const Points& points, const std::function<float(int corner)>& distanceAt) {
    constexpr float sharpestMitre = 0.4f;
    const Points normals = EdgeNormals(points);

    Points result = points;
    for (int i = 0; i < Count(points); ++i) {
        const Vector2 before = normals[(i + Count(points) - 1) % Count(points)];
        // Dividing by 1 plus the cosine moves both edges by the full distance: at a square corner
        // the normals (1, 0) and (0, 1) give a move of (1, 1). Beyond a bend of about 127 degrees
        // the limit holds the corner back, where it would otherwise shoot out in a spike.
        const float mitre = std::max(sharpestMitre, 1 + glm::dot(before, normals[i]));
        result[i] += (before + normals[i]) / mitre * distanceAt(i);
    }
    return result;
}

Points EdgeNormals(const Points& points) {
    const float turn = Orientation(points);
    Points normals;
    for (int i = 0; i < Count(points); ++i) {
        const Vector2 along = Normalized(After(points, i) - points[i]);
        // The right-hand side of an edge is outside if the corners run anticlockwise; turn flips
        // it if they do not.
        normals.push_back(Vector2(along.y, -along.x) * turn);
    }
    return normals;
}

Vector2 Tangent(const Points& line, int index) {
    // Inner points use both neighbours, end points their single one. In (0, 0), (1, 0), (1, 1) the
    // middle point's direction is 45 degrees.
    return Normalized(line[std::min(index + 1, Count(line) - 1)] - line[std::max(index - 1, 0)]);
}

Rect BoundsOf(const Points& points) {
    Vector2 min(infinity);
    Vector2 max(-infinity);
    for (const Vector2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

bool Contains(const Points& points, Vector2 point) {
    bool isInside = false;
    Vector2 a = points.back();
    for (const Vector2& b : points) {
        // Counts the edges that a ray towards positive x crosses; an odd number means inside. A
        // corner level with the point counts as below it, so a ray through a corner is not counted
        // twice. Level edges fail the first test, so the division never meets a zero.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            isInside = !isInside;
        }
        a = b;
    }
    return isInside;
}

float Depth(const Points& points, Vector2 point) {
    float nearest = infinity;
    Vector2 a = points.back();
    for (const Vector2& b : points) {
        const Vector2 edge = b - a;
        // The lower limit gives an edge without length the share 0, and so its own position, where
        // it would divide by zero.
        const float share = glm::dot(point - a, edge) / std::max(glm::dot(edge, edge), 1e-12f);
        const Vector2 away = point - Lerp(a, b, share);
        nearest = std::min(nearest, glm::dot(away, away));
        a = b;
    }
    return Contains(points, point) ? std::sqrt(nearest) : -std::sqrt(nearest);
}

// Cuts off one ear at a time until fewer than three points remain, so n points give n - 2
// triangles. A square gives (3, 0, 1) and then (1, 2, 3).
std::vector<std::array<int, 3>> Triangulate(const Points& points) {
    const float turn = Orientation(points);
    std::vector<int> left(points.size());
    std::iota(left.begin(), left.end(), 0);

    std::vector<std::array<int, 3>> triangles;
    std::size_t cursor = 0;
    std::size_t misses = 0;
    while (left.size() >= 3) {
        const std::size_t count = left.size();
        cursor %= count;
        const std::array ear{left[(cursor + count - 1) % count], left[cursor],
                             left[(cursor + 1) % count]};

        // A figure that crosses itself runs out of ears; any corner will do then.
        if (misses >= count || IsEar(points, left, ear, turn)) {
            triangles.push_back(ear);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(cursor));
            misses = 0;
        } else {
            ++misses;
        }
        // After a cut the next corner has already moved into this place, so this skips it and
        // spreads the cuts round the figure.
        ++cursor;
    }
    return triangles;
}

} // namespace engine::outline
