// The one command that needs a graphics context.
#include "engine/graphics/Graphics.h"
#include "sim/Script.h"

namespace sim {
namespace {

void TakeShot(Simulation& simulation, const Arguments& arguments) {
    engine::Graphics::Capture().SavePng(arguments.Text(0));

    const engine::DrawStats stats = engine::Graphics::Stats();
    simulation.report.AddShot(stats.drawCalls, stats.triangles);
}

[[maybe_unused]] const bool hasShotCommand = AddCommands({{"shot FILE.png", TakeShot}});

} // namespace
} // namespace sim
