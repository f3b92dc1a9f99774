#include "sim/autoplay/Autoplayer.h"

#include "engine/graphics/Screen.h"
#include "framework/registry/DiNodeExternal.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/events/GameEventsCollection.h"
#include "game/offers/pickups/PlayerImpact.h"
#include "game/resources/intakes/ResourcesCollector.h"
#include "game/stage/World.h"
#include "sim/Hand.h"
#include "sim/autoplay/Screens.h"
#include "sim/autoplay/StageLog.h"

namespace sim {

using namespace game;

namespace {

constexpr float planInterval = 0.25f;
constexpr float longestErrand = 40;

/// It leaves a pad or a pile once nothing has changed hands there for this long.
constexpr float patience = 0.4f;

/// Real seconds in which nothing was paid toward any building, and no event came to an end.
constexpr float stuckAfter = 300;

/// A careless player can let a fire burn for minutes, and the work stands still meanwhile.
constexpr float carelessStuckAfter = 600;
constexpr float longestWalk = 120;
constexpr float walkReach = 0.5f;

/// How often a careless player taps some other button than the one that gets them past a screen.
constexpr float carelessButtonShare = 0.4f;

/// A number that changes whenever an item or a coin changes hands.
std::int64_t Belongings() {
    constexpr std::int64_t coinWeight = 1000;
    return User::GetData()->GetMoneys() * coinWeight +
           PlayerBehaviour::Get()->host->resourceHolder()->GetResourceCount();
}

/// A number that changes whenever anything is paid toward a building.
double PaidSoFar() {
    double paid = 0;
    for (const Ref<Building>& building : DiNodeExternal::GetList<Building>()) {
        if (building->IsBuilt()) {
            paid += 1;
        } else if (building->buildingCollector) {
            paid += building->buildingCollector->GetRequirmentsProgress();
        }
    }
    return paid;
}

/// Whether one of `before` has ended since. New events alone are no sign of anything done.
bool AnyHasEnded(const std::vector<ObjectId>& before, const std::vector<ObjectId>& now) {
    return std::ranges::any_of(
        before, [&now](ObjectId event) { return std::ranges::find(now, event) == now.end(); });
}

std::vector<ObjectId> RunningEvents() {
    std::vector<ObjectId> events;
    if (World::actualWorld) {
        for (const Ref<IGameEvent>& event :
             DiNodeExternal::Get<GameEventsCollection>()->GetEvents()) {
            events.push_back(event.Id());
        }
    }
    return events;
}

/// What the player holds, and what the buildings that can be paid for still ask, for a message.
std::string Situation() {
    const auto stack = PlayerBehaviour::Get()->host->resourceHolder();
    std::string carried;
    for (const Ref<ResourceData>& kind : ResourceData::All()) {
        if (const int count = stack->CountOf(kind); count > 0) {
            carried += fmt::format(" {} {}", count, kind->Name());
        }
    }

    std::string wanted;
    for (const Ref<Building>& building : DiNodeExternal::GetList<Building>()) {
        const Ref<ResourcesCollector> pad = building->buildingCollector;
        if (building->IsBuilt() || !pad || !pad->GetNode()->IsActive()) {
            continue;
        }
        wanted += " " + building->Name() + ":";
        for (const auto& line : pad->GetRequriments()) {
            wanted += fmt::format(" {} {}", line->remainigCount(), line->resourcesDataType->Name());
        }
    }
    return fmt::format("; carries{}; has {} money, {} crystals; wanted{}", carried,
                       User::GetData()->GetMoneys(MoneyType::MainCurrency),
                       User::GetData()->GetMoneys(MoneyType::SecondaryCurrency), wanted);
}

} // namespace

void Autoplayer::PlayUntil(const std::function<bool()>& isDone) {
    _lastProgressTime = Time::RealNow();
    while (!isDone()) {
        PlayFrame();
        CheckProgress();
    }
    _walker.LiftFinger();
    _simulation.Step();
}

void Autoplayer::PlayFrame() {
    if (!_careless || !Angler::IsFishing()) {
        _angler.reset();
    }

    const bool hasControl = Walker::HasControl();
    if (_careless && Angler::IsFishing() && !IsScreenInTheWay()) {
        Fish();
    } else if (hasControl && _careless && _careless->WantsToFidget()) {
        Fidget();
    } else if (hasControl && !_errand && _shopper.WantsToShop()) {
        _walker.LiftFinger();
        _simulation.Step();
        _shopper.Shop(_simulation);
    } else if (hasControl) {
        RunErrand();
    } else {
        PassScreen();
    }

    // The errand first: it spares the raycasts while there is one.
    Service<StageLog>().NoteIdle(!_errand && Walker::HasControl());
    _simulation.Step();
}

void Autoplayer::PassScreen() {
    _errand.reset();
    _walker.LiftFinger();
    _simulation.Step();
    if (_careless && _careless->Dice().Fraction() < carelessButtonShare) {
        TapAnyButton(_simulation, _careless->Dice());
    } else {
        TapThroughScreen(_simulation);
    }
}

void Autoplayer::Fish() {
    _errand.reset();
    _walker.LiftFinger();
    if (!_angler) {
        _angler.emplace();
    }
    _angler->PlayFrame(_simulation, _careless->Dice());
}

/// Taps a random spot, as a restless finger would, but never an advert's button.
void Autoplayer::Fidget() {
    _walker.LiftFinger();
    _simulation.Step();

    const Vector2 screen(Screen::Size());
    const Vector2 spot(screen.x * _careless->Dice().Fraction(),
                       screen.y * _careless->Dice().Fraction());
    if (!AsksForAdvertAt(spot)) {
        Log::Info("autoplay {:.0f} s: tap at {:.0f}, {:.0f}", Time::SinceSceneLoad(), spot.x,
                  spot.y);
        Hand([&] { _simulation.Step(); }).TapAt(spot);
    }
}

std::optional<Errand> Autoplayer::ChooseErrand() {
    if (std::optional<Errand> offer = _visitsOffers ? NewOffer() : std::nullopt) {
        return offer;
    }
    return _careless ? _careless->Choose() : Planner::Choose(_habits);
}

std::optional<Errand> Autoplayer::NewOffer() {
    for (const Ref<PickUpBonus_PlayerImpactVar1>& offer :
         Scenes::FindAll<PickUpBonus_PlayerImpactVar1>()) {
        const Vector3 pad = offer->Position();
        if (std::ranges::find(_visitedOffers, offer.Id()) == _visitedOffers.end() &&
            Walker::WayLength(pad) < infinity) {
            _visitedOffers.push_back(offer.Id());
            return Errand{"step onto an offer", pad};
        }
    }
    return std::nullopt;
}

void Autoplayer::WatchStop(bool hasArrived) {
    if (!hasArrived) {
        _arrivalTime.reset();
        return;
    }
    if (!_arrivalTime) {
        _arrivalTime = Time::Now();
    }
    if (_stopWatcher && !_hasWatchedStop) {
        _hasWatchedStop = _stopWatcher(*_errand, Time::Now() - *_arrivalTime);
    }
}

void Autoplayer::RunErrand() {
    if (!_errand && Time::Now() >= _nextPlanTime) {
        _errand = ChooseErrand();
        _nextPlanTime = Time::Now() + planInterval;
        _errandDeadline = Time::Now() + longestErrand;
        _belongings.reset();
        _arrivalTime.reset();
        _hasWatchedStop = false;
        if (_errand) {
            Log::Info("autoplay {:.0f} s: {}", Time::SinceSceneLoad(), _errand->purpose);
        }
    }
    if (!_errand) {
        _walker.LiftFinger();
        return;
    }

    if (_errand->quarry) {
        _errand->place = _errand->quarry->Position();
    }

    const bool hasArrived = _walker.SteerToward(_errand->place, _errand->reach);
    WatchStop(hasArrived);
    if (!hasArrived || std::exchange(_belongings, Belongings()) != Belongings()) {
        _lastExchangeTime = Time::Now();
    }

    const bool goesOn =
        _errand->lastsWhile ? _errand->lastsWhile() : Time::Now() < _lastExchangeTime + patience;
    if (!goesOn || Time::Now() > _errandDeadline) {
        _errand.reset();
    }
}

void Autoplayer::CheckProgress() {
    const double paid = PaidSoFar();
    std::vector<ObjectId> events = RunningEvents();
    const bool hasDealtWithOne = AnyHasEnded(std::exchange(_events, events), _events);
    if (std::exchange(_progress, paid) != paid || hasDealtWithOne) {
        _lastProgressTime = Time::RealNow();
    } else if (Time::RealNow() >
               _lastProgressTime + (_careless ? carelessStuckAfter : stuckAfter)) {
        if (!_habits.departs && _events.empty() && Planner::RuinsInReach().empty() &&
            Walker::HasControl()) {
            // Kept on a stage with nothing left to build, it waits for the next event, but not
            // when it has lost the game's control.
            _lastProgressTime = Time::RealNow();
            return;
        }
        _walker.LiftFinger();
        const std::string doing = _errand ? _errand->purpose : "it sees nothing to do";
        const std::string control = Walker::WhyNoControl();
        throw std::runtime_error(fmt::format("the autoplayer is stuck in {}: {}{}{}",
                                             Scenes::ActivePath(), control.empty() ? doing : "",
                                             control, Situation()));
    }
}

void Autoplayer::WalkTo(Vector3 place) {
    const auto steer = [&] {
        if (!Walker::HasControl()) {
            _walker.LiftFinger();
            return false;
        }
        return _walker.SteerToward(place, walkReach);
    };

    const bool hasArrived = _simulation.RunUntil(steer, longestWalk);
    _walker.LiftFinger();
    _simulation.Step();
    if (!hasArrived) {
        throw std::runtime_error("the player did not get there");
    }
}

} // namespace sim
