#pragma once

#include "game/tutorials/screens/TutorScreen.h"

namespace game {

/// A finger that traces a way over the world, again and again.
class FingerPathTutor final : public TutorScreen {
public:
    static void Describe(Type<FingerPathTutor>& type);

    /// The positions become points of the canvas. Without any, it does nothing.
    void ShowFingerPath(std::vector<Vector3>& worldPositions, Callback<> onUpdate,
                        Callback<> onStepComplete);

private:
    void StopLooping() override { tween::Kill(pathCursor); }

    Ref<Node> pathCursor;
};

} // namespace game
