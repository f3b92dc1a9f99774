#pragma once

#include "engine/animation/Animator.h"
#include "engine/curves/CurveMover.h"
#include "game/Prelude.h"

#include <vector>

namespace game {

/// The airship of an airship station. It comes in along a curve, and leaves through waypoints.
class Airship final : public Component {
public:
    static void Describe(Type<Airship>& type);

    /// How full its balloon is, from 0 to 1.
    void SetProgress(float progress) { _animator->SetFloat("Inflate", progress); }

    void FlyBezier(tween::Ease ease, float time);
    void MoveToPathEnd() { _bezierMover->Move(1); }
    void Fly(tween::Ease ease, float time);

private:
    std::vector<Ref<Node>> flyWaypoints;
    Ref<CurveMover> _bezierMover;
    Ref<Animator> _animator;
};

} // namespace game
