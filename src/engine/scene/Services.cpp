/*
 * Keeps two lists: destroyers in the order services were made, run from the back, and systems
 * sorted for the frame loop.
 */
#include "engine/scene/Services.h"

#include "engine/base/Faults.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>> serviceDestroyers;
std::vector<System*> orderedSystems;

} // namespace

void detail::AddService(System* system, std::function<void()> destroy) {
    serviceDestroyers.push_back(std::move(destroy));
    if (system != nullptr) {
        // The upper bound places a system after those of equal order, which keeps them in order of
        // first use.
        const auto place =
            std::ranges::upper_bound(orderedSystems, system->Order(), {}, &System::Order);
        orderedSystems.insert(place, system);
    }
}

void Services::Run(void (System::*step)()) {
    // By index, since a step may insert a system and move the vector's storage.
    for (std::size_t index = 0; index < orderedSystems.size(); ++index) {
        System* system = orderedSystems[index];
        Guard(system, [&] { (system->*step)(); });

        // The step may have brought in a system that comes before this one.
        while (orderedSystems[index] != system) {
            ++index;
        }
    }
}

void Services::DestroyAll() {
    while (!serviceDestroyers.empty()) {
        // Taken off the list before it runs, because a destructor may make another service and so
        // add a destroyer, which the loop then picks up.
        const std::function<void()> destroy = std::move(serviceDestroyers.back());
        serviceDestroyers.pop_back();
        destroy();
    }
    orderedSystems.clear();
}

} // namespace engine
