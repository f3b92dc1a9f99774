#pragma once

#include "engine/navigation/PathAgent.h"
#include "framework/Prelude.h"

namespace Nerith::Core {

/// A path agent for brains that poll.
class GraphNavigationAI final : public PathAgent {
public:
    static void Describe(Type<GraphNavigationAI>& type);

    /// Called every frame with one destination, it gives false on the way and true from arrival on.
    bool SetDestinationUpdate(Vector3 target);

    /// False while the mesh is being rebuilt.
    bool IsDestinationReachable(Vector3 target) const;

private:
    std::optional<Vector3> catchedDestination;
    bool catchedPathComplete = false;
};

} // namespace Nerith::Core
