/*
 * Draws ways, squares, fences and bunting as thin flat layers and small solids. Paths, stepping
 * stones, roads and rails turn their corners into a course of evenly spaced points with
 * CourseThrough; paths, roads and railway beds are then painted and marked stretch by stretch.
 * Where ways meet, the height of a layer settles what shows, not the order of drawing. Figures
 * marked as taken keep planting away, and fences are marked solid as well.
 */
#include "engine/models/terrain/Ways.h"

#include "engine/models/geometry/Primitives.h"

namespace engine {

namespace {

using outline::Ends;
using outline::OnGround;
using outline::Points;

/// The heights of the flat layers, which decide what covers what where ways meet.
namespace layer {
// A road's kerb at 0.038 lies over a flagstone at 0.035, so a road crosses a square unbroken,
// while paving at 0.032 hides a path at 0.022. A new layer has to fit into this order.
constexpr float verge = 0.016f;
constexpr float earth = 0.022f;
constexpr float pebble = 0.025f;
constexpr float pavingKerb = 0.028f;
constexpr float paving = 0.032f;
constexpr float flagstone = 0.035f;
constexpr float roadKerb = 0.038f;
constexpr float road = 0.046f;
constexpr float roadMarking = 0.052f;
} // namespace layer

constexpr float wayStep = 0.4f;
constexpr float vergeWidth = 0.09f;

void PaintLayer(const Brush& brush, std::string_view color, const Points& figure, float height,
                int choice = 0) {
    brush.At({0, height, 0}).With(Finish::flat).Paint(color, primitives::Patch(figure), choice);
}

/// A long way is laid in short stretches, so that it may cross itself and is culled by chunk.
std::vector<Points> StretchesOf(const Points& course) {
    constexpr std::ptrdiff_t stepsPerStretch = 12;

    std::vector<Points> stretches;
    // Neighbouring stretches share a point, so no gap opens between them. A course of 30 points
    // gives 0 to 12, 12 to 24 and 24 to 29; a single point gives none.
    for (auto from = course.begin(); course.end() - from > 1;) {
        const auto to = from + std::min(stepsPerStretch, course.end() - from - 1);
        stretches.emplace_back(from, to + 1);
        from = to;
    }
    return stretches;
}

Brush BrushOnCourse(const Brush& brush, const Points& course, std::size_t index) {
    return brush.Facing(course[index], outline::Tangent(course, static_cast<int>(index)));
}

/// Cuts the corners of a line by at most `reach`, so that its long sides stay straight.
Points WithRoundedCorners(const Points& corners, float reach) {
    Points line{corners.front()};
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vector2 side = corners[i] - corners[i - 1];
        const Vector2 inset = ClampLength(side / 2.0f, reach);
        line.push_back(corners[i - 1] + inset);
        // With a reach of 4, a side of 10 gets points at 4 and 6, which hold its middle straight
        // when the line is smoothed. A side of 6 gets its midpoint alone, since both insets would
        // fall there.
        if (glm::length(side) > 2 * reach) {
            line.push_back(corners[i] - inset);
        }
        line.push_back(corners[i]);
    }
    return line;
}

void StrewPebbles(const Brush& brush, const Points& course, float width) {
    Random& random = brush.Chance();
    for (const Vector2& point : course) {
        // At most 0.38 of the width from the middle, where the band ends at 0.5, so pebbles stay
        // on the path.
        const Vector2 place = point + random.InsideUnitCircle() * width * 0.38f;
        const Points pebble = outline::Blob(random, random.Range(0.05f, 0.15f), 0.2f, 5, 1);
        // The choice runs from 0 to 2 and sandWet is named twice, so about one pebble in three is
        // cream.
        PaintLayer(brush.At(OnGround(place)), "cream/sandWet/sandWet", pebble, layer::pebble,
                   random.Range(0, 3));
    }
}

void DrawFlags(const ShapeLine& shape, const Brush& brush, Vector2 from, Vector2 to, float height) {
    constexpr float flagSpacing = 0.42f;
    constexpr float sagShare = 0.09f;

    const float length = glm::distance(from, to);
    const int flags = std::max(1, RoundToInt(length / flagSpacing));
    const auto onString = [&](int i) {
        // The factor 4t(1 - t) is 0 at both ends and 1 halfway, which makes the string a parabola.
        // Over a length of 4.2 it carries 10 flags and sags by 0.378 in the middle.
        const float t = float(i) / flags;
        return Vector3(0, height - 4 * t * (1 - t) * sagShare * length, t * length);
    };

    const Brush span = brush.Facing(from, to - from);
    const Form flag = primitives::Plate({{-0.17f, 0}, {0.17f, 0}, {0, -0.38f}}, 0.02f);
    for (int i = 0; i < flags; ++i) {
        span.Paint("cream", primitives::Beam(onString(i), onString(i + 1), 0.03f));
        // The flag's plate is wide along x while the string runs along z, hence the quarter turn.
        span.At((onString(i) + onString(i + 1)) / 2.0f, FromYaw(90))
            .With({.glows = true})
            .Paint(shape.name, flag, i);
    }
}

} // namespace

