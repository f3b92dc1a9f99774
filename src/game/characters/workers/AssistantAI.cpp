/*
 * Drives an assistant through its errands as handlers of a state machine: pick a building site at
 * random, choose an unfinished line of its price that some pile can serve, fetch the goods, hand
 * them in and sell what is left. The handlers move the errand on by triggering the names in
 * `errand`. They pass data along through `currentTarget`, `requirements` and `cargo`, so a target
 * must be found before fetching, and a line chosen before handing in. A completion check cuts
 * across these states, and the idle handler throws the whole errand away.
 */
#include "game/characters/workers/AssistantAI.h"

#include "framework/camera/CameraHandler.h"
#include "framework/functions/Extensions.h"
#include "framework/functions/Utilities.h"
#include "framework/registry/DiNodeExternal.h"
#include "framework/relays/OnOverlapBoxHandler.h"
#include "game/buildings/Exchanger.h"
#include "game/characters/Spawning.h"
#include "game/characters/workers/Assistant.h"
#include "game/characters/workers/StateMachine.h"
#include "game/resources/ResourcesCargo.h"
#include "game/resources/carrying/CharacterResourceHolder.h"
#include "game/resources/intakes/ResourceExchanger.h"
#include "game/resources/intakes/ResourcesCollector.h"
#include "game/stage/LevelChunk.h"

