#pragma once

#include "game/Prelude.h"

#include <vector>

namespace game {

/// The train of a railway station. It runs in a straight line to one of its two goals.
class Train final : public Component {
public:
    static void Describe(Type<Train>& type);

    /// Pulls in. With a time of 0 it is there at once, and in silence.
    void MoveTrainToStart(float time);
    void MoveTrainToFinish(float time);

    /// What the camera looks at as an arrival begins.
    Ref<Node> cameraStart;

private:
    void OnCreate() override;

    void RollTo(const Node& goal, float time, tween::Ease ease, std::string_view sound) const;

    Ref<Node> startGoal;
    Ref<Node> finishGoal;
    std::vector<Ref<Node>> trainWheels;
};

} // namespace game
