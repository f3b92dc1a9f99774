#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Bends a walker's velocity so that it passes other agents instead of walking through them. It
/// only ever sidesteps, so a crowd cannot hold anyone up for good. It moves nothing itself.
class AvoidanceAgent final : public Component {
public:
    static void Describe(Type<AvoidanceAgent>& type);

    /// Called every frame while walking. An agent that is told nothing counts as standing.
    void SetDesiredVelocity(Vector3 velocity);

    /// The horizontal velocity to take: the desired one, when nobody is in the way.
    Vector3 Velocity() const;

    float radius = 0.4f;
    float timeHorizon = 1.2f; ///< Seconds that it looks ahead.
    float priority = 0.5f;    ///< Of two agents, the one with the lower gives more way.
    bool locked = false;      ///< It stands its ground, and others go round it.

private:
    void OnEnable() override;
    void OnDisable() override;

    bool IsWalking() const;

    /// How hard to turn for `other`, from -1 (left) to 1 (right).
    float SidestepFor(const AvoidanceAgent& other, Vector3 offset) const;

    Vector3 _desired;
    float _turn = 0; ///< Degrees to the right of the desired velocity.
    std::int64_t _toldInFrame = -2;
};

} // namespace engine
