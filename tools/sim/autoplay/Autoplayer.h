#pragma once

#include "sim/Simulation.h"
#include "sim/autoplay/Angler.h"
#include "sim/autoplay/CarelessPlanner.h"
#include "sim/autoplay/Planner.h"
#include "sim/autoplay/Shopper.h"
#include "sim/autoplay/Walker.h"

namespace sim {

/// Plays the game by touches alone, and notes in the report how each stage went.
class Autoplayer {
public:
    explicit Autoplayer(Simulation& simulation) : _simulation(simulation) {}

    /// From now on it plays carelessly, with dice of its own.
    void BeCareless(std::uint64_t seed) { _careless.emplace(seed); }

    /// From now on it keeps working the stage it is on once everything there is built, rather than
    /// leave it. Only for a careful player: a careless one may wander onto the departure.
    void StayOnStage() { _habits.departs = false; }

    /// Throws when nothing has been paid for, and no event has ended, for so long that it must be
    /// stuck.
    void PlayUntil(const std::function<bool()>& isDone);

    /// Throws when the player does not get there.
    void WalkTo(engine::Vector3 place);

    /// Asked on every frame that the player stands at an errand's place, with the seconds they have
    /// stood there, until it answers true; then not again on that errand.
    using StopWatcher = std::function<bool(const Errand& errand, float secondsThere)>;
    void WatchStops(StopWatcher watcher) { _stopWatcher = std::move(watcher); }

    /// From now on it also steps onto the pad of every offer that comes up, once each.
    void VisitOffers() { _visitsOffers = true; }

private:
    void PlayFrame();
    void RunErrand();
    std::optional<Errand> ChooseErrand();
    std::optional<Errand> NewOffer();
    void WatchStop(bool hasArrived);
    void PassScreen();
    void Fish();
    void Fidget();
    void CheckProgress();

    Simulation& _simulation;
    Walker _walker;
    Shopper _shopper;
    Habits _habits;
    std::optional<CarelessPlanner> _careless;
    std::optional<Angler> _angler; ///< While a careless player stands at a rod.

    std::optional<Errand> _errand;
    float _nextPlanTime = 0;
    float _errandDeadline = 0;
    std::optional<float> _arrivalTime;
    bool _hasWatchedStop = false;

    StopWatcher _stopWatcher;
    bool _visitsOffers = false;
    std::vector<engine::ObjectId> _visitedOffers;

    /// What the player had when that last changed on the errand, and when that was.
    std::optional<std::int64_t> _belongings;
    float _lastExchangeTime = 0;

    double _progress = -1;
    std::vector<engine::ObjectId> _events;
    float _lastProgressTime = 0;
};

} // namespace sim
