#pragma once

#include "engine/animation/IkPass.h"
#include "engine/scene/Node.h"

namespace engine {

class Rig;

/// Bends a posed person toward the goals of an IK pass. Arms have no elbows, so a hand gets as near
/// to its goal as a straight arm can bring it. Bones that a model lacks are skipped.
class IkSolver {
public:
    explicit IkSolver(Rig& rig);

    IkPass BeginPass() const;
    void Solve(const IkPass& pass) const;

private:
    void Reach(const IkPass& pass) const;

    Ref<Node> _spine;
    Ref<Node> _head;
    Ref<Node> _arm;
    Ref<Node> _hand;
};

} // namespace engine
