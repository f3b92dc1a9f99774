/*
 * Picks the next errand by asking a fixed list of considerations in order and taking the first
 * answer. Choose builds a short-lived Planner whose list of payable ruins the considerations
 * share. Gathering works back from a price: Obtain looks for a pile of the goods, and failing that
 * Supply turns to a workshop that makes them, which may call Obtain again for its input. An errand
 * only names a place to stand, sometimes with a condition for how long or a target to follow;
 * walking there is up to the caller.
 */
#include "sim/autoplay/Planner.h"

#include "engine/navigation/NavMesh.h"
#include "framework/registry/DiNodeExternal.h"
#include "framework/user/User.h"
#include "game/buildings/stations/Terminus.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/events/buildings/BuildingEventsController.h"
#include "game/events/deliveries/DeliverEventController.h"
#include "game/events/deliveries/DeliverPoint.h"
#include "game/events/thieves/Raccoon.h"
#include "game/events/thieves/RaccoonEventController.h"
#include "game/resources/MoneyResourceData.h"
#include "game/resources/intakes/ResourceExchanger.h"
#include "game/resources/intakes/ResourcesCollector.h"
#include "game/resources/producers/ResourceCrafter.h"
#include "sim/autoplay/Walker.h"

#include <algorithm>

namespace sim {

using namespace game;

namespace {

/// A pile with fewer items is worth a walk only when there is nothing better to do.
constexpr int worthwhileStock = 4;
// The most notes a pile has to hold before it is fetched toward a price, however much is lacking.
constexpr int worthwhileMoneyPile = 14;

/// What a stop costs, as a distance: it makes a fuller pile further off the better one.
constexpr float stopAsDistance = 6;

/// Well inside the zone of a building in trouble, on each of its sides.
constexpr std::array<Vector3, 4> spotsInZone{{{0, 0, 3}, {-3, 0, 0}, {3, 0, 0}, {0, 0, -3}}};

/// A spot further than this from walkable ground lies inside a wide building.
constexpr float standingLeeway = 0.25f;

Errand PayErrand(const Building& ruin) {
    return {"pay for " + ruin.Name(), ruin.buildingCollector->Position()};
}

auto OpenLines(const Building& ruin) {
    Requirements lines = ruin.buildingCollector->GetRequriments();
    std::erase_if(lines, [](const auto& line) { return line->requirementComplete(); });
    return lines;
}

// Currencies are counted from the user's balance and not from the stack, so they need no room and
// make no load to carry to a pad.
bool IsCurrency(const ResourceData& kind) {
    return kind.IsMoney() || kind.IsCrystal();
}

std::vector<Ref<ResourceCrafter>> CraftersByDistance() {
    std::vector<Ref<ResourceCrafter>> crafters = Scenes::FindAll<ResourceCrafter>();
    // Sorted by straight distance, not by the way on foot; equal ones keep the order of the scene.
    std::ranges::stable_sort(crafters, {}, [](const Ref<ResourceCrafter>& crafter) {
        return glm::distance(crafter->Position(), Walker::PlayerPosition());
    });
    return crafters;
}

} // namespace

// Made anew for each decision, so the list of ruins is never older than the call that uses it.
Planner::Planner()
    : _holder(PlayerBehaviour::Get()->host->resourceHolder()), _ruins(RuinsInReach()) {}

std::vector<Ref<Building>> Planner::RuinsInReach() {
    std::vector<Ref<Building>> ruins;
    for (const Ref<Building>& building : DiNodeExternal::GetList<Building>()) {
        const Ref<ResourcesCollector> pad = building->buildingCollector;
        if (!building->IsBuilt() && pad && pad->GetNode()->IsActive() &&
            Walker::WayLength(pad->Position()) < infinity) {
            ruins.push_back(building);
        }
    }
    return ruins;
}

Ref<ResourcesCollector> Planner::InputPadOf(const ResourceCrafter& crafter) {
    const Ref<ResourcesCargo> pile = crafter.Input();
    if (!pile || !pile->GetNode()->IsActive() || !pile->canAddResources || !pile->HasEmptySlot()) {
        return {};
    }
    // The pad is sought above the pile first, then anywhere under the pile's parent, which also
    // finds one standing beside it.
    const Ref<ResourcesCollector> pad = pile->FindInParents<ResourcesCollector>();
    return pad ? pad : pile->GetNode()->Parent()->FindInChildren<ResourcesCollector>();
}

std::optional<Errand> Planner::Choose(Habits habits) {
    const Planner planner;
    // The order is the priority. Unload stands before the considerations that fetch goods because
    // Fetch finds none while the stack is full.
    for (const auto consider :
         {&Planner::Depart, &Planner::Rescue, &Planner::CatchThief, &Planner::PayWhatIsWorthTheWalk,
          &Planner::Unload, &Planner::Deliver, &Planner::GatherForRuins, &Planner::PayAnything}) {
        // A new consideration that answers an event has to be named here too, or a player who
        // ignores events would still follow it.
        const bool isEvent = consider == &Planner::Rescue || consider == &Planner::CatchThief ||
                             consider == &Planner::Deliver;
        if ((isEvent && !habits.heedsEvents) || (consider == &Planner::Depart && !habits.departs)) {
            continue;
        }
        if (Choice errand = (planner.*consider)()) {
            return errand;
        }
    }
    return planner.Fetch(MoneyResourceData::Get(), worthwhileStock);
}

int Planner::Owned(Kind kind) const {
    if (IsCurrency(*kind)) {
        return User::GetData()->GetMoneys(kind->IsMoney() ? MoneyType::MainCurrency
                                                          : MoneyType::SecondaryCurrency);
    }
    return _holder->CountOf(kind);
}

// May be zero or less; the callers treat both as a full stack.
int Planner::Room() const {
    return _holder->maxResourcesCapacity() - _holder->GetResourceCount(false);
}

/// Goods that a building asks for, or that an order still waits for: its house may be in trouble
/// for now, and goods sold are never made again.
bool Planner::IsWanted(Kind kind) const {
    const auto& orders = DiNodeExternal::Get<DeliverEventController>()->GetCurrentDeliverInfo();
    if (std::ranges::any_of(orders, [kind](const auto& order) { return order.data == kind; })) {
        return true;
    }
    // Only open lines count, so goods whose line is paid up become surplus for Unload.
    return std::ranges::any_of(_ruins, [kind](const Ref<Building>& ruin) {
        return std::ranges::any_of(
            OpenLines(*ruin), [kind](const auto& line) { return line->resourcesDataType == kind; });
    });
}

/// Leaves the stage once there is nothing left to build.
Planner::Choice Planner::Depart() const {
    // The list holds only ruins with an active pad and a way to it, so an unbuilt one that is
    // closed or out of reach does not keep the player here.
    if (!_ruins.empty()) {
        return std::nullopt;
    }

    for (const Ref<Terminus>& station : Scenes::FindAll<Terminus>()) {
        if (const Ref<Node> zone = station->OpenDepartureZone()) {
            return Errand{"leave from " + station->Name(), zone->Position()};
        }
    }
    return std::nullopt;
}

Planner::Choice Planner::Rescue() const {
    Choice nearest;
    float shortest = infinity;
    for (const auto& holder : DiNodeExternal::Get<BuildingEventsController>()->stateControllers()) {
        if (holder->currentState() == nullptr) {
            continue;
        }

        const Ref<Node> zone = holder->GetEventZoneMesh()->GetNode();
        for (const Vector3& spot : spotsInZone) {
            // The spots are in the zone's own coordinates, so they turn with the building.
            const Vector3 place = zone->TransformPoint(spot);
            if (!NavMesh::SamplePosition(place, standingLeeway)) {
                continue;
            }
            // An unreachable spot has an infinite way, which is never below the starting value, so
            // it cannot be chosen.
            if (const float way = Walker::WayLength(place); way < shortest) {
                shortest = way;
                nearest =
                    Errand{.purpose = "rescue " + holder->building()->Name(),
                           .place = place,
                           .lastsWhile = [holder] { return holder && holder->currentState(); }};
            }
        }
    }
    return nearest;
}

Planner::Choice Planner::CatchThief() const {
    for (const Ref<Node>& thief : DiNodeExternal::Get<RaccoonEventController>()->raccoons) {
        if (Walker::WayLength(thief->Position()) < infinity) {
            const Ref<Raccoon> raccoon = thief->Find<Raccoon>();
            // Takes the first thief that can be reached, not the nearest. The place is only where
            // it is now; the quarry keeps it up to date, and the errand ends once the raccoon is
            // dead or gone.
            return Errand{.purpose = "catch a raccoon",
                          .place = thief->Position(),
                          .lastsWhile = [raccoon] { return raccoon && !raccoon->isDead(); },
                          .quarry = thief};
        }
    }
    return std::nullopt;
}

/// Delivers what it carries before it fetches for another order: the goods in hand would leave
/// little room for more.
Planner::Choice Planner::Deliver() const {
    const auto points = DiNodeExternal::Get<DeliverEventController>()->GetEnabledDeliverPoints();
    // Reads the first line alone, so a point must have at least one.
    const auto goodsOf = [](const auto& point) {
        return point->GetRequirments().front()->resourcesDataType;
    };
    for (const auto& point : points) {
        const Kind goods = goodsOf(point);
        if (Owned(goods) > 0 && Walker::WayLength(point->Position()) < infinity) {
            return Errand{"deliver " + goods->Name(), point->Position()};
        }
    }
    for (const auto& point : points) {
        const Kind goods = goodsOf(point);
        // With none in hand, even a single item is worth fetching for an order.
        if (Choice errand = Owned(goods) == 0 ? Fetch(goods, 1) : std::nullopt) {
            return errand;
        }
    }
    return std::nullopt;
}

Planner::Choice Planner::PayWhatIsWorthTheWalk() const {
    for (const Ref<Building>& ruin : _ruins) {
        // With nothing left to pay, standing on the pad is all it takes.
        const Requirements lines = OpenLines(*ruin);
        const auto isCovered = [this](const auto& line) {
            return Owned(line->resourcesDataType) >= line->remainigCount();
        };
        // Goods are brought once they cover their line or the stack is full, even if other lines
        // fall short. With 10 asked and 6 held, it keeps gathering while there is room and pays
        // when there is none. Currency alone is no reason to go until every line is covered.
        const auto isLoadReady = [&](const auto& line) {
            const Kind kind = line->resourcesDataType;
            return !IsCurrency(*kind) && Owned(kind) > 0 && (isCovered(line) || Room() <= 0);
        };
        if (std::ranges::all_of(lines, isCovered) || std::ranges::any_of(lines, isLoadReady)) {
            return PayErrand(*ruin);
        }
    }
    return std::nullopt;
}

// Comes after gathering has found nothing, so here a part load of four is enough to go.
Planner::Choice Planner::PayAnything() const {
    for (const Ref<Building>& ruin : _ruins) {
        for (const auto& line : OpenLines(*ruin)) {
            if (!IsCurrency(*line->resourcesDataType) &&
                Owned(line->resourcesDataType) >= worthwhileStock) {
                return PayErrand(*ruin);
            }
        }
    }
    return std::nullopt;
}

Planner::Choice Planner::GatherForRuins() const {
    for (const Ref<Building>& ruin : _ruins) {
        for (const auto& line : OpenLines(*ruin)) {
            // Zero or less when the player already holds enough: with 10 remaining and 3 owned it
            // lacks 7, with 12 owned the line is skipped.
            const int lacking = line->remainigCount() - Owned(line->resourcesDataType);
            if (Choice errand =
                    lacking > 0 ? Obtain(line->resourcesDataType, lacking) : std::nullopt) {
                return errand;
            }
        }
    }
    return std::nullopt;
}

Planner::Choice Planner::Obtain(Kind kind, int wanted) const {
    if (kind->IsMoney()) {
        // The sum is turned into notes and rounded up: 95 at 10 a note takes 10 notes, while 500
        // would take 50 and is capped at 14. The lower bound of 1 keeps a note without value from
        // dividing by zero.
        const int notes = CeilToInt(static_cast<double>(wanted) / std::max(kind->GetValue(), 1));
        return Fetch(kind, std::min(notes, worthwhileMoneyPile));
    }

    // A small need lowers the bar: when 2 are lacking, a pile of 2 will do.
    Choice errand = Fetch(kind, std::min(wanted, worthwhileStock));
    return errand ? errand : Supply(kind, wanted);
}

Planner::Choice Planner::Fetch(Kind kind, int leastStock) const {
    const int room = IsCurrency(*kind) ? std::numeric_limits<int>::max() : Room();

    Choice best;
    float bestYield = 0;
    for (const Ref<ResourcesCargo>& pile : DiNodeExternal::GetList<ResourcesCargo>()) {
        const bool isOnOffer = pile && pile->GetNode()->IsActive() && pile->collectableResources &&
                               pile->cargoResourceType == kind;
        // A pile that cannot hold the least stock qualifies when full: with 4 asked and a capacity
        // of 3, 3 are enough.
        if (!isOnOffer || pile->GetOccupiedSlotsCount() < std::min(leastStock, pile->capacity())) {
            continue;
        }

        const Vector3 place = pile->GetBounds().center;
        const auto stock = static_cast<float>(std::min(pile->GetOccupiedSlotsCount(), room));
        // Items per distance, the stop included: 4 items at 2 away give 4 / 8 = 0.5, and 12 items
        // at 14 away give 12 / 20 = 0.6 and win. An unreachable pile or a full stack yields
        // nothing above 0, so neither is ever picked.
        if (const float yield = stock / (Walker::WayLength(place) + stopAsDistance);
            yield > bestYield) {
            best = Errand{"fetch " + kind->Name(), place};
            bestYield = yield;
        }
    }
    return best;
}

/// Keeps a workshop that makes `product` fed.
Planner::Choice Planner::Supply(Kind product, int wanted) const {
    for (const Ref<ResourceCrafter>& crafter : CraftersByDistance()) {
        const Ref<ResourcesCollector> pad =
            crafter->resourceToCraft == product ? InputPadOf(*crafter) : nullptr;
        // A workshop that already has enough input waiting is passed over for the next one.
        if (!pad || crafter->Input()->GetOccupiedSlotsCount() >= wanted) {
            continue;
        }

        const Kind input = crafter->InputKind();
        Choice more = Owned(input) < wanted ? Obtain(input, wanted - Owned(input)) : std::nullopt;
        // It feeds what it has once that is four or nothing more can be had. With 3 held and more
        // to fetch it fetches first; with 4 it goes to the pad.
        if (Owned(input) > 0 && (!more || Owned(input) >= worthwhileStock)) {
            return Errand{"feed " + crafter->Name(), pad->Position()};
        }
        // The nearest workshop that can take input settles the matter, even when there is nothing
        // to bring it.
        return more;
    }
    return std::nullopt;
}

/// Gets rid of what no price asks for, once it takes up half the stack.
Planner::Choice Planner::Unload() const {
    int surplus = 0;
    for (const Kind& kind : ResourceData::All()) {
        surplus += IsWanted(kind) ? 0 : _holder->CountOf(kind);
    }
    // On a stack of 10, 5 unwanted items are enough to act, and 4 are not.
    if (surplus * 2 < _holder->maxResourcesCapacity()) {
        return std::nullopt;
    }

    // Feeding a workshop comes before the market, and any input the player holds will do.
    for (const Ref<ResourceCrafter>& crafter : CraftersByDistance()) {
        if (const Ref<ResourcesCollector> pad = InputPadOf(*crafter);
            pad && Owned(crafter->InputKind()) > 0) {
            return Errand{"feed " + crafter->Name(), pad->Position()};
        }
    }
    return Sell();
}

Planner::Choice Planner::Sell() const {
    const Ref<ResourceExchanger> market = Scenes::Find<ResourceExchanger>();
    // Without a market there is no errand, and Choose moves on to its next consideration.
    return market ? Choice(Errand{"sell", market->Position()}) : std::nullopt;
}

} // namespace sim
