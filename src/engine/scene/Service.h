#pragma once

#include "engine/base/Object.h"

#include <functional>
#include <type_traits>

namespace engine {

/// A service that takes part in the frame loop. The steps are listed in the order they run.
class System : public Object {
public:
    /// Systems take each step by ascending order, then in the order they were first used.
    virtual int Order() const { return 0; }

    /// Before any component's step: the place to take in input.
    virtual void BeginFrame() {}

    /// After the components' physics steps.
    virtual void PhysicsStep() {}

    /// Once a frame, after its physics steps if it has any, and before the frame steps.
    virtual void AfterPhysics() {}

    /// After the frame steps and routines.
    virtual void Advance() {}

    /// Before the after-frame steps.
    virtual void Animate() {}

    /// After the after-frame steps, whether or not the frame is drawn.
    virtual void PrepareDraw() {}

    /// After the frame's destructions and any change of scene.
    virtual void EndFrame() {}
};

namespace detail {

template <class T>
inline T* serviceInstance = nullptr;

void AddService(System* system, std::function<void()> destroy);

template <class T>
[[gnu::noinline]] T& MakeService() {
    T* service = new T();
    serviceInstance<T> = service;

    System* system = nullptr;
    if constexpr (std::is_base_of_v<System, T>) {
        system = service;
    }
    AddService(system, [service] {
        delete service;
        serviceInstance<T> = nullptr;
    });
    return *service;
}

} // namespace detail

/// The app's one `T`, made at first use. Services end with the `App`, after its nodes and assets,
/// in the reverse of the order they were made. One that is a `System` joins the frame loop.
template <class T>
T& Service() {
    return detail::serviceInstance<T> != nullptr ? *detail::serviceInstance<T>
                                                 : detail::MakeService<T>();
}

/// The service if something has used it, else null.
template <class T>
T* FindService() {
    return detail::serviceInstance<T>;
}

} // namespace engine
