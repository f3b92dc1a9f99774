/*
 * Lays one particle over each point of a grid that covers the island. PuffPlaces picks the points
 * inside the widened outline, and CoverAndClear emits that many particles and moves them there.
 */
#include "game/stage/IslandMist.h"

#include "engine/particles/ParticleSystem.h"

namespace game {
namespace {

constexpr float puffSpacing = 2.8f;
constexpr float puffScatter = 0.9f;
constexpr float puffHeight = 0.8f;

/// How far beyond the grass the puffs lie, to hide the beach too.
constexpr float mistOverhang = 1.5f;

} // namespace

SKERRY_REGISTER(IslandMist);

void IslandMist::Describe(Type<IslandMist>& type) {
    type.Field("island", &IslandMist::_island).Required();
}

void IslandMist::CoverAndClear() {
    const std::vector<Vector3> places = PuffPlaces();
    const Ref<ParticleSystem> system = Find<ParticleSystem>();
    // Old puffs are cleared first, and the cap equals the number of places, so each particle's
    // index has a place to match.
    system->StopAndClear();
    system->maxParticles = static_cast<int>(places.size());
    system->Emit(system->maxParticles);

    std::vector<Particle> puffs(system->Particles().begin(), system->Particles().end());
    for (std::size_t index = 0; index < puffs.size(); ++index) {
        puffs[index].position = places[index] + Random::Shared().OnUnitSphere() * puffScatter;
    }
    system->SetParticles(puffs);
}

std::vector<Vector3> IslandMist::PuffPlaces() const {
    const outline::Points covered = outline::Grown(_island->Edge(), mistOverhang);
    const Rect area = outline::BoundsOf(covered);

    std::vector<Vector3> places;
    // The outline is flat and local to the island, so its y serves as z here. An area 7 wide gets
    // columns at 0, 2.8 and 5.6 from its edge.
    for (float z = area.Min().y; z <= area.Max().y; z += puffSpacing) {
        for (float x = area.Min().x; x <= area.Max().x; x += puffSpacing) {
            if (outline::Contains(covered, {x, z})) {
                places.push_back(_island->GetNode()->TransformPoint({x, puffHeight, z}));
            }
        }
    }
    return places;
}

} // namespace game