// Needs at least one corner. A loop has to end on exactly the point where it began, and takes four
// points or more, as a triangle does. Its repeated point is removed so that smoothing runs round
// the ring, then put back so that the course closes; that is why resampling treats both kinds as
// open.
Points CourseThrough(const Points& corners, float step) {
    constexpr float cornerReach = 4;
    constexpr int smoothing = 3;

    Points line = WithRoundedCorners(corners, cornerReach);
    if (corners.size() > 3 && corners.front() == corners.back()) {
        line.pop_back();
        line = outline::Smoothed(line, smoothing);
        line.push_back(line.front());
    } else {
        line = outline::Smoothed(line, smoothing, Ends::Open);
    }
    return outline::Resampled(line, step, Ends::Open);
}

void DrawPath(const ShapeLine& shape, const Brush& brush) {
    constexpr float wobble = 0.05f;
    const float width = shape.NumberOr(0, 1.35f);
    const Points course = CourseThrough(shape.points, wayStep);

    for (const Points& stretch : StretchesOf(course)) {
        const Points band = outline::Band(stretch, width, wobble);
        // The verge is wider than the earth but lies lower, so it shows as a rim 0.09 wide on
        // either side.
        PaintLayer(brush, "sandWet", outline::Grown(band, vergeWidth), layer::verge);
        PaintLayer(brush, "path", band, layer::earth);
        brush.MarkTaken(band);
    }
    StrewPebbles(brush, course, width);
}

void DrawSteppingStones(const ShapeLine& shape, const Brush& brush) {
    constexpr float stride = 0.68f;
    constexpr float stagger = 0.16f;

    const Points course = CourseThrough(shape.points, stride);
    for (std::size_t i = 0; i < course.size(); ++i) {
        // Odd and even stones step 0.16 to opposite sides of the course, like left and right feet.
        const Brush step = BrushOnCourse(brush, course, i).At({i % 2 ? stagger : -stagger, 0, 0});
        const float radius = brush.Chance().Range(0.3f, 0.38f);
        const Points stone = outline::Blob(brush.Chance(), radius, 0.14f, 6, 1);

        PaintLayer(step, "grassDark", outline::Grown(stone, 0.06f), 0.012f);
        step.With(Finish::flat)
            .Paint("rockLight/cream/cream", primitives::Slab(stone, 0.06f, Vector2(0.035f)),
                   static_cast<int>(i));
        // Marked through the stone's own brush, because the outline is centred on that brush's
        // origin and not on the course's.
        step.MarkTaken(stone);
    }
}

void DrawRoad(const ShapeLine& shape, const Brush& brush) {
    constexpr float kerbWidth = 0.25f;
    constexpr std::size_t stepsPerDash = 4;
    const float width = shape.NumberOr(0, 2.6f);
    const Points course = CourseThrough(shape.points, wayStep);

    for (const Points& stretch : StretchesOf(course)) {
        // The road is painted over its kerb, so a width of 2.6 makes a kerb band of 3.1, with 0.25
        // showing on each side. The whole band is taken.
        const Points kerb = outline::Band(stretch, width + 2 * kerbWidth);
        PaintLayer(brush, "rockLight", kerb, layer::roadKerb);
        PaintLayer(brush, "rockDark", outline::Band(stretch, width), layer::road);
        brush.MarkTaken(kerb);
    }

    const Points dash = outline::RoundedRectangle({0.13f, 0.75f}, 0.03f, 1);
    // Dashes come about every 1.6 units, four steps of 0.4. Starting half a gap in and stopping
    // before the last point keeps them off the ends of the road.
    for (std::size_t i = stepsPerDash / 2; i + 1 < course.size(); i += stepsPerDash) {
        PaintLayer(BrushOnCourse(brush, course, i), "white", dash, layer::roadMarking);
    }
}

void DrawRails(const ShapeLine& shape, const Brush& brush) {
    constexpr float bedWidth = 2.2f;

    for (const Points& stretch : StretchesOf(CourseThrough(shape.points, wayStep))) {
        const Points bed = outline::Band(stretch, bedWidth);
        // The bed lies below paving and roads, which therefore cover it at a crossing, while
        // sleepers and rails still stand out above them.
        PaintLayer(brush, "ash", bed, layer::pavingKerb);
        brush.MarkTaken(bed);
    }
    DrawTrack(shape.points, brush);
}

void DrawTrack(const Points& line, const Brush& brush) {
    constexpr float sleeperSpacing = 0.62f;
    constexpr float gauge = 1.12f;

    const Points course = CourseThrough(line, sleeperSpacing);
    // Rails are cut to the spacing measured on the course, which need not be exactly the one asked
    // for. The extra 0.04 makes neighbouring pieces overlap. The course must have at least two
    // points.
    const float pitch = glm::distance(course[0], course[1]);
    const Form sleeper = primitives::Box({1.75f, 0.1f, 0.28f}, 0);
    const Form rail = primitives::Box({0.12f, 0.11f, pitch + 0.04f}, 0);

    for (std::size_t i = 0; i + 1 < course.size(); ++i) {
        const Brush tie =
            brush.Facing((course[i] + course[i + 1]) / 2.0f, course[i + 1] - course[i])
                .With(Finish::clean);
        // Boxes are centred on their place: a sleeper reaches from 0.02 to 0.12, and a rail from
        // 0.12 to 0.23, so it rests right on top. Changing one height means changing the other.
        tie.At({0, 0.07f, 0}).Paint("bark", sleeper);
        tie.At({-gauge / 2, 0.175f, 0}).Paint("steel", rail);
        tie.At({gauge / 2, 0.175f, 0}).Paint("steel", rail);
    }
}

