#pragma once

#include "engine/physics/Collider.h"
#include "framework/movement/IMoveable.h"
#include "game/Prelude.h"

namespace game {

/// Knows whether the player is inside the trigger on its node.
class PlayerTrigger final : public Component {
public:
    bool HasPlayer() const { return static_cast<bool>(_collisionMoveable); }
    bool HasPlayerAndIdle() const;

private:
    void OnCreate() override;
    void OnDisable() override { _collisionMoveable = {}; }

    void OnEnter(Ref<Collider> other);
    void OnExit(Ref<Collider> other);

    Ref<IMoveable> _collisionMoveable;
};

} // namespace game
