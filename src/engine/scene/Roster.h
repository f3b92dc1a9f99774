#pragma once

#include "engine/base/MainThread.h"
#include "engine/base/Ref.h"
#include "engine/base/Resettable.h"

#include <algorithm>
#include <span>
#include <vector>

namespace engine {

/// The running components of one class, kept for code that would otherwise walk every scene to
/// find them. A component joins in its enable step and leaves in its disable step, so the roster
/// holds those that are active and enabled, in the order they were enabled; the disable step at
/// teardown and at a scene swap takes it off before it is freed, and a new app starts with none,
/// whatever an app that ended without its teardown left. For the main thread only, which it checks.
template <class T>
class Roster {
public:
    static std::span<const Ref<T>> Members() { return List(); }

    static void Join(T& member) {
        if (std::ranges::find(List(), Ref<T>(&member)) == List().end()) {
            List().emplace_back(&member);
        }
    }

    static void Leave(T& member) { std::erase(List(), Ref<T>(&member)); }

private:
    static std::vector<Ref<T>>& List() {
        MainThread::Assert("A roster of components");
        static Resettable<std::vector<Ref<T>>> members;
        return *members;
    }
};

} // namespace engine
