#pragma once

#include "engine/navigation/AvoidanceAgent.h"
#include "engine/navigation/NavMesh.h"
#include "framework/movement/IMoveable.h"

#include <optional>
#include <span>

namespace Nerith::Core {

/// Walks a body to a destination by steering it from corner to corner of a path. It is idle,
/// running a path, or has reached the end of one.
class NavmeshNavigator final : public Component {
public:
    static void Describe(Type<NavmeshNavigator>& type);

    /// For a navigator whose `_moveable` is not authored.
    void SetMoveable(Ref<IMoveable> host);

    /// False, with the navigator stopped, when there is no path. A partial path is walked like a
    /// complete one, and ends as reached.
    ///
    /// Asking again for the destination that is being walked to, or that was reached, changes
    /// nothing and gives true, even if the body has since been moved.
    ///
    /// With a `sampleDistance` above 0 the destination is first put on the mesh within that
    /// distance. A `customReachDistance` of 0 stands for `distanceToReachPath`.
    bool SetDestination(Vector3 destination, float sampleDistance = 0,
                        float customReachDistance = 0);

    /// Whether there is a complete path. It changes nothing.
    bool IsDestinationReachable(Vector3 destination, float sampleDistance = 0) const;

    /// Nothing also for a distance of 0 or less.
    std::optional<Vector3> GetNavmeshSampledPosition(Vector3 position, float sampleDistance) const;

    /// What is left to walk; negative infinity when no path runs.
    float GetCurrentPathDistance() const;

    /// The corners still ahead, for showing them.
    std::span<const Vector3> RemainingCorners() const;

    /// Leaves `destinationReached` as it is.
    void StopPath();

    int NavMeshMask = NavMesh::allAreas;
    float repathDelay = 0; ///< Seconds between fresh looks at a running path; 0 for none.
    float pathCollisionRadius = 0.3f; ///< A corner this near counts as passed.
    float distanceToReachPath = 0.5f; ///< The last corner this near counts as reached.
    bool enableAvoidance = true;
    Vector2 randomPriority; ///< The range that the avoidance agent's priority is drawn from.

    bool pathIsRunning = false;
    bool destinationReached = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    std::optional<Vector3> PlaceDestination(Vector3 destination, float sampleDistance) const;
    std::optional<Vector3> PlaceBody() const;

    /// Keeps the current path when it fails.
    bool StartPath();
    void SteerToCorner(float distance);
    void PassCorner();
    void Arrive();
    void AvoidOthers();
    void RepathWhenDue();
    bool IsOnLastLeg() const { return _pathCurrentStep + 1 == _currentPath.size(); }

    Ref<IMoveable> _moveable;
    Ref<IMoveable> _moveableInterface;
    Ref<AvoidanceAgent> _agent;

    std::vector<Vector3> _currentPath;
    NavMeshPath _candidatePath;
    Vector3 _pathDestination; ///< As it was asked for.
    Vector3 _sampledPathDestination;
    Vector3 _pathCurrentPoint;
    float _currentRepathTime = 0;
    float _customReachDistance = 0;
    std::size_t _pathCurrentStep = 0;
};

} // namespace Nerith::Core
