/*
 * Rolls dice for the next errand: a little under half the time the careful planner's choice,
 * otherwise a random payment, pickup, feeding, fishing trip or stroll. A random kind that finds
 * nothing gives way to the careful planner, so no errand comes back only when that finds none
 * either. Moods last for minutes and decide whether the careful planner is told to heed events.
 * Errands, moods and fidgets draw from the same generator that callers reach through Dice(), so an
 * added or reordered draw changes what later ones give.
 */
#include "sim/autoplay/CarelessPlanner.h"

#include "engine/navigation/NavMesh.h"
#include "framework/registry/DiNodeExternal.h"
#include "sim/autoplay/Angler.h"
#include "sim/autoplay/Walker.h"

namespace sim {

using namespace game;

namespace {

/// The shares of errands that a careful player would choose, and of each careless kind.
constexpr float carefulShare = 0.45f;
constexpr float payShare = 0.15f;
constexpr float fetchShare = 0.15f;
constexpr float feedShare = 0.1f;
// The shares add up to 0.88, and wandering gets the 0.12 that is left, so raising one of them
// makes it wander less.
constexpr float fishShare = 0.03f;

/// How long it keeps heeding events, or ignoring them, in game seconds.
constexpr Vector2 heedingTime{60, 240};
constexpr Vector2 ignoringTime{30, 150};
constexpr float heedingShare = 0.5f;

constexpr float shortestFidgetGap = 4;
constexpr float longestFidgetGap = 30;

constexpr float wanderRadius = 9;
constexpr float wanderLeeway = 2;

bool IsReachable(Vector3 place) {
    return Walker::WayLength(place) < infinity;
}

} // namespace

std::optional<Errand> CarelessPlanner::Choose() {
    // The end time starts at 0, so the first call already draws a mood.
    if (Time::Now() >= _moodEndTime) {
        ChangeMood();
    }

    // The bounds below add up as they go: a roll of 0.7 is past paying, which ends at 0.6, and
    // falls under fetching, which ends at 0.75.
    const float roll = _dice.Fraction();
    Choice errand;
    if (roll < carefulShare) {
        errand = Planner::Choose({.heedsEvents = _heedsEvents});
    } else if (roll < carefulShare + payShare) {
        errand = PayAtRandom();
    } else if (roll < carefulShare + payShare + fetchShare) {
        errand = FetchAtRandom();
    } else if (roll < carefulShare + payShare + fetchShare + feedShare) {
        errand = FeedAtRandom();
    } else if (roll < carefulShare + payShare + fetchShare + feedShare + fishShare) {
        errand = Angler::GoFishing();
    } else {
        errand = Wander();
    }
    return errand ? errand : Planner::Choose({.heedsEvents = _heedsEvents});
}

void CarelessPlanner::ChangeMood() {
    _heedsEvents = _dice.Fraction() < heedingShare;
    const Vector2 lasts = _heedsEvents ? heedingTime : ignoringTime;
    _moodEndTime = Time::Now() + _dice.Range(lasts.x, lasts.y);
    Log::Info("autoplay {:.0f} s: {} events for a while", Time::SinceSceneLoad(),
              _heedsEvents ? "heeds" : "ignores");
}

// A true answer also sets the next moment, 4 to 30 game seconds on, so ask only when the tap can
// follow at once.
bool CarelessPlanner::WantsToFidget() {
    if (Time::Now() < _nextFidgetTime) {
        return false;
    }
    _nextFidgetTime = Time::Now() + _dice.Range(shortestFidgetGap, longestFidgetGap);
    return true;
}

/// Walks onto the pad of any building that can be paid for, whatever the player carries.
CarelessPlanner::Choice CarelessPlanner::PayAtRandom() {
    const std::vector<Ref<Building>> ruins = Planner::RuinsInReach();
    // Pick indexes its list without a check, so an empty one has to be turned away first, here and
    // in the functions below.
    if (ruins.empty()) {
        return std::nullopt;
    }

    const Ref<Building>& ruin = Pick(ruins);
    return Errand{"carelessly pay for " + ruin->Name(), ruin->buildingCollector->Position()};
}

/// Picks up from any pile, wanted or not.
CarelessPlanner::Choice CarelessPlanner::FetchAtRandom() {
    std::vector<Ref<ResourcesCargo>> piles;
    for (const Ref<ResourcesCargo>& pile : DiNodeExternal::GetList<ResourcesCargo>()) {
        if (pile && pile->GetNode()->IsActive() && pile->collectableResources &&
            pile->GetOccupiedSlotsCount() > 0 && IsReachable(pile->GetBounds().center)) {
            piles.push_back(pile);
        }
    }
    if (piles.empty()) {
        return std::nullopt;
    }

    const Ref<ResourcesCargo>& pile = Pick(piles);
    return Errand{"carelessly fetch " + pile->resourceType()->Name(), pile->GetBounds().center};
}

CarelessPlanner::Choice CarelessPlanner::FeedAtRandom() {
    std::vector<Ref<ResourcesCollector>> pads;
    // What the player carries plays no part, so the stop may come to nothing.
    for (const Ref<ResourceCrafter>& crafter : Scenes::FindAll<ResourceCrafter>()) {
        if (const Ref<ResourcesCollector> pad = Planner::InputPadOf(*crafter);
            pad && IsReachable(pad->Position())) {
            pads.push_back(pad);
        }
    }
    if (pads.empty()) {
        return std::nullopt;
    }

    return Errand{"carelessly feed a workshop", Pick(pads)->Position()};
}

CarelessPlanner::Choice CarelessPlanner::Wander() {
    // The circle lies flat on the ground: its y becomes the stage's z, and the height stays the
    // player's until the spot is snapped to walkable ground.
    const Vector2 step = _dice.InsideUnitCircle() * wanderRadius;
    const Vector3 aim = Walker::PlayerPosition() + Vector3(step.x, 0, step.y);
    const std::optional<Vector3> place = NavMesh::SamplePosition(aim, wanderLeeway);
    if (!place || !IsReachable(*place)) {
        return std::nullopt;
    }
    return Errand{"wander", *place};
}

} // namespace sim
