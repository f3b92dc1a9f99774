#pragma once

#include "engine/curves/BezierCurve.h"

namespace engine {

/// Puts its node at a place on a curve, when asked to. The curve must not be on or below that node.
class CurveMover final : public Component {
public:
    static void Describe(Type<CurveMover>& type);

    /// `t` runs from 0 at the curve's start to 1 at its end.
    void Move(float t);

    Ref<BezierCurve> curve;

    /// Whether the node also turns to the curve's heading. It stays level.
    bool facesAlong = true;
};

} // namespace engine
