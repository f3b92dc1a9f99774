/*
 * Adds the water cannon to a car whose driving is decided by `_eventService`. Its arrival event
 * starts `Spray`, which aims, waits for the swing and then turns on the water and the pump. Its
 * finish event undoes all of that, at whatever point `Spray` has got to.
 */
#include "game/vehicles/services/FireTruck.h"

#include "game/events/buildings/BuildingEventHolder.h"

namespace game {
namespace {

constexpr float cannonSwingSeconds = 0.5f;
constexpr Vector3 cannonAtRest{0, -90, 0};
constexpr float pumpStrokeSeconds = 0.5f;
constexpr Vector3 swollenBarrel{1.25f, 1.25f, 0.9f};

} // namespace

SKERRY_REGISTER(FireTruck);

void FireTruck::Describe(Type<FireTruck>& type) {
    type.Base<CarBase>();
    type.Field("_water", &FireTruck::_water).Required();
    type.Field("_hydrant", &FireTruck::_hydrant).Required();
    type.Field("_hydrantAnimation", &FireTruck::_hydrantAnimation).Required();
    type.Field("_eventService", &FireTruck::_eventService).Required();
    type.Field("_hydrantCarAnimation", &FireTruck::_hydrantCarAnimation).Required();
}

void FireTruck::OnCreate() {
    _eventService->onArriveToEvent.Add(this, &FireTruck::OnFireEvent);
    _eventService->onEventFinished.Add(this, &FireTruck::OnEventFinished);
    _animation->EnableShakingBlendShape();
    _hydrantCarAnimation->EnableShakingBlendShape();
}

void FireTruck::OnFrame() {
    // This override replaces the base's frame step, so it has to be called by hand.
    CarBase::OnFrame();
    _hydrantCarAnimation->UpdateAnimation(_movementModule->MoveDirection());
}

void FireTruck::OnFireEvent(Ref<Building> building) {
    Start(Spray(building->stateController()->Position()));
}

Routine FireTruck::Spray(Vector3 target) {
    Vector3 level = Normalized(target - _hydrant->Position());
    // Drops the height, so the cannon turns sideways without tilting. The stream's length still
    // uses the full distance to the target.
    level.y = 0;

    tween::Rotate(_hydrant, LookRotation(level), cannonSwingSeconds);
    _water->MaxLength = glm::distance(_hydrant->Position(), target);
    // Holds the water back for the half second the swing takes.
    co_await GameSeconds(cannonSwingSeconds);

    _water->GetNode()->SetActive(true);
    _water->GetNode()->SetRotation(LookRotation(level));

    _hydrantSkinnedTween.Kill();
    // Swells for half a second and shrinks for another, without end, until killed.
    _hydrantSkinnedTween =
        tween::Number(0, 1, pumpStrokeSeconds, {this, &FireTruck::ShowPumpStroke})
            .SetEase(tween::Ease::InOutSine)
            .SetLoops(tween::endless, tween::LoopType::Yoyo);
}

void FireTruck::ShowPumpStroke(float weight) const {
    // Halfway, at 0.5, the barrel is 1.125 wide and 0.95 long.
    _hydrantAnimation->SetLocalScale(Lerp(Vector3(1), swollenBarrel, weight));
}

void FireTruck::OnEventFinished() {
    // Without this, a `Spray` still waiting for its swing would turn the water on after the fire
    // is out.
    StopAllRoutines();
    tween::Kill(_hydrant);
    tween::LocalRotate(_hydrant, cannonAtRest, cannonSwingSeconds);

    _water->GetNode()->SetActive(false);
    _hydrantSkinnedTween.Kill();
    // A killed tween leaves the barrel at whatever size it had, so it is set back to normal.
    ShowPumpStroke(0);
}

} // namespace game
