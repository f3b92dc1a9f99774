/*
 * Changes how the player looks and sounds during a ride. Enabling spawns the bike under this node,
 * raises the riding layer, moves the stack and sets the movement sound, and disabling undoes each
 * of these. In between, every frame copies the rider's animation values to the bike. The animator
 * and the sound handler can be replaced at any time.
 */
#include "game/buffs/BikeViewEffect.h"

namespace game {
namespace {

constexpr int ridingLayer = 1;
constexpr Vector3 rackPosition{0, 0.983f, -0.856f};
constexpr Vector3 rackAngles{0, 180, 0};

constexpr int steerLeftShape = 0;
constexpr int steerRightShape = 1;
constexpr float fullSteerWeight = 100;

} // namespace

SKERRY_REGISTER(BikeViewEffect);

void BikeViewEffect::Describe(Type<BikeViewEffect>& type) {
    type.Field("_bikePrefab", &BikeViewEffect::_bikePrefab).Required();
    type.Field("_playerAnimator", &BikeViewEffect::_playerAnimator).Required();
    type.Field("_stack", &BikeViewEffect::_stack).Required();
    type.Field("_moveSoundHandler", &BikeViewEffect::_moveSoundHandler).Required();
    type.Field("_moveClip", &BikeViewEffect::_moveClip).Required();
}

void BikeViewEffect::SetAnimator(Ref<Animator> animator) {
    _playerAnimator = animator;
    // Outside a ride it is enough to store the animator, since OnEnable raises the layer on
    // whichever one is held then.
    if (IsActiveAndEnabled()) {
        _playerAnimator->SetLayerWeight(ridingLayer, 1);
    }
}

void BikeViewEffect::SetMoveSoundHandler(Ref<MoveSoundHandler> handler) {
    _moveSoundHandler = handler;
    if (IsActiveAndEnabled()) {
        _moveSoundHandler->SetNewMoveSound(_moveClip);
    }
}

void BikeViewEffect::OnEnable() {
    _bikeInstance = Instantiate(_bikePrefab, GetNode());
    _bikeMesh = _bikeInstance->FindInChildren<SkinnedMeshRenderer>();
    _bikeAnimator = _bikeInstance->FindInChildren<Animator>();

    _playerAnimator->SetLayerWeight(ridingLayer, 1);
    _stack->SetStackPositionAndRotation(rackPosition, rackAngles);
    _moveSoundHandler->SetNewMoveSound(_moveClip);
}

void BikeViewEffect::OnFrame() {
    const float turn = _playerAnimator->GetFloat("Rotate");
    if (_bikeMesh) {
        // The sign of the turn picks the shape, and the other one gets 0: a turn of -0.4 gives
        // left 40 and right 0.
        _bikeMesh->SetBlendShapeWeight(steerLeftShape, Clamp01(-turn) * fullSteerWeight);
        _bikeMesh->SetBlendShapeWeight(steerRightShape, Clamp01(turn) * fullSteerWeight);
    }
    if (_bikeAnimator) {
        _bikeAnimator->SetFloat("Rotate", turn);
        _bikeAnimator->SetFloat("Run", _playerAnimator->GetFloat("Run"));
    }
}

void BikeViewEffect::OnDisable() {
    Destroy(_bikeInstance);
    _stack->ResetStackPosition();
    _playerAnimator->SetLayerWeight(ridingLayer, 0);
    _moveSoundHandler->ResetMoveSound();
}

} // namespace game
