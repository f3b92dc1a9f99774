/*
 * Draws an island's land from one closed edge: grass with a scalloped lip, an earth cliff set with
 * boulders, and an uneven beach. `GrassEdge` prepares the evenly spaced edge that `DrawCoast`
 * expects, and the layers are derived by growing or resampling it. Random choices come from the
 * brush's `Random`, so adding, removing or reordering draws changes the pieces that follow. The
 * beach's outer line is returned as the waterline.
 */
#include "engine/models/terrain/Coast.h"

#include "engine/models/geometry/Primitives.h"

namespace engine {

namespace {

// Shared by `GrassEdge`, which spaces the points, and `DrawTurf`, which works out the edge's
// length from their number. The two must agree.
constexpr float edgeStep = 0.25f;

void DrawTurf(const outline::Points& edge, const Brush& brush) {
    constexpr float scallopLength = 1.25f;
    const float count = static_cast<float>(edge.size());
    // A whole number of scallops lets the wave meet itself where the edge closes. 200 points make
    // a length of 50 and so 40 scallops, each one hump of the absolute sine.
    const float scallops = std::round(count * edgeStep / scallopLength);
    const outline::Points lip = outline::Grown(edge, [&](int corner) {
        return 0.03f + 0.11f * std::abs(std::sin(corner / count * scallops * pi));
    });

    const Brush turf = brush.With(Finish::clean);
    turf.At({0, -0.2f, 0}).Paint("grass", primitives::Slab(edge, 0.2f, {0.14f, 0.1f}));
    turf.At({0, -0.38f, 0}).Paint("grassLip", primitives::Slab(lip, 0.24f, Vector2(0.08f)));
}

/// Returns the waterline.
outline::Points DrawBeach(const outline::Points& edge, float width, const Brush& brush) {
    const float phase = brush.Chance().Range(0.0f, 2 * pi);
    const outline::Points cliff = outline::Resampled(edge, 0.5f);
    const outline::Points uneven = outline::Grown(cliff, [&](int corner) {
        // The waves depend on position, not on the corner's number, so the width has no jump where
        // the edge closes. The phase makes beaches differ.
        const float swell = 0.38f * std::sin(cliff[corner].x * 0.45f + phase) +
                            0.34f * std::sin(cliff[corner].y * 0.55f + 2 * phase);
        // The swell lies between -0.72 and 0.72, and the lower bound keeps some sand everywhere.
        // With a width of 2 the beach reaches from 0.35 to 2.53 beyond the cliff.
        return 0.25f + width * std::max(0.05f, 0.42f + swell);
    });

    // Growing by uneven amounts spreads the points unevenly, so they are spaced again before
    // smoothing.
    const outline::Points sand = outline::Smoothed(outline::Resampled(uneven, 1), 1);
    const outline::Points waterline =
        outline::Grown(sand, [](int corner) { return 0.2f + 0.07f * std::sin(corner * 1.1f); });

    const Brush shore = brush.OnWater().With({.glows = true, .isShadowless = true});
    shore.Paint("sand", primitives::Slab(sand, 0.14f, {0.3f, 0.14f}));
    // The flat patches lie at slightly different heights, because surfaces in the same plane would
    // flicker.
    shore.At({0, 0.02f, 0}).Paint("path", primitives::Patch(outline::Grown(sand, 0.06f)));
    shore.At({0, 0.01f, 0}).Paint("sandWet", primitives::Patch(waterline));
    return waterline;
}

/// The brush stands at the foot of the cliff, facing the sea.
void DropLooseRock(const Brush& brush) {
    Random& random = brush.Chance();
    const Brush place = brush.At({0, 0.15f, random.Range(0.7f, 1.7f)});
    const float size = random.Range(0.5f, 1.1f);
    const Vector3 tilt{random.Range(9.0f, 23.0f), random.Range(0.0f, 360.0f),
                       random.Range(-20.0f, 20.0f)};

    place.At({}, FromEuler(tilt), Vector3(size))
        .Paint("rock", primitives::Box({0.88f, 0.72f, 0.72f}, 0.21f).Faceted());
    // Marked from `place`, which is not tilted or scaled, so the size goes into the radius
    // instead.
    place.MarkWet(outline::Circle(size * 0.45f, 8));
}

void SetBoulder(const Brush& brush) {
    Random& random = brush.Chance();
    const Vector3 size{random.Range(0.85f, 1.15f), random.Range(0.42f, 0.85f), 0.8f};
    const Vector3 tilt{random.Range(-4.5f, 4.5f), random.Range(-11.0f, 11.0f),
                       random.Range(-4.5f, 4.5f)};
    // Lifted by half its height less 0.05, so the boulder sits a little into the ground: a height
    // of 0.6 puts its centre at 0.25.
    const Brush place =
        brush.At({0, size.y / 2 - 0.05f, random.Range(-0.2f, 0.02f)}, FromEuler(tilt));
    place.Paint("rock/rock/rockLight/ash", primitives::Box(size, 0.16f), random.Range(0, 4));
}

void DrawCliff(const outline::Points& edge, const Brush& brush) {
    constexpr float boulderSpacing = 0.95f;
    constexpr float looseRockShare = 1 / 6.0f;

    const Brush foot = brush.OnWater();
    // Drawn in by 0.12, so the earth stays behind the boulders and shows where they are left out.
    foot.Paint("earth",
               primitives::Slab(outline::Grown(outline::Resampled(edge, 0.5f), -0.12f), 1));

    const float phase = brush.Chance().Range(0.0f, 2 * pi);
    const outline::Points places = outline::Resampled(edge, boulderSpacing);
    const outline::Points seaward = outline::EdgeNormals(places);
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Two waves of different pace add up to bare stretches of irregular length and spacing.
        // Skipped places draw nothing from the `Random`.
        const bool showsEarth = std::sin(i * 0.55f + phase) + std::sin(i * 0.23f) < -0.75f;
        if (showsEarth) {
            continue;
        }

        const Brush place = foot.Facing(places[i], seaward[i]);
        SetBoulder(place);
        if (brush.Chance().Fraction() < looseRockShare) {
            DropLooseRock(place);
        }
    }
}

} // namespace

outline::Points GrassEdge(const outline::Points& corners) {
    constexpr int rounding = 3;
    // Smoothing comes first because it alters the spacing, and `DrawTurf` relies on even steps.
    return outline::Resampled(outline::Smoothed(corners, rounding), edgeStep);
}

outline::Points DrawCoast(const outline::Points& edge, float beach, const Brush& brush) {
    // The cliff and the beach both draw random numbers, so this order is part of how an island
    // looks.
    DrawTurf(edge, brush);
    DrawCliff(edge, brush);
    return DrawBeach(edge, beach, brush);
}

} // namespace engine
