/*
 * Adds the script commands that walk the player to a place, let the automatic player play up to a
 * limit, and print the progress. Autoplay settles the player's manner first, then turns the limit
 * into a condition that PlayUntil is given to stop on. The stage limit and the status line both
 * draw on StageLog.
 */
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "sim/Script.h"
#include "sim/autoplay/Autoplayer.h"
#include "sim/autoplay/StageLog.h"

namespace sim {

using namespace engine;

namespace {

/// To a node, or to the place on the ground at X Z.
void WalkToNode(Simulation& simulation, const Arguments& arguments) {
    // Two arguments are read as X and Z with a height of 0; otherwise the first names a node,
    // whose position is taken at this moment.
    const Vector3 place = arguments.Count() == 2
                              ? Vector3(arguments.Number(0), 0, arguments.Number(1))
                              : arguments.NodeAt(0)->Position();
    Autoplayer(simulation).WalkTo(place);
}

/// The words after the limit: "careless", or "staying" to keep to the stage it is on. A staying
/// player never reaches another stage, so a stage limit would keep it playing for ever.
void ReadManner(Autoplayer& player, const Arguments& arguments) {
    if (arguments.Count() > 3) {
        throw std::runtime_error("expected one word at most after the limit");
    }
    const std::string manner = arguments.Count() > 2 ? arguments.Text(2) : "";
    if (manner == "careless") {
        // The seed is drawn from the shared generator, not from a clock, so it is the same
        // whenever that generator is in the same state. The draw also moves the generator on for
        // its other users.
        player.BeCareless(Random::Shared().NextBits());
    } else if (manner == "staying") {
        if (arguments.Text(0) == "stage") {
            throw std::runtime_error("a staying player never reaches another stage: give it "
                                     "seconds or frames");
        }
        player.StayOnStage();
    } else if (!manner.empty()) {
        throw std::runtime_error("expected 'careless', 'staying' or nothing after the limit");
    }
}

void Autoplay(Simulation& simulation, const Arguments& arguments) {
    // The player lives for one command, so a manner given here does not carry over to the next.
    Autoplayer player(simulation);
    const std::string limit = arguments.Text(0);
    // Read before the limit is acted on, so a wrong word throws before any play.
    ReadManner(player, arguments);

    if (limit == "seconds") {
        // Real seconds, not game seconds: how many frames fit in depends on how fast the machine
        // runs them.
        const double end = Time::PreciseRealNow() + arguments.Number(1);
        player.PlayUntil([end] { return Time::PreciseRealNow() >= end; });
    } else if (limit == "frames") {
        // The count is relative to now: at frame 1000, "frames 600" ends at frame 1600. The stage
        // limit below is an absolute id instead.
        const std::int64_t end = Time::FrameCount() + arguments.Integer(1);
        player.PlayUntil([end] { return Time::FrameCount() >= end; });
    } else if (limit == "stage") {
        player.PlayUntil([id = arguments.Integer(1)] { return StageLog::CurrentStageID() >= id; });
    } else {
        throw std::runtime_error("expected 'seconds', 'frames' or 'stage'");
    }
}

void PrintStatus(Simulation&, const Arguments&) {
    // The log fills this value and the fields are read back by name, so the keys here must match
    // those that StageLog writes.
    Value state;
    Service<StageLog>().WriteTo(state);
    fmt::print("{}  stage {}, {} of {} buildings built\n", text::MinutesAndSeconds(Time::Now()),
               state["stageId"].AsInt(), state["buildingsBuilt"].AsInt(),
               state["buildingsTotal"].AsInt());
    // Output to a pipe or file is usually buffered, so without the flush a program that reads it
    // could wait long for the line.
    std::fflush(stdout);
}

[[maybe_unused]] const bool hasAutoplayCommands = AddCommands({
    {"walk PATH|X [Z]", WalkToNode},
    {"autoplay seconds|frames|stage N [careless|staying]", Autoplay,
     "plays N seconds or N frames, or until the stage id reaches N. Ids go on rising as\n"
     "the stages come round again (4, 5 ...), so an id already reached returns at once.\n"
     "A staying player works a stage that has nothing left to build, and never leaves it,\n"
     "so it takes seconds or frames, not a stage."},
    {"status", PrintStatus},
});

} // namespace

} // namespace sim
