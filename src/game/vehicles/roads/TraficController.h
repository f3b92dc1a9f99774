#pragma once

#include "framework/registry/DiNodeExternal.h"
#include "game/vehicles/roads/TraficSearchTree.h"

#include <optional>

namespace game {

/// The stage's roads, made of the waypoints below it. It finds the way for whoever drives on them.
class TraficController final : public Component, public IStageService {
public:
    struct TraficSettings {
        static void Describe(Type<TraficSettings>& type);

        float searchIterationTime = 0.01f; ///< Seconds from one pass of a search to the next.

        /// These two are for the waypoints of the roads that scenery draws.
        float segmentsSubdividesPerUnit = 1;
        float sidesOffset = 0.5f;
    };

    struct SearchResult {
        /// Called at most once, a frame later at the earliest; never when there is no way.
        Callback<std::span<const TraficSegment>> onSearchComplete;
    };

    static void Describe(Type<TraficController>& type);

    std::shared_ptr<SearchResult> SearchPathToPoint(Vector3 from, Vector3 to);

    /// Nothing where there are no roads.
    std::optional<RoadSides> GetClosestSegments(Vector3 point) const;
    Ref<TraficWaypoint> FindClosestTraficWaypoint(Vector3 point) const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Routine FindPath(Vector3 from, Vector3 to, std::shared_ptr<SearchResult> result);
    std::unique_ptr<TraficSearchTree> TakeTree();

    TraficSettings _traficSettings;

    /// Those that were active at its creation.
    std::vector<Ref<TraficWaypoint>> _waypoints;

    /// The trees of searches that have ended, for the next ones to use.
    std::vector<std::unique_ptr<TraficSearchTree>> _spareTrees;
};

} // namespace game