void DrawFence(const ShapeLine& shape, const Brush& brush) {
    constexpr float postSpacing = 0.8f;
    const Form post = primitives::Box({0.15f, 0.68f, 0.15f}, 0.04f).Posed({0, 0.34f, 0});

    for (std::size_t i = 1; i < shape.points.size(); ++i) {
        const Vector2 from = shape.points[i - 1];
        const Vector2 to = shape.points[i];
        for (const Vector2& place : outline::Resampled({from, to}, postSpacing, Ends::Open)) {
            brush.Facing(place, to - from).Paint(shape.name, post);
        }

        const Form bar = primitives::Box({0.07f, 0.1f, glm::distance(from, to)}, 0);
        for (const float height : {0.25f, 0.49f}) {
            brush.Facing((from + to) / 2.0f, to - from).At({0, height, 0}).Paint(shape.name, bar);
        }
        // The deck serves here just to get the corners of a strip 0.2 wide along this section.
        // Scenery raises walls round such solid figures.
        brush.MarkSolid(Deck{from, to, 0.2f}.Corners());
    }
}

void DrawBunting(const ShapeLine& shape, const Brush& brush) {
    constexpr float poleHeight = 2.7f;

    for (std::size_t i = 0; i < shape.points.size(); ++i) {
        const Brush pole = brush.At(OnGround(shape.points[i]));
        pole.Paint("cream", primitives::Cylinder(0.06f, poleHeight, 0, 6));
        pole.At({0, poleHeight, 0}).Paint("yellow", primitives::Sphere(0.11f, 8));
        pole.MarkTaken(outline::Circle(0.2f, 4));
        // A string runs back to the pole before, so the first pole has none. Tied at 2.55, a
        // string between poles 6 apart hangs down to 2.01 in the middle.
        if (i > 0) {
            DrawFlags(shape, brush, shape.points[i - 1], shape.points[i], poleHeight - 0.15f);
        }
    }
}

void DrawYard(const ShapeLine& shape, const Brush& brush) {
    const Vector2 size(shape.numbers[0], shape.numbers[1]);
    // Half the shorter side is the most a corner can take: a yard of 1 by 3 gets a radius of 0.5.
    // Both numbers must be given, as there is no default for them.
    const float radius = std::min({0.8f, size.x / 2, size.y / 2});

    Points edge = outline::Resampled(outline::RoundedRectangle(size, radius), 0.9f);
    for (Vector2& point : edge) {
        point += brush.Chance().InsideUnitCircle() * 0.14f;
    }
    // The ragged edge is marked before smoothing, so the place taken differs slightly from the
    // earth that is painted.
    brush.MarkTaken(edge);

    edge = outline::Smoothed(edge, 2);
    PaintLayer(brush, "sandWet", outline::Grown(edge, vergeWidth), layer::verge);
    PaintLayer(brush, "path", edge, layer::earth);
}

void DrawPaving(const ShapeLine& shape, const Brush& brush) {
    // These are positions in the shape's list of three colours, so their order must match it.
    enum { Ground, Kerb, Flagstone };
    constexpr float grid = 0.7f;
    constexpr float flagstoneShare = 0.2f;

    const Vector2 size(shape.numbers[0], shape.numbers[1]);
    const Points edge = outline::RoundedRectangle(size, std::min({0.8f, size.x / 3, size.y / 3}));
    PaintLayer(brush, shape.name, outline::Grown(edge, vergeWidth), layer::pavingKerb, Kerb);
    PaintLayer(brush, shape.name, edge, layer::paving, Ground);
    brush.MarkTaken(edge);

    const Points flagstone = outline::RoundedRectangle(Vector2(0.6f), 0.12f, 1);
    // The fraction is cut off, which keeps flagstones clear of the edge. For a side of 8, (4 -
    // 0.6) / 0.7 is 4.86 and becomes 4: nine columns, the outermost centred at 2.8 and ending at
    // 3.1. Stones of 0.6 on a grid of 0.7 leave gaps of 0.1.
    const Vector2Int reach = (size / 2.0f - 0.6f) / grid;
    for (int x = -reach.x; x <= reach.x; ++x) {
        for (int z = -reach.y; z <= reach.y; ++z) {
            if (brush.Chance().Fraction() < flagstoneShare) {
                PaintLayer(brush.At({x * grid, 0, z * grid}), shape.name, flagstone,
                           layer::flagstone, Flagstone);
            }
        }
    }
}

} // namespace engine
