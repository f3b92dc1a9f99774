#pragma once

namespace Nerith::Core {

/// The brain of a figure that acts on its own.
class IArtificialBehavior {
public:
    virtual ~IArtificialBehavior() = default;

    virtual void DisableAI() = 0;
    virtual void EnableAI() = 0;
};

} // namespace Nerith::Core
