/*
 * Turns bones that the clips have already posed toward an IK pass's goals. BeginPass reads the
 * hand from the posed nodes, and Solve then turns spine, head, arm and hand in place, so both
 * belong after the rig has been applied.
 */
#include "engine/animation/IkSolver.h"

#include "engine/animation/Rig.h"

namespace engine {

namespace {

constexpr float furthestSpineTurn = 50;
constexpr float furthestHeadTurn = 75;

void TurnToward(Ref<Node> bone, Vector3 target, float weight, float furthestTurn) {
    if (!bone || weight <= 0 || Approximately(target, bone->Position())) {
        return;
    }
    const Quaternion posed = bone->Rotation();
    const Quaternion facing = LookRotation(target - bone->Position());
    // The limit comes before the weight, so at weight 0.5 the spine turns by at most 25.
    bone->SetRotation(Slerp(posed, RotateTowards(posed, facing, furthestTurn), weight));
}

} // namespace

IkSolver::IkSolver(Rig& rig)
    : _spine(rig.ClaimRotation("Spine")),
      _head(rig.ClaimRotation("Head")),
      _arm(rig.ClaimRotation("ArmR")),
      _hand(rig.ClaimRotation("HandR")) {}

IkPass IkSolver::BeginPass() const {
    return _hand ? IkPass{_hand->Position(), _hand->Rotation()} : IkPass{};
}

void IkSolver::Solve(const IkPass& pass) const {
    // The spine goes first, since turning it also moves the bones below it, and the later steps
    // start from where those then are.
    TurnToward(_spine, pass.lookAtPosition, pass.lookAtWeight * pass.bodyWeight, furthestSpineTurn);
    TurnToward(_head, pass.lookAtPosition, pass.lookAtWeight * pass.headWeight, furthestHeadTurn);
    if (_arm && _hand) {
        Reach(pass);
    }
}

void IkSolver::Reach(const IkPass& pass) const {
    if (pass.rightHandPositionWeight > 0) {
        const Vector3 shoulder = _arm->Position();
        // A world-space turn, so it multiplies the posed rotation from the left.
        const Quaternion swing =
            FromToRotation(_hand->Position() - shoulder, pass.rightHandPosition - shoulder);
        const Quaternion posed = _arm->Rotation();
        _arm->SetRotation(Slerp(posed, swing * posed, pass.rightHandPositionWeight));
    }
    if (pass.rightHandRotationWeight > 0) {
        _hand->SetRotation(
            Slerp(_hand->Rotation(), pass.rightHandRotation, pass.rightHandRotationWeight));
    }
}

} // namespace engine
