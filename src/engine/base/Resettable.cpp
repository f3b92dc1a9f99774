/*
 * Keeps reset callbacks in one process-wide list and runs them in the order they were added.
 */
#include "engine/base/Resettable.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& AllResets() {
    // Built on first use, so static objects can register during start-up.
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

void ResettableState::Add(std::function<void()> reset) {
    AllResets().push_back(std::move(reset));
}

void ResettableState::ResetAll() {
    for (const std::function<void()>& reset : AllResets()) {
        reset();
    }
}

} // namespace engine
