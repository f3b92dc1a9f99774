// Waiting for what comes on the wall clock, such as a server's answer, while the game's clock runs
// as fast as the processor goes.
#include "engine/ui/VideoPlayer.h"
#include "sim/Script.h"

#include <fmt/format.h>

namespace sim {

using namespace engine;

namespace {

using Test = std::function<bool()>;

/// What a script can wait for, and how to tell from its arguments that it has come.
struct Condition {
    std::string_view name;
    std::function<Test(const Arguments&)> make;
};

Test HasPlayed(const Arguments& arguments) {
    const Ref<VideoPlayer> player = arguments.NodeAt(0)->Find<VideoPlayer>();
    if (!player) {
        throw std::runtime_error("there is no video player at " + arguments.Text(0));
    }
    return [player] { return player && player->HasShownPicture(); };
}

const Condition conditions[] = {
    {"played", HasPlayed},
};

void Await(Simulation& simulation, const Arguments& given) {
    Arguments arguments = given;
    const float seconds = arguments.Number(0);
    arguments.Shift();
    const std::string name = arguments.Shift();

    const auto* condition = std::ranges::find(conditions, name, &Condition::name);
    if (condition == std::end(conditions)) {
        throw std::runtime_error("there is nothing to await called " + name);
    }
    if (!simulation.RunUntilInRealTime(condition->make(arguments), seconds)) {
        throw std::runtime_error(fmt::format("gave up after {} s of real time", seconds));
    }
}

[[maybe_unused]] const bool hasAwaitCommand = AddCommands({
    {"await SECONDS CONDITION [ARG...]", Await,
     "plays until the condition holds, and fails if it does not within SECONDS of real\n"
     "time, however far the game's clock has gone: for what a server or another thread\n"
     "brings. CONDITION: played PATH, a video at PATH has shown a picture."},
});

} // namespace
} // namespace sim
