#pragma once

#include "engine/animation/Animator.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "game/characters/player/MoveSoundHandler.h"
#include "game/resources/carrying/StackHandler.h"

namespace game {

/// While it is enabled the player sits on a bike, with the stack on its rack.
class BikeViewEffect final : public Component {
public:
    static void Describe(Type<BikeViewEffect>& type);

    /// For a change of skin, also in the middle of a ride.
    void SetAnimator(Ref<Animator> animator);
    void SetMoveSoundHandler(Ref<MoveSoundHandler> handler);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    Ref<Node> _bikePrefab;
    Ref<Animator> _playerAnimator;
    Ref<StackHandler> _stack;
    Ref<MoveSoundHandler> _moveSoundHandler;
    Ref<AudioClip> _moveClip;

    Ref<Node> _bikeInstance;

    /// A skinned bike steers by two blend shapes. One of parts has an animator, which is handed the
    /// rider's "Run" and "Rotate".
    Ref<SkinnedMeshRenderer> _bikeMesh;
    Ref<Animator> _bikeAnimator;
};

} // namespace game
