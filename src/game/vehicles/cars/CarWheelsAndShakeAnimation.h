#pragma once

#include "engine/graphics/SkinnedMeshRenderer.h"
#include "game/Prelude.h"

#include <vector>

namespace game {

/// Steers a car's wheels and shakes its body while it moves. A skinned car does so by blend shapes,
/// and one that is made of parts by moving those.
class CarWheelsAndShakeAnimation final : public Component {
public:
    static void Describe(Type<CarWheelsAndShakeAnimation>& type);

    void UpdateAnimation(Vector3 moveDirection);

    void EnableShakingBone();

    /// A car without a skinned mesh shakes its bone instead.
    void EnableShakingBlendShape();

private:
    void TurnWheelParts(float steering, float throttle);
    void KeepShaking(tween::Tween shake);

    Ref<Node> carBone;
    Vector3 boneShake{0, 0, 0.00175f};

    Ref<SkinnedMeshRenderer> carMesh;
    int wheelsRightID = 0;
    int wheelsLeftID = 0;
    int shakeID = 0;

    std::vector<Ref<Node>> frontWheels;
    std::vector<Ref<Node>> rearWheels;

    tween::Tween truckShaking;
    float _wheelRoll = 0;
};

} // namespace game
