#pragma once

#include "engine/models/terrain/Planter.h"
#include "engine/models/terrain/Scenery.h"

namespace engine {

/// Scenery with land under it, made from an outline: grass, cliff and beach, groves, and the
/// landscape's scatter. Nothing grows on any scenery's ways or under any standing model, hidden
/// ones included. Its child "Ground" is the collider to walk on and "Rim" the wall round it, which
/// opens where a bridge or a pier crosses.
class Island final : public Scenery {
public:
    static void Describe(Type<Island>& type);

    /// The edge of the grass, in its node's space.
    outline::Points Edge() const;

private:
    void DrawSurroundings(const Brush& brush) override;

    void KeepOffTakenPlaces(Planter& planter) const;
    void CreateGroundAndRim(const outline::Points& edge);

    Figure _outline;
    float _beach = 1; ///< Scales the width of the sand.
    std::vector<Grove> _groves;
};

} // namespace engine
