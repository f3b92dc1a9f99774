#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <vector>

namespace engine {

enum class PathStatus {
    Complete,
    Partial, ///< It ends as near to the destination as can be reached.
    Invalid, ///< One of its ends is nowhere near the mesh. It has no corners.
};

/// A way to walk: a plain copy, which later changes to the mesh leave alone.
struct NavMeshPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vector3> corners; ///< At least two, even from a point to itself.
};

/// Questions about where walkers can go, answered by the scene's `NavMeshSurface`s. An area mask
/// has bit n set for each area n that may be used.
class NavMesh {
public:
    static constexpr int areaCount = 16;
    static constexpr int allAreas = -1;

    /// How far from the mesh the ends of a path may lie.
    static constexpr float endTolerance = 1.5f;

    /// The nearest point of the mesh within `maxDistance`, which may be infinite.
    static std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance,
                                                 int areaMask = allAreas);

    /// Replaces `path`, and allocates nothing once that has grown. False when it is invalid.
    static bool CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path);
    static NavMeshPath CalculatePath(Vector3 from, Vector3 to, int areaMask = allAreas);

    /// Whether there is a complete path.
    static bool IsReachable(Vector3 from, Vector3 to, int areaMask = allAreas);

    /// Whether any surface has changes that are not in its mesh yet.
    static bool IsRebuilding();
};

} // namespace engine
