/*
 * Builds one offline stage for the fuzz targets and plays it on, aborting the process when the
 * stage does not load or a fault has been counted. The stage is shared by all later calls, so
 * state carries over from one input to the next.
 */
#include "LoadedStage.h"

#include "engine/base/Faults.h"
#include "game/stage/World.h"

#include <cstdlib>

namespace fuzz {

using namespace engine;

std::string TextOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

namespace {

/// Documents may name web addresses; their requests go nowhere, and fail at once.
void StayOffline() {
    for (const char* variable : {"http_proxy", "https_proxy", "all_proxy"}) {
        setenv(variable, "http://127.0.0.1:9", 1);
    }
    // Hosts listed here would bypass the proxies set above.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
}

} // namespace

sim::Simulation& LoadedStage() {
    static sim::Simulation* stage = [] {
        StayOffline();
        auto* simulation = new sim::Simulation({});
        Log::SetConsoleLevel(LogLevel::Error);
        simulation->Start();
        if (!simulation->RunUntil([] { return static_cast<bool>(game::World::actualWorld); }, 30)) {
            fmt::print(stderr, "The stage did not load\n");
            std::abort();
        }
        return simulation;
    }();
    return *stage;
}

void PlayFor(float seconds) {
    LoadedStage().RunFor(seconds);
    if (Faults::Count() > 0) {
        fmt::print(stderr, "The game faulted\n");
        std::abort();
    }
}

Ref<Component> CreateCopy(const Component& original) {
    const Ref<Node> holder = Node::Create(original.GetType().name, original.GetNode());
    holder->SetActive(false);
    Component* copy = holder->AddComponent(original.GetType());
    // Copy takes untyped pointers, and a dynamic_cast to a void pointer yields the start of the
    // whole object, whichever base the reference is to.
    original.GetType().Copy(dynamic_cast<const void*>(&original), dynamic_cast<void*>(copy), {});
    holder->SetActive(true);
    return copy;
}

} // namespace fuzz
