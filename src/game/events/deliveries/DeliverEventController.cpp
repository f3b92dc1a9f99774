/*
 * Creates delivery orders and keeps count of the goods still owed. A successful roll picks an idle
 * point and a place of entertainment, makes the goods there, gives the point its order and enters
 * it in the events collection. The points report back through UpdateDeliverInfo, which rebuilds
 * _deliverInfo and the status bar, and through EndDeliverMission. A restock once a second reads
 * the same _deliverInfo to replace goods that have vanished. While _deliverEvent is disabled,
 * nothing is ordered or restocked.
 */
#include "game/events/deliveries/DeliverEventController.h"

#include "engine/input/Input.h"
#include "framework/config/Settings.h"
#include "framework/functions/Extensions.h"
#include "framework/screens/UIManager.h"
#include "game/buildings/entertainment/EntertainmentBuilding.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/events/deliveries/DeliverPoint.h"
#include "game/resources/carrying/CharacterResourceHolder.h"
#include "game/screens/DeliverStatusBar.h"

namespace game {
namespace {

constexpr int mostMissions = 4;
constexpr int smallestOrder = 3;
constexpr Vector2 orderShareOfStack{0.7f, 1};
constexpr float restockSeconds = 1;

// Between 70 and 100 percent of what the player can carry, cut to a whole number: a capacity of 10
// and a share of 0.78 give 7. A small capacity can give less than smallestOrder, which the caller
// deals with.
int DrawOrderSize() {
    const int capacity = PlayerBehaviour::Get()->host->resourceHolder()->maxResourcesCapacity();
    const float share = Random::Shared().Range(orderShareOfStack.x, orderShareOfStack.y);
    return static_cast<int>(static_cast<float>(capacity) * share);
}

} // namespace

SKERRY_REGISTER(DeliverEventController);

void DeliverEventController::Describe(Type<DeliverEventController>& type) {
    type.Field("_deliverEvent", &DeliverEventController::_deliverEvent);
    type.Operation("StartDeliverMission", &DeliverEventController::StartAnyMission);
}

std::vector<Ref<EntertainmentBuilding>>
DeliverEventController::GetAvailableEntertainmentBuildings() {
    std::vector<Ref<EntertainmentBuilding>> venues;
    for (const Ref<Building>& building : DiNodeExternal::GetList<Building>()) {
        if (const auto venue = building.As<EntertainmentBuilding>(); venue && venue->IsBuilt()) {
            venues.push_back(venue);
        }
    }
    return venues;
}

void DeliverEventController::OnFirstFrame() {
    _eventsCollection = DiNodeExternal::Get<GameEventsCollection>();
    _deliverBar = UIManager::GetModule<DeliverStatusBar>();
    _deliverEvent.ResetEvent();
    CallEvery(restockSeconds, restockSeconds, {this, &DeliverEventController::RestockLostGoods});
}

void DeliverEventController::SetEventSettings(Vector2 tick, float chance,
                                              std::span<const Value> /*parameters*/) {
    _deliverEvent.eventTick = tick;
    _deliverEvent.baseChance = chance;
}

void DeliverEventController::OnFrame() {
    if (Settings::GetSettings()->isDebug && Input::WasKeyPressed(Key::F3)) {
        StartAnyMission();
    }
    // The order of the tests matters: the chance is rolled only when Tick returns true, not on
    // every frame.
    if (IsEventActive() && _deliverEvent.Tick() && GameEventBase::Roll(_deliverEvent.baseChance)) {
        StartAnyMission();
    }
}

void DeliverEventController::StartAnyMission() {
    StartDeliverMission({});
}

void DeliverEventController::StartDeliverMission(Ref<EntertainmentBuilding> building) {
    const Points idle = GetAvailableDeliverPoints();
    // The limit of 4 holds only for orders without a named building. Points whose building is in
    // trouble do not count towards it, though their missions go on.
    const bool areEnough = !building && std::ssize(GetEnabledDeliverPoints()) >= mostMissions;
    if (!IsEventActive() || areEnough || idle.empty()) {
        return;
    }

    const Ref<DeliverPoint> point = idle[Random::Shared().Range(0, static_cast<int>(idle.size()))];
    const int wanted = DrawOrderSize();
    const Ref<EntertainmentBuilding> source = building ? building : GetProductBuilding();
    if (!source) {
        return;
    }

    const Ref<ResourceGenerator> generator = source->resourceGenerator();
    // A draw of 2 becomes 3, which fits a place from GetProductBuilding, since that asks for room
    // for 3. A larger draw is cut to the free space: 8 with room for 5 gives 5.
    const int count =
        wanted < smallestOrder ? smallestOrder : std::min(wanted, generator->GetFreeSpaceCount());
    // A place whose cargo is full of goods for other orders has none to spare. An order for
    // nothing shows no price, is never pointed at, and would never end.
    if (count <= 0) {
        return;
    }
    generator->Generate(count);

    if (generator->resourceType()) {
        // The mission starts before the collection hears of the point, because DeliverTutor
        // listens to that collection and then looks for points that have a mission.
        point->StartDeliverMission(generator->resourceType(), count);
        _eventsCollection->AddEvent(point);
    }
}

// Goods sold at a market, or otherwise gone, are never made by the place of their own accord: an
// order that waits for them could never be met.
void DeliverEventController::RestockLostGoods() const {
    if (!IsEventActive()) {
        return;
    }
    for (const DeliverInfo& order : _deliverInfo) {
        FindMakersOf(order.data, _makers);
        // Negative when there are more goods about than are owed, and then nothing is made. With 7
        // owed, 2 in cargos and 1 carried, 4 are missing: a maker with room for 3 makes 3, and the
        // next makes the last one if it has room.
        int missing = order.totalRemainingCount - GoodsAbout(order.data, _makers);
        for (const Ref<ResourceGenerator>& maker : _makers) {
            const int made = std::min(missing, maker->GetFreeSpaceCount());
            if (made > 0) {
                maker->Generate(made);
                missing -= made;
            }
        }
    }
}

/// Those waiting at the places that make them, and those being carried.
int DeliverEventController::GoodsAbout(Ref<ResourceData> kind,
                                       std::span<const Ref<ResourceGenerator>> makers) {
    int count = 0;
    for (const Ref<ResourceGenerator>& maker : makers) {
        // The cargo is not asked for its kind, as the makers were picked by it. A negative slot
        // count is taken as 0, so that it cannot lower the sum.
        count += std::max(maker->GetResourceCargo()->GetOccupiedSlotsCount(), 0);
    }
    for (const Ref<CharacterResourceHolder>& holder : Roster<CharacterResourceHolder>::Members()) {
        count += holder->CountOf(kind);
    }
    return count;
}

void DeliverEventController::FindMakersOf(Ref<ResourceData> kind,
                                          std::vector<Ref<ResourceGenerator>>& makers) {
    makers.clear();
    for (const Ref<Building>& building : DiNodeExternal::GetList<Building>()) {
        const auto venue = building.As<EntertainmentBuilding>();
        if (venue && venue->IsBuilt() && venue->resourceGenerator()->resourceType() == kind) {
            makers.push_back(venue->resourceGenerator());
        }
    }
}

void DeliverEventController::EndDeliverMission(Ref<DeliverPoint> point) {
    _eventsCollection->RemoveEvent(point);
}

void DeliverEventController::AddDeliverPoint(Ref<DeliverPoint> point) {
    // A point listed twice would have its requirements added twice in UpdateDeliverInfo.
    if (std::ranges::find(_deliverPoints, point) == _deliverPoints.end()) {
        _deliverPoints.push_back(point);
    }
}

DeliverEventController::Points DeliverEventController::AvailablePoints(bool withMission) const {
    // The filter works on a copy, so points that are unavailable now stay in _deliverPoints for
    // later.
    Points points = _deliverPoints;
    std::erase_if(points, [withMission](const Ref<DeliverPoint>& point) {
        return !point->IsAvailable() || point->DeliverMissionEnabled() != withMission;
    });
    return points;
}

// A place leaves the bag when drawn and gets no second turn before the refill. One without room
// for 3 stays in the bag and is tried again at the next draw. The bag is refilled only when empty,
// so a place built in the meantime waits until then.
Ref<EntertainmentBuilding> DeliverEventController::GetProductBuilding() {
    if (_deliverBuidingsBag.empty()) {
        _deliverBuidingsBag = GetAvailableEntertainmentBuildings();
        Extensions::Shuffle(_deliverBuidingsBag);
    }

    const auto next = std::ranges::find_if(_deliverBuidingsBag, [](const auto& venue) {
        return venue->resourceGenerator()->GetFreeSpaceCount() >= smallestOrder;
    });
    if (next == _deliverBuidingsBag.end()) {
        return {};
    }

    // Copied first, since the erase invalidates the iterator.
    const Ref<EntertainmentBuilding> drawn = *next;
    _deliverBuidingsBag.erase(next);
    return drawn;
}

void DeliverEventController::UpdateDeliverInfo() {
    for (DeliverInfo& info : _deliverInfo) {
        info.totalRemainingCount = 0;
    }
    // Goes over all points, also those whose building is in trouble, so their goods are still owed
    // and still restocked.
    for (const Ref<DeliverPoint>& point : _deliverPoints) {
        for (const auto& line : point->GetRequirments()) {
            if (!line->requirementComplete()) {
                InfoFor(line->resourcesDataType).totalRemainingCount += line->remainigCount();
            }
        }
    }

    // Shown before the erase, so that a kind just completed still sends its count of 0 to the bar.
    // Erased first, it would leave its old number there.
    ShowDeliverInfo();
    std::erase_if(_deliverInfo, [](const auto& info) { return info.totalRemainingCount == 0; });
}

DeliverEventController::DeliverInfo& DeliverEventController::InfoFor(Ref<ResourceData> kind) {
    const auto found = std::ranges::find(_deliverInfo, kind, &DeliverInfo::data);
    // Use the reference at once: adding another kind can move the elements.
    return found != _deliverInfo.end() ? *found : _deliverInfo.emplace_back(kind);
}

void DeliverEventController::ShowDeliverInfo() const {
    int remaining = 0;
    for (auto info = _deliverInfo.rbegin(); info != _deliverInfo.rend(); ++info) {
        _deliverBar->SetResourceCount(info->data, info->totalRemainingCount);
        remaining += info->totalRemainingCount;
        // The sum grows along the way, so the last call decides: counts of 0 and then 4 give false
        // and then true.
        _deliverBar->SetBarState(remaining != 0);
    }
}

} // namespace game
