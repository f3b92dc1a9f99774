#pragma once

#include "engine/base/Random.h"
#include "sim/Simulation.h"
#include "sim/autoplay/Planner.h"

namespace sim {

/// Fishes as a careless player would: pulls until the arms are tired to a point of its own
/// choosing (sometimes past the point of losing the fish), rests, and walks off after a try or two,
/// now and then in the middle of one.
class Angler {
public:
    /// A walk out to a pier that is open and has fish, if there is one.
    static std::optional<Errand> GoFishing();

    /// Whether the player stands at a rod.
    static bool IsFishing();

    /// For a visit to the rod, which begins now.
    Angler();
    Angler(const Angler&) = delete;
    Angler& operator=(const Angler&) = delete;

    /// Lifts its finger, if it is still down: a visit may end in the middle of a pull.
    ~Angler();

    /// Plays one frame of the fishing game: presses, lets go or leaves.
    void PlayFrame(Simulation& simulation, engine::Random& dice);

private:
    void Pull(engine::Random& dice);
    void Rest();
    void Leave(Simulation& simulation);

    bool _fingerIsDown = false;
    bool _wasPulling = false;
    float _tiredAt = 0;
    float _idleSince = 0;
};

} // namespace sim
