/*
 * Finds the nearest walkable point over the enabled surfaces, and collects the enabled volumes as
 * terrain marks; numbers that are not finite are reported and left out.
 */
#include "engine/navigation/NavigationWorld.h"

#include "engine/navigation/mesh/TiledMesh.h"

namespace engine {

std::optional<NavigationWorld::Place> NavigationWorld::Locate(Vector3 position, float maxDistance,
                                                              int areaMask) const {
    // Infinity is a valid distance, but NaN is not: `MeshQuery::Nearest` would never see its
    // radius reach the limit.
    if (!IsFinite(position) || std::isnan(maxDistance)) {
        Faults::Report(nullptr, "a navigation query was given a number that is not finite");
        return std::nullopt;
    }

    std::optional<Place> nearest;
    for (const Ref<NavMeshSurface>& surface : surfaces) {
        MeshQuery& query = surface->BuiltMesh().Query();
        if (const auto spot = query.Nearest(position, maxDistance, areaMask)) {
            nearest = {&query, *spot};
            // Each hit narrows the search: after one at 3, the next surface must offer a point no
            // further than 3.
            maxDistance = glm::distance(position, spot->point);
        }
    }
    return nearest;
}

std::vector<TerrainMark> NavigationWorld::ReadVolumes() const {
    std::vector<TerrainMark> marks;
    for (const Ref<NavMeshVolume>& volume : volumes) {
        volume->WatchTransform();
        const Convex shape = volume->WorldShape();
        if (!shape.IsFinite()) {
            Faults::Report(volume.Get(), "the volume's position or size is not finite");
        } else if (!shape.IsEmpty()) {
            marks.push_back({shape.GetBounds(), shape, volume->Area()});
        }
    }
    return marks;
}

} // namespace engine
