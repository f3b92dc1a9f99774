#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/buildings/Building.h"

namespace game {

/// A building that nobody pays for: an island builds its bridges when it is unlocked.
class Bridge final : public Building {
public:
    static void Describe(Type<Bridge>& type);
};

/// Plays effects while the player is on a bridge.
class BridgeTrigger final : public Component {
public:
    static void Describe(Type<BridgeTrigger>& type);

private:
    void OnCreate() override;

    void OnEntered(Ref<Collider> other) const;
    void OnLeft(Ref<Collider> other) const;

    std::vector<Ref<ParticleSystem>> fxs;
};

} // namespace game
