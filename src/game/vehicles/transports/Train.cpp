/*
 * Moves a train to its start or finish goal, with a sound and turning wheels. Both runs go through
 * `RollTo`; they differ in goal, easing and clip, slowing down on arrival and gathering speed on
 * departure.
 */
#include "game/vehicles/transports/Train.h"

#include "framework/audio/AudioHandler.h"

namespace game {
namespace {

constexpr float trainVolume = 0.5f;
constexpr Vector3 threeWheelTurns{1080, 0, 0};

} // namespace

SKERRY_REGISTER(Train);

void Train::Describe(Type<Train>& type) {
    type.Field("cameraStart", &Train::cameraStart).Required();
    type.Field("startGoal", &Train::startGoal).Required();
    type.Field("finishGoal", &Train::finishGoal).Required();
    type.Field("trainWheels", &Train::trainWheels);
}

void Train::OnCreate() {
    // The goals must not ride along. Those that are elsewhere go on moving with their island.
    for (const Ref<Node>& goal : {startGoal, finishGoal}) {
        if (goal->IsWithin(*GetNode())) {
            goal->SetParent({});
        }
    }
}

void Train::MoveTrainToStart(float time) {
    // Skips `RollTo` altogether, so the wheels stay still as well.
    if (time == 0) {
        GetNode()->SetPosition(startGoal->Position());
    } else {
        RollTo(*startGoal, time, tween::Ease::OutSine, "train_arrived");
    }
}

void Train::MoveTrainToFinish(float time) {
    RollTo(*finishGoal, time, tween::Ease::InSine, "train_away");
}

void Train::RollTo(const Node& goal, float time, tween::Ease ease, std::string_view sound) const {
    AudioHandler::PlayClip(sound, trainVolume);
    tween::Move(GetNode(), goal.Position(), time).SetEase(ease);
    for (const Ref<Node>& wheel : trainWheels) {
        // 1080 degrees is three full turns, which end where they began, so the mode has to allow
        // angles beyond 360. Sharing the train's time and easing makes the wheels start and stop
        // with it.
        tween::LocalRotate(wheel, threeWheelTurns, time, tween::RotateMode::Beyond360)
            .SetEase(ease);
    }
}

} // namespace game