namespace game {
namespace {

namespace errand {
// `OnUpdateCheckTargetCompletion` compares the machine's current state with two of these, so they
// serve as names of states as well as triggers.
constexpr std::string_view findTarget = "Find Target";
constexpr std::string_view findResources = "Find Resources";
constexpr std::string_view getResources = "Get Resources";
constexpr std::string_view findDestination = "Find Building Destination";
constexpr std::string_view goToBuilding = "Go To Building";
constexpr std::string_view dropResources = "Drop Resources";
constexpr std::string_view sellResources = "Sell Resources";
} // namespace errand

constexpr float targetPollSeconds = 0.35f;
constexpr float intakeTolerance = 2;
constexpr float dropScatter = 0.5f;
constexpr int dropsPerFrame = 10;

constexpr int mostCargoRetries = 3;
constexpr float cargoRetrySeconds = 0.1f;
constexpr float cargoApproachRadius = 2;
constexpr float cargoTolerance = 2;
constexpr float patienceAtCargo = 2;
constexpr float unseenSeconds = 2;

constexpr float walkPollSeconds = 0.3f;
constexpr float walkTolerance = 1;
constexpr Vector2 walkSeconds{5, 10};

std::vector<Ref<ResourcesCargo>> PilesThatGive(Ref<ResourceData> kind) {
    std::vector<Ref<ResourcesCargo>> piles;
    for (const Ref<ResourcesCargo>& pile : DiNodeExternal::GetList<ResourcesCargo>()) {
        if (pile && pile->resourceType() == kind && pile->collectableResources &&
            pile->GetNode()->IsActive() && pile->GetOccupiedSlotsCount() > 0) {
            piles.push_back(pile);
        }
    }
    return piles;
}

// Counts the sites first, then walks the list again to the one that was drawn. With three sites
// and a draw of 1, the first site lowers `skipped` to 0 and the second is returned. Buildings that
// are no sites leave the count alone, because `&&` stops before the decrement. Without a site the
// result is null.
Ref<Building> AnyBuildingSite() {
    const auto isSite = [](const Ref<Building>& building) {
        return building && building->IsOpenForPayment() && building->repairRecipe &&
               building->buildingCollector;
    };

    const std::vector<Ref<Building>>& buildings = DiNodeExternal::GetList<Building>();
    const auto count = static_cast<int>(std::ranges::count_if(buildings, isSite));
    int skipped = Random::Shared().Range(0, count);
    for (const Ref<Building>& building : buildings) {
        if (isSite(building) && skipped-- == 0) {
            return building;
        }
    }
    return nullptr;
}

// Measures the straight line, not the way on foot. Between two equally near exchangers the earlier
// one in the list wins, and without a built one the result is null.
Ref<Exchanger> NearestExchanger(Vector3 position) {
    Ref<Exchanger> nearest;
    float least = infinity;
    for (const Ref<Building>& building : DiNodeExternal::GetList<Building>()) {
        const Ref<Exchanger> market = building.As<Exchanger>();
        if (market && market->IsBuilt() && glm::distance(market->Position(), position) < least) {
            nearest = market;
            least = glm::distance(market->Position(), position);
        }
    }
    return nearest;
}

// Needs a building with a collector, which `AnyBuildingSite` makes sure of when it picks the
// target.
Vector3 IntakePointNear(const Building& building, Vector3 position) {
    return building.buildingCollector->overlapBox->GetBounds().ClosestPoint(position);
}

} // namespace

SKERRY_REGISTER(AssistantAI);

void AssistantAI::Describe(Type<AssistantAI>& type) {
    // After the navigator, whose steering it cancels while it is paused.
    type.Priority(1);
    type.Field("host", &AssistantAI::host).Required();
    type.Field("hostNavigation", &AssistantAI::hostNavigation).Required();
    type.Field("_stateMachine", &AssistantAI::_stateMachine).Required();
    type.Operation("OnEnterIdleState", &AssistantAI::OnEnterIdleState);
    type.Operation("OnUpdateRandomWalk", &AssistantAI::OnUpdateRandomWalk);
    type.Operation("OnUpdateFindTarget", &AssistantAI::OnUpdateFindTarget);
    type.Operation("OnEnterFindResources", &AssistantAI::OnEnterFindResources);
    type.Operation("OnUpdateGetResource", &AssistantAI::OnUpdateGetResource);
    type.Operation("OnEnterFindBuildingDestination", &AssistantAI::OnEnterFindBuildingDestination);
    type.Operation("OnUpdateGoToBuilding", &AssistantAI::OnUpdateGoToBuilding);
    type.Operation("OnUpdateDropResources", &AssistantAI::OnUpdateDropResources);
    type.Operation("OnUpdateCheckTargetCompletion", &AssistantAI::OnUpdateCheckTargetCompletion);
    type.Operation("OnEnterSellResources", &AssistantAI::OnEnterSellResources);
    type.Operation("OnUpdateCellResources", &AssistantAI::OnUpdateCellResources);
}

void AssistantAI::OnFirstFrame() {
    _stateMachine->Trigger(errand::findTarget);
}

void AssistantAI::OnFrame() {
    // `DisableAI` only clears the flag and leaves the path as it is, so the steering has to be
    // cancelled in every frame of the pause, not just once.
    if (!isRunning) {
        host->movementModule->SetMoveDirection({});
    }
}

int AssistantAI::CarriedCount() const {
    return host->resourceHolder()->GetResourceCount();
}

// False means either that there is no way or that it is still walking. `OnUpdateGoToBuilding` has
// to tell the two apart and therefore asks the navigator itself.
bool AssistantAI::WalkTo(Vector3 point) const {
    return hostNavigation->SetDestination(point, infinity) && hostNavigation->destinationReached;
}

// Choosing an errand

void AssistantAI::OnUpdateFindTarget() {
    if (Time::Now() < findTargetDelay) {
        return;
    }
    // Holds a point in time, not a duration: a poll at 10 s puts the next one at 10.35 s, whether
    // or not this one finds a site.
    findTargetDelay = Time::Now() + targetPollSeconds;

    const Ref<Building> site = AnyBuildingSite();
    if (!site) {
        return;
    }

    // Set before the checks, because `FindResourceRequriments` reads it. If a check fails, the
    // state stays the same and the next poll that finds a site replaces the target.
    currentTarget = site;
    if (hostNavigation->IsDestinationReachable(IntakePointNear(*site, Position()),
                                               intakeTolerance) &&
        FindResourceRequriments()) {
        _stateMachine->Trigger(errand::findResources);
    }
}

// On failure `requirements` is null and the list of piles is empty, so nothing of an earlier
// choice survives.
bool AssistantAI::FindResourceRequriments() {
    requirements = nullptr;
    allRequrimentsCargos.clear();

    Requirements lines = currentTarget->buildingCollector->GetRequriments();
    // Money is struck out along with the finished lines, so an assistant never sets out to fetch
    // it.
    std::erase_if(lines, [](const auto& line) {
        return line->requirementComplete() || line->resourcesDataType->Name() == "Money";
    });

    // The lines are tried in random order, and the first one with a pile to serve it wins; lines
    // that no pile can serve are passed over.
    for (const auto& line : Extensions::Shuffle(lines, true)) {
        allRequrimentsCargos = PilesThatGive(line->resourcesDataType);
        if (!allRequrimentsCargos.empty()) {
            // `ChooseCargo` takes the front of the list, so this shuffle decides which pile is
            // visited.
            Extensions::Shuffle(allRequrimentsCargos, true);
            requirements = line;
            return true;
        }
    }
    return false;
}

// Fetching

void AssistantAI::OnEnterFindResources() {
    // An older search that is still waiting between two tries could otherwise trigger a state
    // change of its own next to the new one.
    _cargoSearch.Stop();
    _cargoSearch = Start(ReachCargo());
}

// Stays with the current line while it is unfinished and draws a new one otherwise. If no line can
// be served, or all tries at a pile fail, the assistant goes back to looking for a target.
Routine AssistantAI::ReachCargo() {
    const bool hasLine = requirements && !requirements->requirementComplete();
    if (hasLine || FindResourceRequriments()) {
        // Counting down to 0 inclusive gives one try more than the number drawn. A draw of 3 means
        // four tries, each followed by 0.1 s of waiting, so the search gives up after about 0.4 s.
        for (int tries = Random::Shared().Range(1, mostCargoRetries + 1); tries >= 0; --tries) {
            if (ChooseCargo()) {
                _stateMachine->Trigger(errand::getResources);
                co_return;
            }
            co_await GameSeconds(cargoRetrySeconds);
        }
    }
    _stateMachine->Force(errand::findTarget);
}

bool AssistantAI::ChooseCargo() {
    RemoveEmpty(allRequrimentsCargos);
    cargo = allRequrimentsCargos.empty() ? nullptr : allRequrimentsCargos.front();
    cargoEnterPoint.reset();

    if (cargo) {
        // Steps 2 units from the pile's centre in a random direction, pulls that point back to the
        // pile's bounds, and then looks for walkable ground within 2 units of it. Each try draws a
        // new direction, so one that fails on a blocked side can succeed on the next.
        const Vector3 side =
            cargo->Position() + cargoApproachRadius * Normalized(RandomGroundOffset());
        cargoEnterPoint = hostNavigation->GetNavmeshSampledPosition(
            cargo->GetBounds().ClosestPoint(side), cargoTolerance);
    }
    return cargoEnterPoint.has_value();
}

// Takes one item per frame while it stands at the pile and has room. It leaves for the site when
// full, or with less once its patience runs out. With a capacity of three, a pile that runs dry
// after two items keeps it for about 2 s, and then it goes with two. With empty hands, a bare pile
// or lost patience makes it choose again.
void AssistantAI::OnUpdateGetResource() {
    if (!isRunning) {
        return;
    }

    const int capacity = host->resourceHolder()->maxResourcesCapacity();
    // The clock only runs at the pile: the walk there does not use up patience, because `WalkTo`
    // is false until arrival.
    if (CarriedCount() < capacity && cargoEnterPoint && WalkTo(*cargoEnterPoint)) {
        TakeFromCargo();
        waitResourcesTime += Time::Delta();
    }

    const bool hasWaitedEnough = waitResourcesTime > patienceAtCargo;
    if (hasWaitedEnough) {
        waitResourcesTime = 0;
    }

    const int carried = CarriedCount();
    // A pile that has disappeared counts as bare, which also keeps the slot count from being asked
    // of a null reference.
    const bool isBare = !cargo || cargo->GetOccupiedSlotsCount() <= 0;
    if (carried == capacity || (hasWaitedEnough && carried > 0)) {
        _stateMachine->Trigger(errand::findDestination);
    } else if (carried == 0 && (hasWaitedEnough || isBare)) {
        ChooseAgain();
    }
}

void AssistantAI::TakeFromCargo() {
    if (!cargo) {
        return;
    }
    // The pile may have nothing of this kind to give, and then nothing is added to the hands.
    if (const ResourcePtr item = cargo->TakeResource(requirements->resourcesDataType, 1, "")) {
        host->resourceHolder()->AddResource(item, ResourceMoveType::curved);
    }
}

void AssistantAI::ChooseAgain() {
    // Without a line, `ReachCargo` cannot keep the old choice and has to draw a line and its piles
    // afresh.
    requirements = nullptr;
    _stateMachine->Trigger(errand::findResources);
}

// Handing in

void AssistantAI::OnEnterFindBuildingDestination() {
    hostNavigation->StopPath();

    // The random offsets before and after the clamp spread the standing places along the edge of
    // the intake, so assistants who come from the same side need not share one spot.
    const Vector3 edge = IntakePointNear(*currentTarget, Position() + RandomGroundOffset());
    brindResourcesTargetPos = edge + dropScatter * RandomGroundOffset();
    _stateMachine->Trigger(errand::goToBuilding);
}

void AssistantAI::OnUpdateGoToBuilding() {
    if (!isRunning || !brindResourcesTargetPos) {
        return;
    }

    // A spot without a way to it is not retried: the previous state draws another one and comes
    // straight back here.
    if (!hostNavigation->SetDestination(*brindResourcesTargetPos, infinity)) {
        _stateMachine->Trigger(errand::findDestination);
    } else if (hostNavigation->destinationReached) {
        _stateMachine->Trigger(errand::dropResources);
    }
}

void AssistantAI::OnUpdateDropResources() {
    if (CarriedCount() == 0) {
        ServeAgainOrMoveOn();
        return;
    }

    // Leftovers of another kind would keep it standing here until the line is complete.
    if (!host->resourceHolder()->HasResourceOfType(requirements->resourcesDataType)) {
        // With its hands full of the wrong kind it has no room to fetch anything, so it must sell
        // first. With one such item out of three, it can still fetch two of the right kind.
        const bool isFull = CarriedCount() >= host->resourceHolder()->maxResourcesCapacity();
        _stateMachine->Trigger(isFull ? errand::sellResources : errand::findResources);
        return;
    }
    currentTarget->buildingCollector->CollectFromHolder(host->resourceHolder(), dropsPerFrame);
}

// Called with empty hands. An unfinished building keeps its assistant, and `ReachCargo` then
// decides whether the same line or another is served.
void AssistantAI::ServeAgainOrMoveOn() const {
    if (currentTarget->IsBuilt()) {
        _stateMachine->Force(errand::findTarget);
    } else {
        _stateMachine->Trigger(errand::findResources);
    }
}

void AssistantAI::OnUpdateCheckTargetCompletion() {
    // The handler before this one may have ended the errand already.
    const std::string& state = _stateMachine->CurrentState();
    if (state == errand::findTarget || state == errand::sellResources) {
        return;
    }

    // A finished line is enough, even if the building needs more. Selling is triggered with empty
    // hands too; `OnUpdateCellResources` then finds nothing to sell and calls
    // `ServeAgainOrMoveOn`.
    if ((requirements && requirements->requirementComplete()) ||
        (currentTarget && currentTarget->IsBuilt())) {
        // A search left running could still trigger `getResources` and pull the assistant out of
        // selling.
        _cargoSearch.Stop();
        hostNavigation->StopPath();
        _stateMachine->Trigger(errand::sellResources);
    }
}

// Leftovers

void AssistantAI::OnEnterSellResources() {
    if (const Ref<Exchanger> market = NearestExchanger(Position())) {
        _exchangerTarget = market->SellingPoint();
    } else {
        // Without an exchanger the leftovers stay in its hands while it looks for the next target.
        _stateMachine->Force(errand::findTarget);
    }
}

void AssistantAI::OnUpdateCellResources() {
    if (_exchangerTarget && CarriedCount() > 0) {
        if (WalkTo(_exchangerTarget->Position())) {
            _exchangerTarget->CollectResources(host->resourceHolder());
        }
        DropLeftoversUnseen();
    }
    // Counted again, since the exchanger or `DropLeftoversUnseen` may have emptied the hands in
    // this very frame.
    if (CarriedCount() == 0) {
        ServeAgainOrMoveOn();
    }
}

// Gives the selling an end even if the exchanger cannot be reached. The time out of sight must be
// unbroken: 1.9 s unseen and one frame in view start the count again from 0.
void AssistantAI::DropLeftoversUnseen() {
    const bool isSeen = Utilities::IsInFrustum(host->Position(), CameraHandler::MainCamera());
    outOfFrustumDelay = isSeen ? 0 : outOfFrustumDelay + Time::Delta();
    if (outOfFrustumDelay > unseenSeconds) {
        host->resourceHolder()->RemoveResources();
    }
}

// Off duty

void AssistantAI::OnEnterIdleState() {
    currentTarget = nullptr;
    cargo = nullptr;
    requirements = nullptr;

    host->resourceHolder()->RemoveResources();
    hostNavigation->StopPath();
    // Ends a search for a pile as well, which would otherwise trigger a state change after the
    // errand has been cleared.
    StopAllRoutines();
}

void AssistantAI::OnUpdateRandomWalk() {
    // A walk lasts for the 5 to 10 s that were drawn, even if the point is reached sooner. Only
    // then is a new point looked for.
    if (randomWalkRepathTime > 0) {
        hostNavigation->SetDestination(randomTargetPoint, walkTolerance);
        randomWalkRepathTime -= Time::Delta();
        return;
    }
    if (Time::Now() < checkPointDelay) {
        return;
    }

    checkPointDelay = Time::Now() + walkPollSeconds;
    if (const Ref<Node> landmark = LevelChunk::GetRandomPoint(false)) {
        randomTargetPoint = landmark->Position() + RandomGroundOffset();
        // An unreachable point leaves the remaining time at or below 0, so another one is drawn
        // 0.3 s later.
        if (hostNavigation->IsDestinationReachable(randomTargetPoint, walkTolerance)) {
            randomWalkRepathTime = Random::Shared().Range(walkSeconds.x, walkSeconds.y);
        }
    }
}

} // namespace game
