/*
 * Answers walking queries by finding each point on its nearest surface and passing the search to
 * that surface's mesh query. A path is emptied first, filled by the query, and then its status is
 * corrected here if it stops short of the destination.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/Service.h"

namespace engine {

std::optional<Vector3> NavMesh::SamplePosition(Vector3 position, float maxDistance, int areaMask) {
    const auto place = Service<NavigationWorld>().Locate(position, maxDistance, areaMask);
    return place ? std::optional(place->spot.point) : std::nullopt;
}

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path) {
    path.status = PathStatus::Invalid;
    path.corners.clear();

    const NavigationWorld& world = Service<NavigationWorld>();
    const auto start = world.Locate(from, endTolerance, areaMask);
    const auto end = world.Locate(to, endTolerance, areaMask);
    if (!start || !end) {
        return false;
    }

    // A path stays on the surface that it starts on.
    const auto goal = end->query == start->query ? std::optional(end->spot)
                                                 : start->query->Nearest(to, infinity, areaMask);
    start->query->FindPath(start->spot, goal.value_or(start->spot), areaMask, path);
    // A path can be complete on its own surface and still miss `to`: a last corner 2 away from it,
    // over the tolerance of 1.5, makes the path partial. A complete path has at least two corners,
    // so `back()` has one to read.
    if (path.status == PathStatus::Complete &&
        glm::distance(path.corners.back(), to) > endTolerance) {
        path.status = PathStatus::Partial;
    }
    return path.status != PathStatus::Invalid;
}

NavMeshPath NavMesh::CalculatePath(Vector3 from, Vector3 to, int areaMask) {
    NavMeshPath path;
    CalculatePath(from, to, areaMask, path);
    return path;
}

bool NavMesh::IsReachable(Vector3 from, Vector3 to, int areaMask) {
    // The shared path keeps its capacity between calls and is overwritten by the next one, so only
    // its status is used.
    NavMeshPath& path = Service<NavigationWorld>().scratchPath;
    CalculatePath(from, to, areaMask, path);
    return path.status == PathStatus::Complete;
}

bool NavMesh::IsRebuilding() {
    return std::ranges::any_of(Service<NavigationWorld>().surfaces,
                               [](const auto& surface) { return surface->IsRebuilding(); });
}

} // namespace engine
