/*
 * Lets a caller poll a path agent: a changed target starts a new search, and later calls with the
 * same target watch the search and the walk until the path's end latches the answer at true.
 */
#include "framework/movement/GraphNavigationAI.h"

namespace Nerith::Core {

SKERRY_REGISTER(GraphNavigationAI);

void GraphNavigationAI::Describe(Type<GraphNavigationAI>& type) {
    type.Base<PathAgent>();
}

bool GraphNavigationAI::SetDestinationUpdate(Vector3 target) {
    if (!catchedDestination || !Approximately(target, *catchedDestination)) {
        destination = target;
        catchedDestination = target;
        catchedPathComplete = false;
        SearchPath();
    } else if (!catchedPathComplete && !IsPathPending() && HasReachedEndOfPath()) {
        // Runs once per destination, since the flag set next keeps later calls out of this branch.
        ClearPath();
        catchedPathComplete = true;
    }
    return catchedPathComplete;
}

bool GraphNavigationAI::IsDestinationReachable(Vector3 target) const {
    if (NavMesh::IsRebuilding()) {
        return false;
    }

    const std::optional<Vector3> from = NavMesh::SamplePosition(FeetPosition(), infinity, areaMask);
    const std::optional<Vector3> to = NavMesh::SamplePosition(target, infinity, areaMask);
    return from && to && NavMesh::IsReachable(*from, *to, areaMask);
}

} // namespace Nerith::Core
