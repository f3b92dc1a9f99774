/*
 * Covers an island with mottled grass, groves and scatter, at random places inside its edge.
 * Planting and strewing test a place against the edge and the list of taken figures, draw there,
 * then add a circle of their own to the list. What goes first therefore claims its room, and
 * KeepOff has to come before both. Mottling does not look at the list. All of them draw on the
 * brush's one source of chance, so another order of calls gives another island.
 */
#include "engine/models/terrain/Planter.h"

#include "engine/models/geometry/Primitives.h"

namespace engine {

void Grove::Describe(Type<Grove>& type) {
    type.Field("at", &Grove::at);
    type.Field("radius", &Grove::radius);
    type.Field("count", &Grove::count);
    type.Field("trees", &Grove::trees);
}

Planter::Planter(const outline::Points& edge, const Brush& brush)
    : _edge(outline::Resampled(edge, 0.75f)), _brush(brush) {}

void Planter::KeepOff(outline::Points figure) {
    const Rect bounds = outline::BoundsOf(figure);
    // A figure whose box misses the island's can never be in the way, so it is dropped here and
    // not tested for each place.
    if (bounds.Overlaps(outline::BoundsOf(_edge))) {
        _taken.push_back({std::move(figure), bounds});
    }
}

void Planter::MottleGrass() {
    constexpr float density = 16;
    constexpr float lightShare = 0.6f;
    constexpr float leastInland = 0.9f;

    Random& random = _brush.Chance();
    for (const Vector2& point : RandomPlaces(density)) {
        const float inland = outline::Depth(_edge, point);
        if (inland < leastInland) {
            continue;
        }

        const bool isLight = random.Fraction() < lightShare;
        // Patches shrink towards the edge: at a depth of 1 the radius is at most 0.72. Dark ones
        // lie 0.004 above light ones, so they show where the two overlap.
        const float radius = std::min(inland * 0.72f, random.Range(0.6f, isLight ? 1.9f : 1.2f));
        _brush.At(outline::OnGround(point, isLight ? 0.004f : 0.008f))
            .With(Finish::flat)
            .Paint(isLight ? "grassLight" : "grassDark",
                   primitives::Patch(outline::Blob(random, radius, 0.3f, 7, 2)));
    }
}

void Planter::Plant(const Grove& grove, const ShapeList& trees) {
    constexpr int attemptsPerTree = 30;
    constexpr float leastInland = 0.75f;
    constexpr float room = 0.85f;
    constexpr float shade = 0.7f;
    constexpr Vector2 sizes{0.88f, 1.15f};

    int planted = 0;
    // The attempts are limited so that a crowded grove still ends: 5 trees get at most 150. Two
    // trees stand roughly 1.5 apart, the 0.85 asked for plus the 0.7 that the first one took.
    for (int i = 0; i < grove.count * attemptsPerTree && planted < grove.count; ++i) {
        const Vector2 point = grove.at + _brush.Chance().InsideUnitCircle() * grove.radius;
        if (outline::Depth(_edge, point) > leastInland && IsFree(point, room)) {
            DrawOneOf(trees, point, sizes);
            Take(point, shade);
            ++planted;
        }
    }
}

void Planter::Strew(const Scatter& scatter) {
    constexpr Vector2 sizes{0.75f, 1.15f};

    for (const Vector2& point : RandomPlaces(scatter.density)) {
        const float inland = outline::Depth(_edge, point);
        if (inland > scatter.inland.x && inland < scatter.inland.y && IsFree(point, scatter.room)) {
            DrawOneOf(scatter.choices, point, sizes);
            Take(point, scatter.room);
        }
    }
}

// Depth is negative outside a figure, so a place is free when it lies at least `radius` outside
// all that is taken. With a radius of 0.85, a figure 0.5 away blocks it, as -0.5 is more than
// -0.85. Comparing boxes first spares most of the measuring of outlines.
bool Planter::IsFree(Vector2 point, float radius) const {
    const Rect wanted = Rect::FromCorners(point - radius, point + radius);
    return std::ranges::none_of(_taken, [&](const TakenPlace& place) {
        return place.bounds.Overlaps(wanted) && outline::Depth(place.figure, point) > -radius;
    });
}

void Planter::Take(Vector2 point, float radius) {
    outline::Points figure = outline::Circle(radius, 6);
    for (Vector2& corner : figure) {
        corner += point;
    }
    _taken.push_back({figure, outline::BoundsOf(figure)});
}

outline::Points Planter::RandomPlaces(float density) const {
    const Rect area = outline::BoundsOf(_edge);
    Random& random = _brush.Chance();

    // A box of 20 by 30 at a density of 16 gives 96 places. Some lie in the box but off the
    // island, so callers test the depth themselves.
    outline::Points places(std::max(0, RoundToInt(area.size.x * area.size.y * density / 100)));
    for (Vector2& place : places) {
        place = area.position + area.size * Vector2{random.Fraction(), random.Fraction()};
    }
    return places;
}

void Planter::DrawOneOf(const ShapeList& choices, Vector2 point, Vector2 scaleRange) const {
    // Models are at their best from the front, so they turn only so far from the camera.
    constexpr Vector2 yaws{-50, 15};

    Random& random = _brush.Chance();
    // The upper bound is exclusive, and the list must hold at least one line.
    const int choice = random.Range(0, static_cast<int>(choices.Shapes().size()));
    const float yaw = random.Range(yaws.x, yaws.y);
    const float scale = random.Range(scaleRange.x, scaleRange.y);
    DrawShapes(choices.Shapes().subspan(choice, 1),
               _brush.At(outline::OnGround(point), FromYaw(yaw), Vector3(scale)));
}

} // namespace engine
