/*
 * Draws lines of shapes into a sculpture, then turns that into chunks of mesh, floors, walls and
 * obstacles for the shore. The sculpture is made by the first call of Marks, which may come before
 * OnCreate; the surroundings are later drawn into the same one. Gates work in reverse: they are
 * off while the scenery is enabled and on while it is not.
 */
#include "engine/models/terrain/Scenery.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Shore.h"
#include "engine/models/terrain/Barrier.h"

namespace engine {

SKERRY_REGISTER(Scenery);

void Scenery::Describe(Type<Scenery>& type) {
    // The ground is there before anything that stands on it starts to move or looks for it.
    constexpr int beforeEverything = -10000;

    type.Priority(beforeEverything);
    type.Field("shapes", &Scenery::_shapes);
    type.Field("landscape", &Scenery::_landscape);
    type.Field("seed", &Scenery::_seed);
}

const SiteMarks& Scenery::Marks() {
    if (!_sculpture) {
        const ColorScope colors(GetLandscape().colors);
        Random random(_seed);
        DrawShapes(_shapes.Shapes(),
                   Brush(_sculpture.emplace(Sculpture::Layout::Scenery), colors, random));
    }
    return _sculpture->marks;
}

void Scenery::KeepGate(Ref<Collider> gate) {
    // A gate may arrive before or after OnEnable has run, so it is set by the present state at
    // once.
    gate->SetEnabled(!IsActiveAndEnabled());
    _gates.push_back(gate);
}

// The search starts at the parent, so that this scenery is not its own answer. The one found asks
// further up in turn if it has no landscape either.
const Landscape& Scenery::GetLandscape() {
    if (!_landscape) {
        const Ref<Node> parent = GetNode()->Parent();
        const Ref<Scenery> above = parent ? parent->FindInParents<Scenery>() : nullptr;
        return above ? above->GetLandscape() : *Assets::Load<Landscape>("spring");
    }
    return *_landscape;
}

// The surroundings must be drawn before the batches are taken, or they would be missing from the
// chunks. `marks` refers into the sculpture, so wet figures that the surroundings add reach the
// shore too.
void Scenery::OnCreate() {
    const SiteMarks& marks = Marks();

    const ColorScope colors(GetLandscape().colors);
    // A fresh start from the seed makes the surroundings the same whether Marks ran just now or
    // long before.
    Random random(_seed);
    DrawSurroundings(Brush(*_sculpture, colors, random));

    CreateChunks();
    CreateColliders();
    for (const outline::Points& figure : marks.wet) {
        GetNode()->FindOrAdd<Shore>()->AddObstacle(figure);
    }
}

void Scenery::OnEnable() {
    SetGatesShut(false);
}

void Scenery::OnDisable() {
    SetGatesShut(true);
}

void Scenery::CreateChunks() {
    for (Sculpture::Batch& batch : _sculpture->TakeBatches(0)) {
        const Ref<Node> chunk = Node::Create("Chunk", GetNode());
        chunk->SetLayer(GetNode()->Layer());
        chunk->AddComponent<MeshRenderer>()->mesh = Mesh::Create(std::move(batch.mesh), chunk);
    }
}

void Scenery::CreateColliders() {
    Barrier floors;
    Barrier walls;
    for (const outline::Points& figure : Marks().solid) {
        walls.AddWallsAround(figure);
    }

    // Corners 0 to 1 and 2 to 3 are the deck's long sides. Its ends stay open to walk through,
    // except the far one, 1 to 2, of a dead end.
    for (const Deck& deck : Marks().decks) {
        const outline::Points corners = deck.Corners();
        floors.AddFloor(corners);
        walls.AddWall(corners[0], corners[1]);
        walls.AddWall(corners[2], corners[3]);
        if (deck.isDeadEnd) {
            walls.AddWall(corners[1], corners[2]);
        }
    }

    floors.Build(*GetNode(), "Decks", "Ground");
    walls.Build(*GetNode(), "Walls", "Obstacle");
}

void Scenery::SetGatesShut(bool areShut) {
    for (const Ref<Collider>& gate : _gates) {
        if (gate) {
            gate->SetEnabled(areShut);
        }
    }
}

} // namespace engine
