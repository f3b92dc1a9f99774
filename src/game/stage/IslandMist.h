#pragma once

#include "engine/models/terrain/Island.h"
#include "game/Prelude.h"

namespace game {

/// The bank of cloud that a new island comes out of. The land itself never moves, so its colliders,
/// paths and shore are right from the first frame. The puffs look as the `ParticleSystem` beside it
/// says.
class IslandMist final : public Component {
public:
    static void Describe(Type<IslandMist>& type);

    /// Hides the whole island at once under puffs, which then melt away.
    void CoverAndClear();

private:
    /// In the world, spread over the land and its beach.
    std::vector<Vector3> PuffPlaces() const;

    Ref<Island> _island;
};

} // namespace game
