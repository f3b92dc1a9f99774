#pragma once

#include "engine/curves/BezierCurve.h"
#include "framework/movement/IMoveable.h"
#include "game/Prelude.h"

namespace game {

/// Steers a body after a point that runs along a curve, and waits for it when it falls behind.
class BezierMover final : public Component {
public:
    static void Describe(Type<BezierMover>& type);

    void ConnectMoveable(Ref<IMoveable> body) { moveable = body; }
    void SetCurve(Ref<BezierCurve> curve);
    void ResetPath();

    void Run() { _move = true; }
    void Stop() { _move = false; }

    bool Reached() const { return _reached; }

    /// The point runs on only while the body is nearer than this.
    float reachDistance = 1;
    float speed = 3;

    /// Holds the body still.
    bool pause = false;

    /// The body does not slow down as it closes in.
    bool normalizeSpeed = false;

private:
    void OnFrame() override;

    Ref<BezierCurve> _bezierCurve;
    Ref<IMoveable> moveable;
    bool _move = false;
    bool _reached = false;
    float _progress = 0;
    float _pathLenght = 0;
};

} // namespace game
