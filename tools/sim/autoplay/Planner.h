#pragma once

#include "game/buildings/Building.h"
#include "game/resources/ResourcesCargo.h"
#include "game/resources/carrying/CharacterResourceHolder.h"
#include "game/resources/intakes/ResourcesCollector.h"
#include "game/resources/producers/ResourceCrafter.h"

#include <optional>
#include <string>

namespace sim {

/// A place to go and stand, for as long as something comes of it.
struct Errand {
    std::string purpose;
    engine::Vector3 place;
    float reach = 0.5f;

    /// When set, the errand goes on while this holds, whether or not anything changes hands.
    std::function<bool()> lastsWhile;

    /// When set, the place moves with it.
    engine::Ref<engine::Node> quarry;
};

/// What kind of player a plan is for.
struct Habits {
    /// One who does not heed events leaves fires, thieves and deliveries to themselves.
    bool heedsEvents = true;

    /// One who does not depart goes on working a stage that has nothing left to build, and never
    /// steps onto the station's departure.
    bool departs = true;
};

/// Decides what a player would do next, from the prices and stocks that are on the stage now.
class Planner {
public:
    /// Nothing when all there is to do is wait.
    static std::optional<Errand> Choose(Habits habits = {});

    /// Those that can be paid for and walked to, in the order they stand in the stage.
    static std::vector<engine::Ref<game::Building>> RuinsInReach();

    /// The pad that feeds this crafter, if it is open and has room.
    static engine::Ref<game::ResourcesCollector> InputPadOf(const game::ResourceCrafter& crafter);

private:
    using Kind = engine::Ref<game::ResourceData>;
    using Choice = std::optional<Errand>;

    Planner();

    Choice Depart() const;
    Choice Rescue() const;
    Choice CatchThief() const;
    Choice Deliver() const;
    Choice PayWhatIsWorthTheWalk() const;
    Choice GatherForRuins() const;
    Choice PayAnything() const;
    Choice Unload() const;

    Choice Obtain(Kind kind, int wanted) const;
    Choice Fetch(Kind kind, int leastStock) const;
    Choice Supply(Kind product, int wanted) const;
    Choice Sell() const;

    int Owned(Kind kind) const;
    int Room() const;
    bool IsWanted(Kind kind) const;

    engine::Ref<game::CharacterResourceHolder> _holder;

    /// Those that can be paid for, in the order they stand in the stage.
    std::vector<engine::Ref<game::Building>> _ruins;
};

} // namespace sim
