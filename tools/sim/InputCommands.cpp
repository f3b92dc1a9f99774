// The commands that touch the screen and press keys.
#include "sim/Hand.h"
#include "sim/Script.h"

namespace sim {
namespace {

Hand HandOf(Simulation& simulation) {
    // The hand refers to the simulation and keeps no touch of its own, so each command can make a
    // new one: a touch from "press" is still held in Input when "drag" or "release" runs.
    return Hand([&simulation] { simulation.Step(); });
}

void PressScreen(Simulation& simulation, const Arguments& arguments) {
    HandOf(simulation).Press({arguments.Number(0), arguments.Number(1)});
}

void DragTouch(Simulation& simulation, const Arguments& arguments) {
    // Leaves the frame count at its default of 1, so the touch reaches the point in a single step.
    HandOf(simulation).Drag({arguments.Number(0), arguments.Number(1)});
}

void ReleaseTouch(Simulation& simulation, const Arguments&) {
    HandOf(simulation).Release();
}

void TapNode(Simulation& simulation, const Arguments& arguments) {
    HandOf(simulation).Tap(arguments.NodeAt(0));
}

void HitNamedKey(Simulation& simulation, const Arguments& arguments) {
    const std::optional<engine::Key> key = engine::FindKey(arguments.Text(0));
    if (!key) {
        throw std::runtime_error("there is no key named " + arguments.Text(0));
    }
    HandOf(simulation).HitKey(*key);
}

void TypeText(Simulation& simulation, const Arguments& arguments) {
    HandOf(simulation).Type(arguments.Text(0));
}

// Initialising this constant is what registers the commands; its value is not read.
[[maybe_unused]] const bool hasInputCommands = AddCommands({
    {"press X Y", PressScreen},
    {"drag X Y", DragTouch},
    {"release", ReleaseTouch},
    {"tap PATH", TapNode},
    {"key NAME", HitNamedKey},
    {"type TEXT", TypeText},
});

} // namespace
} // namespace sim
