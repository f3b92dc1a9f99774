#pragma once

#include "engine/navigation/AvoidanceAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshVolume.h"
#include "engine/navigation/mesh/MeshQuery.h"
#include "engine/navigation/mesh/Terrain.h"

namespace engine {

/// The navigation components that are enabled, each list in the order they were.
class NavigationWorld {
public:
    /// Surfaces, volumes and agents are ready before the game's components are created.
    static constexpr int priority = -1900;

    struct Place {
        MeshQuery* query = nullptr;
        MeshQuery::Spot spot;
    };

    /// The nearest point on any surface.
    std::optional<Place> Locate(Vector3 position, float maxDistance, int areaMask) const;

    /// Also has each volume watch for its next move.
    std::vector<TerrainMark> ReadVolumes() const;

    std::vector<Ref<NavMeshSurface>> surfaces;
    std::vector<Ref<NavMeshVolume>> volumes;
    std::vector<Ref<AvoidanceAgent>> agents;

    /// Counts the changes to the volumes.
    std::uint64_t volumesVersion = 0;

    /// For queries that need a path only for a moment.
    NavMeshPath scratchPath;
};

} // namespace engine
