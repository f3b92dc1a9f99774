/*
 * Drives a guard that strolls near its home until a raccoon comes within range, then hunts it
 * down. OnFrame looks for a target while no pursuit is on, and StartPursuit either starts the
 * Chase routine or settles the matter at once when the camera sees neither party. Both ways finish
 * in EndPursuit, which clears the target, reports the catch to Raccoon::Dead and goes back to the
 * stroll. The raccoons come from the controller's shared list, which loses an entry as soon as
 * that raccoon is caught.
 */
#include "game/events/thieves/Policeman.h"

#include "framework/camera/CameraHandler.h"
#include "game/characters/services/Strolling.h"
#include "game/events/thieves/Raccoon.h"
#include "game/events/thieves/RaccoonEventController.h"

namespace game {
namespace {

constexpr float chaseRepathSeconds = 0.15f;
constexpr float chaseSampleDistance = 1;
constexpr float arrestDistance = 2.2f;

} // namespace

SKERRY_REGISTER(Policeman);

void Policeman::Describe(Type<Policeman>& type) {
    type.Base<Character>();
    type.Field("hostNavigation", &Policeman::hostNavigation).Required();
    type.Field("maxWalkRadius", &Policeman::maxWalkRadius);
    type.Field("speed", &Policeman::speed);
    type.Field("pursuitSpeed", &Policeman::pursuitSpeed);
    type.Field("distanceFindTarget", &Policeman::distanceFindTarget);
}

void Policeman::OnCreate() {
    Initialize();
    _raccoonController = DiNodeExternal::Get<RaccoonEventController>();
}

void Policeman::Initialize() {
    Character::Initialize();
    SetSpeedFactorValue(0);
}

void Policeman::SetSpeedFactorValue(float value) {
    _addSpeedFactor = value;
    // The value is an extra on top of normal pace: 0 gives a factor of 1, and the default
    // pursuitSpeed of 1.35 gives 2.35.
    movementModule->SetSpeedFactor(value + 1);
}

void Policeman::OnFrame() {
    if (_onPursuit) {
        return;
    }

    UpdateAnimation();
    if (const Ref<Raccoon> raccoon = NearestRaccoon()) {
        StartPursuit(raccoon);
    }
}

void Policeman::WalkTheBeat() {
    Start(StrollAbout(hostNavigation, maxWalkRadius));
}

Ref<Raccoon> Policeman::NearestRaccoon() const {
    Ref<Raccoon> nearest;
    // Starting from the search radius makes it the limit as well: at 15, a raccoon 15 or more away
    // is passed over, and the result stays null if there is no closer one.
    float shortest = distanceFindTarget;
    for (const Ref<Node>& raccoon : _raccoonController->raccoons) {
        if (const float way = glm::distance(raccoon->Position(), Position()); way < shortest) {
            shortest = way;
            nearest = raccoon->Find<Raccoon>();
        }
    }
    return nearest;
}

void Policeman::StartPursuit(Ref<Raccoon> raccoon) {
    _targetRaccoon = raccoon;
    // The stroll has to end first, or it would go on steering the same navigator during the chase.
    StopAllRoutines();

    const Ref<Camera> camera = CameraHandler::MainCamera();
    if (camera->Sees(Position()) || camera->Sees(raccoon->Position())) {
        Start(Chase());
    } else {
        EndPursuit(raccoon, true);
    }
}

Routine Policeman::Chase() {
    SetOnPursuit(true);

    while (_targetRaccoon && !_targetRaccoon->isDead()) {
        _timerRecalcultaePath += Time::PhysicsStep();
        // The path is renewed at intervals, not on every step. With steps of 0.02 seconds, the
        // eighth one (0.16) is the first to pass 0.15.
        if (_timerRecalcultaePath >= chaseRepathSeconds) {
            _timerRecalcultaePath = 0;
            hostNavigation->SetDestination(_targetRaccoon->Position(), chaseSampleDistance);
        }

        if (glm::distance(_targetRaccoon->Position(), Position()) < arrestDistance) {
            EndPursuit(_targetRaccoon, false);
            co_return;
        }
        co_await NextPhysicsStep();
    }
    // The target has vanished or somebody else caught it, so there is nobody to report, but the
    // stroll must still resume.
    EndPursuit({}, false);
}

void Policeman::EndPursuit(Ref<Raccoon> raccoon, bool instant) {
    StopAllRoutines();
    SetOnPursuit(false);
    // The parameter is a reference of its own, so clearing the field leaves the raccoon below at
    // hand even when Chase passed in that very field.
    _targetRaccoon = nullptr;

    if (raccoon) {
        raccoon->Dead(GetNode(), instant);
    }
    WalkTheBeat();
}

void Policeman::SetOnPursuit(bool onPursuit) {
    _onPursuit = onPursuit;
    SetSpeedFactorValue(onPursuit ? pursuitSpeed : 0);
    anim->SetBool("Start_Active", onPursuit);
    anim->SetBool("End_Active", !onPursuit);
}

} // namespace game
