#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Carries its node along the navigation mesh to a destination, with no body and no physics.
class PathAgent : public Component {
public:
    static void Describe(Type<PathAgent>& type);

    /// Asks for a path to `destination`, which is worked out in the agent's next frame step.
    void SearchPath();
    bool IsPathPending() const { return _isPathPending; }

    /// Whether it has a path, and stands at the end of it.
    bool HasReachedEndOfPath() const;
    void ClearPath();

    Vector3 FeetPosition() const { return Position(); }

    Vector3 destination;
    float speed = 3;
    float turnSpeed = 540; ///< Degrees a second.
    int areaMask = NavMesh::allAreas;

private:
    void OnFrame() override;

    void Walk(float distance);

    NavMeshPath _path;
    std::size_t _nextCorner = 0;
    bool _isPathPending = false;
};

} // namespace engine
