/*
 * Runs a service worker as a small state machine: Move while strolling, MoveToBuilding on the way
 * to trouble, FixingIncident at work, then Move again. OnFrame looks for trouble only in Move and
 * replaces the stroll with AnswerCall, which chains Approach and Fix and goes back to Wander.
 * _targetBuilding is set before that chain starts and is read throughout it. Boarding a car or
 * entering a building stops whatever routine is running and starts its own.
 */
#include "game/characters/services/Character_EventService.h"

#include "game/buildings/Building.h"
#include "game/buildings/props/CharacterEnter.h"
#include "game/characters/services/Strolling.h"
#include "game/characters/services/WaterEventAnimation.h"
#include "game/events/buildings/BuildingEventsController.h"
#include "game/events/buildings/InteractiveCharacterController.h"
#include "game/vehicles/services/BuildingEventServiceCar.h"

namespace game {
namespace {

constexpr float callOutSpeed = 5;
constexpr float workerRepairPerSecond = 0.1f;
constexpr float workAnimationStep = 0.1f; ///< For each frame.
constexpr float turnToWorkSeconds = 0.3f;
constexpr float lookAgainSeconds = 0.15f;
constexpr float entranceSampleDistance = 2;

constexpr float offDutySpeed = 3;

} // namespace

SKERRY_REGISTER(Character_EventService);

void Character_EventService::Describe(Type<Character_EventService>& type) {
    using Self = Character_EventService;
    type.Field("_character", &Self::_character).Required();
    type.Field("_navigator", &Self::_navigator).Required();
    type.Field("isRandomMoveable", &Self::isRandomMoveable);
    type.Field("isFindEventBuildings", &Self::isFindEventBuildings);
    type.Field("isCanFindOtherBuildings", &Self::isCanFindOtherBuildings);
    type.Field("animKey", &Self::animKey);
    type.Field("maxWalkRadius", &Self::maxWalkRadius);
    type.Field("_eventType", &Self::_eventType);
    type.Field("waterEventAnimation", &Self::waterEventAnimation).Required();
}

Vector3 Character_EventService::RandomPointInBounds(const Bounds& box) {
    Random& random = Random::Shared();
    const Vector3 share{random.Fraction(), random.Fraction(), random.Fraction()};
    // Each axis gets its own share: with a minimum of 2, a size of 4 and a share of 0.25, the
    // coordinate is 3.
    return box.Min() + box.size * share;
}

void Character_EventService::OnCreate() {
    _eventsController = DiNodeExternal::Get<BuildingEventsController>();
    _interactiveCharacterController = DiNodeExternal::Get<InteractiveCharacterController>();
}

void Character_EventService::OnFirstFrame() {
    if (isRandomMoveable) {
        Start(Wander());
    }
}

void Character_EventService::OnFrame() {
    if (!isFindEventBuildings) {
        return;
    }
    // A worker who is already answering a call does not look for another one; the frame only eases
    // the animation.
    if (_characterState != CharacterState::Move) {
        EaseWorkAnimation();
        return;
    }

    if (const Ref<Building> building = FindBuildingInTrouble()) {
        _targetBuilding = building;
        // Marks the building as this worker's target; AnswerCall takes the mark back when the work
        // is over.
        _interactiveCharacterController->SetTargetBuilding(building, true);
        // Must come before Start, or it would stop AnswerCall along with the stroll.
        StopAllRoutines();
        _navigator->StopPath();
        Start(AnswerCall());
    }
}

void Character_EventService::EaseWorkAnimation() const {
    const Ref<Animator> animator = _character->anim;
    const float goal = _characterState == CharacterState::FixingIncident ? 1 : 0;
    // Moves by 0.1 in each frame, so going from 0 to 1 takes ten frames, whatever their length.
    animator->SetFloat("Active",
                       MoveTowards(animator->GetFloat("Active"), goal, workAnimationStep));
}

Ref<Building> Character_EventService::FindBuildingInTrouble() const {
    if (!isCanFindOtherBuildings) {
        // Asks for a free building, whereas the lookup below goes by the kind of event alone.
        return _interactiveCharacterController->GetFreeBuilding(ToGameEventType(_eventType));
    }
    const Ref<BuildingEventHolder> holder = _eventsController->FindControllerByState(_eventType);
    return holder ? holder->building() : nullptr;
}

bool Character_EventService::IsEventRunning() const {
    return _targetBuilding->stateController()->currentState() != nullptr;
}

void Character_EventService::SetOnCall(bool onCall) const {
    _character->movementModule->SetSpeed(onCall ? callOutSpeed : offDutySpeed);
    _character->anim->SetBool("Start_Active", onCall);
    _character->anim->SetBool("End_Active", !onCall);
}

Routine Character_EventService::AnswerCall() {
    co_await Approach();
    tween::Kill(GetNode());
    co_await Fix();

    _interactiveCharacterController->SetTargetBuilding(_targetBuilding, false);
    Start(Wander());
}

Routine Character_EventService::Approach() {
    _characterState = CharacterState::MoveToBuilding;
    Log::Info("{}", Name());
    SetOnCall(true);
    // The value is not eased in Move, so it may still be where the last job left it.
    _character->anim->SetFloat("Active", 0);

    const Bounds zone = _targetBuilding->stateController()->GetEventZoneMesh()->GetBounds();
    // Tries a new random point in each physics step until the navigator accepts one. The event is
    // tested first, so no path is requested once the trouble is over.
    while (IsEventRunning() && !_navigator->SetDestination(RandomPointInBounds(zone), infinity)) {
        co_await NextPhysicsStep();
    }

    // Waits before the first test, so destinationReached is read 0.15 seconds after the path was
    // set and not in the same step. The end of the event also ends the walk.
    do {
        co_await GameSeconds(lookAgainSeconds);
    } while (IsEventRunning() && !_navigator->destinationReached);
}

Routine Character_EventService::Fix() {
    _characterState = CharacterState::FixingIncident;
    _navigator->StopPath();

    const bool isFireman = _eventType == BuildingEventEnum::Fire;
    if (isFireman) {
        waterEventAnimation->GetToolObject()->SetActive(true);
    }
    _character->movementModule->LookAt(_targetBuilding->GetNode(), turnToWorkSeconds);
    // The rate is handed over once and the holder does the repairing. The loop below only waits
    // for the event to end, whoever brings that about.
    _targetBuilding->stateController()->StartRepair(workerRepairPerSecond);

    while (IsEventRunning()) {
        co_await NextPhysicsStep();
    }

    if (isFireman) {
        waterEventAnimation->GetToolObject()->SetActive(false);
        waterEventAnimation->DestroyFireFx();
    } else {
        waterEventAnimation->DestroyVirusFx();
    }
}

Routine Character_EventService::Wander() {
    // This is what makes OnFrame look for trouble again.
    _characterState = CharacterState::Move;
    SetOnCall(false);
    co_await StrollAbout(_navigator, maxWalkRadius);
}

void Character_EventService::EnterServiceCar(Ref<BuildingEventServiceCar> car) {
    // Stops a stroll or a call that would otherwise go on steering the same navigator.
    StopAllRoutines();
    Start(Board(car));
}

Routine Character_EventService::Board(Ref<BuildingEventServiceCar> car) {
    const Vector3 door = car->GetClosestExit(Position())->Position();
    // Without a path to the door the wait is skipped and the worker boards from where they stand.
    // WalkIn differs: there, no path means not entering.
    if (_navigator->SetDestination(door, entranceSampleDistance)) {
        co_await Until([this] { return !_navigator->pathIsRunning; });
    }
    // The walk can take many frames, so the car is tested again before it is used.
    if (car) {
        car->EnterConnectedCharacter(this);
    }
}

void Character_EventService::EnterEventBuilding(Ref<Building> building) {
    StopAllRoutines();
    Start(WalkIn(building));
}

Routine Character_EventService::WalkIn(Ref<Building> building) {
    const Ref<CharacterEnter> door = building->characterEnter();
    if (!_navigator->SetDestination(door->enterPoint()->Position(), entranceSampleDistance)) {
        co_return;
    }

    co_await Until([this] { return !_navigator->pathIsRunning; });
    // Ends tweens on this node before the door takes the character over.
    tween::Kill(GetNode());
    door->EnterCharacter(_character);
}

} // namespace game
