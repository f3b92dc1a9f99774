/*
 * Draws crossings over water out of simple primitives. The straight ones begin with
 * `StartCrossing`, which marks the deck and gives a brush at the near end; from there x runs
 * across, z along, and y = 0 is the walking level. `Bays` then divides the length evenly for
 * planks, posts and arches. The trestle instead follows a curved course and sets up a brush for
 * each of its bays.
 */
#include "engine/models/terrain/Bridges.h"

#include "engine/models/geometry/Primitives.h"
#include "engine/models/terrain/Ways.h"

namespace engine {

namespace {

/// A straight crossing. Its brush stands at the near end, with z running along it.
struct Crossing {
    Brush brush;
    float length = 0;
    float width = 0;

    /// Into how many equal bays of about this length it divides.
    int Bays(float bayLength) const { return std::max(1, RoundToInt(length / bayLength)); }
};

Crossing StartCrossing(const ShapeLine& shape, const Brush& brush, float usualWidth,
                       bool isDeadEnd) {
    // Points between the first and the last are ignored. The line's first optional number replaces
    // the usual width.
    const Deck deck{shape.points.front(), shape.points.back(), shape.NumberOr(0, usualWidth),
                    isDeadEnd};
    brush.MarkDeck(deck);
    return {brush.Facing(deck.from, deck.to - deck.from).With(Finish::clean),
            glm::distance(deck.from, deck.to), deck.width};
}

void LayPlanks(const Crossing& crossing) {
    const int planks = crossing.Bays(0.42f);
    // Dividing the real length by the rounded count makes the planks end exactly at the far bank.
    // A length of 4.3 gives 10 planks at a pitch of 0.43, each 0.40 long with a gap of 0.03.
    const float pitch = crossing.length / planks;
    const Form plank = primitives::Box({crossing.width, 0.16f, pitch - 0.03f}, 0.035f);

    for (int i = 0; i < planks; ++i) {
        // A small random shift to the side makes the edges of the deck uneven.
        const float shift = crossing.brush.Chance().Range(-0.04f, 0.04f);
        crossing.brush.At({shift, -0.01f, (i + 0.5f) * pitch}).Paint("plank/wood/plank", plank, i);
    }
}

/// A round post from the sea bed up to `top`.
void DrivePile(const Brush& brush, float radius, float top) {
    // Below sea level, so the lower end stays under water. The height is measured from here, so
    // `top` is a level and not a length.
    constexpr float foot = seaLevel - 0.2f;
    brush.At({0, foot, 0}).Paint("bark", primitives::Cylinder(radius, top - foot, 0.04f, 8));
    // A thin, slightly narrower disc shows the sawn end of the post.
    brush.At({0, top, 0}).Paint("cut", primitives::Cylinder(radius - 0.04f, 0.012f, 0, 8));
    brush.MarkWet(outline::Circle(radius, 6));
}

/// Posts and a rope down one side of a footbridge; they rise toward the middle.
void PutUpHandrail(const Crossing& crossing, float x) {
    constexpr float inset = 0.2f;
    const int bays = crossing.Bays(2.1f);
    const auto postTop = [&](int i) {
        const float t = float(i) / bays;
        // The term t(1 - t) is 0 at both ends and 0.25 in the middle, so posts rise from 0.68 to
        // 0.93. The inset keeps the end posts off the very ends of the deck.
        return Vector3(x, 0.68f + t * (1 - t), Lerp(inset, crossing.length - inset, t));
    };

    const Vector3 belowTop(0, 0.18f, 0);
    for (int i = 0; i <= bays; ++i) {
        // The place is taken without its height, because `DrivePile` receives the top separately.
        DrivePile(crossing.brush.At(Horizontal(postTop(i))), 0.14f, postTop(i).y);
        // The first post has no neighbour behind it: n bays give n + 1 posts and n lengths of
        // rope.
        if (i > 0) {
            crossing.brush.Paint("cream", primitives::Beam(postTop(i - 1) - belowTop,
                                                           postTop(i) - belowTop, 0.09f, 0.03f));
        }
    }
    // A beam below the deck joins the end posts, hence the length less both insets.
    crossing.brush.At({x, -0.14f, crossing.length / 2})
        .Paint("bark", primitives::Box({0.14f, 0.2f, crossing.length - 2 * inset}, 0.03f));
}

/// One bay of a stone bridge, seen from the side.
outline::Points ArchedBay(float length) {
    constexpr float foot = seaLevel - 0.25f;
    const Vector2 opening(length * 0.3f, 0.9f);

    // The outline goes down the left pier, over the opening and up the right pier, closing along
    // the top. For a bay of 6 the opening reaches from -1.8 to 1.8.
    outline::Points figure{{-length / 2, 0}, {-length / 2, foot}, {-opening.x, foot}};
    // Ten points from left to right, in steps of 20 degrees. Scaling by `opening` makes a half
    // ellipse that starts at sea level and rises 0.9 above it.
    for (int angle = 180; angle >= 0; angle -= 20) {
        figure.push_back(Vector2(0, seaLevel) + outline::Direction(angle) * opening);
    }
    figure.insert(figure.end(), {{opening.x, foot}, {length / 2, foot}, {length / 2, 0}});
    return figure;
}

} // namespace

void DrawFootbridge(const ShapeLine& shape, const Brush& brush) {
    const Crossing crossing = StartCrossing(shape, brush, 2.1f, false);
    LayPlanks(crossing);
    // Just outside the planks on either side.
    PutUpHandrail(crossing, crossing.width / 2 + 0.02f);
    PutUpHandrail(crossing, -crossing.width / 2 - 0.02f);
}

void DrawRoadBridge(const ShapeLine& shape, const Brush& brush) {
    const Crossing crossing = StartCrossing(shape, brush, 3.1f, false);
    const float edge = crossing.width / 2 + 0.1f;

    // A length of 14 gives two arches of 7 each.
    const int arches = crossing.Bays(6);
    const float archLength = crossing.length / arches;
    // The plate comes out 0.4 wider than the deck, so the stonework reaches past the parapets: 3.5
    // for the usual 3.1.
    const Form arch = primitives::Plate(ArchedBay(archLength), 2 * edge + 0.2f);
    for (int i = 0; i < arches; ++i) {
        // The arch is drawn along x, while the crossing runs along z, so it needs a quarter turn.
        crossing.brush.At({0, 0.01f, (i + 0.5f) * archLength}, FromYaw(90))
            .Paint("rockLight", arch);
    }

    const int bays = crossing.Bays(2);
    for (const float x : {-edge, edge}) {
        crossing.brush.At({x, 0.2f, crossing.length / 2})
            .Paint("cream", primitives::Box({0.28f, 0.4f, crossing.length}));
        // Counts through `bays` itself, so that a pillar stands at both ends.
        for (int i = 0; i <= bays; ++i) {
            crossing.brush.At({x, 0.31f, crossing.length * i / bays})
                .Paint("brick", primitives::Box({0.44f, 0.62f, 0.44f}));
        }
    }
}

void DrawPier(const ShapeLine& shape, const Brush& brush) {
    const Crossing crossing = StartCrossing(shape, brush, 3, true);
    LayPlanks(crossing);

    const int bays = crossing.Bays(1.5f);
    // Starts at 1 because the near end rests on land. Piles stand 0.1 short of their bay's end,
    // which keeps the last pair under the deck: a pier of 6 has them at 1.4, 2.9, 4.4 and 5.9.
    for (int i = 1; i <= bays; ++i) {
        for (const float x : {-crossing.width / 2, crossing.width / 2}) {
            DrivePile(crossing.brush.At({x, 0, crossing.length * i / bays - 0.1f}), 0.17f, 0.5f);
        }
    }
}

void DrawTrestle(const ShapeLine& shape, const Brush& brush) {
    constexpr float bayLength = 2.4f;
    DrawTrack(shape.points, brush);

    const outline::Points course = CourseThrough(shape.points, bayLength);
    // Each bay hangs on the stretch behind it, so the first point of the course gets no piles.
    for (std::size_t i = 1; i < course.size(); ++i) {
        const Vector2 along = course[i] - course[i - 1];
        const float length = glm::length(along);
        const Brush bay = brush.Facing(course[i], along).With(Finish::clean);

        bay.At({0, -0.28f, 0}).Paint("wood", primitives::Box({2.2f, 0.24f, 0.36f}));
        for (const float side : {-1.0f, 1.0f}) {
            DrivePile(bay.At({side * 0.85f, 0, 0}), 0.16f, -0.1f);
            // The brush stands at the far end of the bay, so the beams are centred half a length
            // back and reach the previous point.
            bay.At({side * 0.6f, -0.11f, -length / 2})
                .Paint("woodDark", primitives::Box({0.25f, 0.28f, length}, 0));
        }
    }
}

} // namespace engine
