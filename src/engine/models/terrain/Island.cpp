/*
 * Builds an island: its coast, the colliders that keep walkers on it, and its plants. The edge is
 * worked out once per drawing and shared by all three. Decks and taken places marked by other
 * scenery are carried into the island's space, where decks cut gates in the rim and taken places
 * keep plants away. That scenery must therefore have made its marks before the island is drawn.
 */
#include "engine/models/terrain/Island.h"

#include "engine/graphics/Shore.h"
#include "engine/models/Model.h"
#include "engine/models/terrain/Barrier.h"
#include "engine/models/terrain/Coast.h"
#include "engine/scene/Scenes.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

SKERRY_REGISTER(Island);

namespace {

/// A node's pose in the world, leaving out every scale: an island may be created while it is still
/// growing out of nothing.
Matrix4 UnscaledPose(const Node& node) {
    const Matrix4 local = ComposeMatrix(node.LocalPosition(), node.LocalRotation(), Vector3(1));
    // Climbs to the root, composing each pose with a scale of 1. Parent offsets are therefore used
    // at full size.
    return node.Parent() ? UnscaledPose(*node.Parent()) * local : local;
}

/// Takes a figure from one node's space into another's.
outline::Points Carried(outline::Points figure, const Node& from, const Node& to) {
    // Goes out to the world from the first node and back into the second. Both poses leave out
    // scale, so lengths stay the same.
    const Matrix4 matrix = glm::affineInverse(UnscaledPose(to)) * UnscaledPose(from);
    for (Vector2& point : figure) {
        point = outline::FromAbove(TransformPoint(matrix, outline::OnGround(point)));
    }
    return figure;
}

struct RimStretch {
    Vector2 from;
    Vector2 to;
};

/// Takes the stretches that lie on a deck out of `rim`.
Barrier CutGate(std::vector<RimStretch>& rim, const outline::Points& deck) {
    const auto isOnDeck = [&](const RimStretch& stretch) {
        // The midpoint decides for the whole stretch: one from (0,0) to (1,0) is tested at
        // (0.5,0). A stretch is never split.
        return outline::Contains(deck, (stretch.from + stretch.to) / 2.0f);
    };

    Barrier gate;
    for (const RimStretch& stretch : rim) {
        if (isOnDeck(stretch)) {
            gate.AddWall(stretch.from, stretch.to);
        }
    }
    // Removed only after the gate has copied them, so each stretch ends up in either a gate or the
    // rim.
    std::erase_if(rim, isOnDeck);
    return gate;
}

} // namespace

void Island::Describe(Type<Island>& type) {
    type.Base<Scenery>();
    type.Field("outline", &Island::_outline).Required();
    type.Field("beach", &Island::_beach);
    type.Field("groves", &Island::_groves);
}

outline::Points Island::Edge() const {
    return GrassEdge(_outline.points);
}

void Island::DrawSurroundings(const Brush& brush) {
    const outline::Points edge = Edge();
    GetNode()->FindOrAdd<Shore>()->AddBeach(DrawCoast(edge, _beach, brush));
    CreateGroundAndRim(edge);

    Planter planter(edge, brush);
    // Comes before any planting, since the planter has to know the taken places when it chooses
    // spots.
    KeepOffTakenPlaces(planter);
    planter.MottleGrass();
    for (const Grove& grove : _groves) {
        // A grove that names no trees of its own gets those of the landscape.
        planter.Plant(grove, grove.trees.empty() ? GetLandscape().trees : grove.trees);
    }
    for (const Scatter& scatter : GetLandscape().scatter) {
        planter.Strew(scatter);
    }
}

void Island::KeepOffTakenPlaces(Planter& planter) const {
    for (const Ref<Scenery>& scenery : Scenes::FindAll<Scenery>(Search::IncludeInactive)) {
        for (const outline::Points& figure : scenery->Marks().taken) {
            planter.KeepOff(Carried(figure, *scenery->GetNode(), *GetNode()));
        }
    }

    for (const Ref<Model>& model : Scenes::FindAll<Model>(Search::IncludeInactive)) {
        // Taken by value, because the points are scaled in place and then moved on.
        for (outline::Points figure : model->Footprint()) {
            for (Vector2& point : figure) {
                // `Carried` leaves out scale, so the model's own is applied first. Scales of its
                // parents stay out.
                point *= outline::FromAbove(model->GetNode()->LocalScale());
            }
            planter.KeepOff(Carried(std::move(figure), *model->GetNode(), *GetNode()));
        }
    }
}

void Island::CreateGroundAndRim(const outline::Points& edge) {
    Barrier ground;
    // Spaced more widely than the grass edge, which gives the collider fewer triangles.
    ground.AddFloor(outline::Resampled(edge, 1));
    ground.Build(*GetNode(), "Ground", "Ground");

    constexpr float rimInset = 0.1f;
    // Slightly inside the grass, so walkers stop before the drop.
    const outline::Points posts = outline::Grown(edge, -rimInset);
    std::vector<RimStretch> stretches;
    for (std::size_t i = 0; i < posts.size(); ++i) {
        stretches.push_back({posts[i], posts[(i + 1) % posts.size()]});
    }

    for (const Ref<Scenery>& scenery : Scenes::FindAll<Scenery>(Search::IncludeInactive)) {
        for (const Deck& deck : scenery->Marks().decks) {
            // Each deck cuts from what earlier decks left, so a stretch under two decks goes to
            // the first one's gate.
            const Barrier gate =
                CutGate(stretches, Carried(deck.Corners(), *scenery->GetNode(), *GetNode()));
            // Empty when the deck touches no part of this rim, as with a bridge to another island.
            // Otherwise the scenery that owns the deck is handed the gate's collider.
            if (const Ref<MeshCollider> collider = gate.Build(*GetNode(), "Gate", "Obstacle")) {
                scenery->KeepGate(collider);
            }
        }
    }

    // Built last, from the stretches that no deck has claimed.
    Barrier rim;
    for (const RimStretch& stretch : stretches) {
        rim.AddWall(stretch.from, stretch.to);
    }
    rim.Build(*GetNode(), "Rim", "Obstacle");
}

} // namespace engine
