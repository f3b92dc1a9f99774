#pragma once

#include "engine/base/Recycled.h"
#include "game/vehicles/roads/TraficSegment.h"

#include <array>
#include <deque>

namespace game {

/// The two segments nearest to a place, one on each side of the road.
using RoadSides = std::array<TraficSegment, 2>;

/// One search of the roads at a time. It follows every way at once, a segment a pass, and the first
/// to reach the target wins, which need not be the shortest. A tree serves for search after search:
/// its branches keep their room, which on a long way is more than recycled memory holds.
class TraficSearchTree {
public:
    /// Drops the last search, and starts another.
    void Begin(const RoadSides& from, const RoadSides& to);

    /// The segments of a branch. A search forks and drops branches by the dozen on each pass, so
    /// they are kept in recycled memory.
    using Segments = RecycledVector<TraficSegment>;

    /// One pass. Gives the path once it is found, and else null.
    const Segments* Grow();

    /// Whether every branch has ended.
    bool IsExhausted() const;

private:
    struct SearchBranch {
        void AddSegment(const TraficSegment& segment);
        bool HasPassed(const TraficSegment& segment) const;

        Segments branchSegments;

        /// The middles of all its segments but the first.
        RecycledVector<Vector3> catchedSegmentsPoses;
        bool branchEnded = false;
        bool branchSucceded = false;
    };

    /// An empty branch of this search, made only when no earlier search left one.
    SearchBranch& AddBranch();
    void Extend(SearchBranch& branch);
    bool IsTarget(const TraficSegment& segment) const;

    /// Not a vector, so that a branch stays where it is while it forks. The first `_branchCount`
    /// are this search's; the rest wait for a later one.
    std::deque<SearchBranch, RecyclingAllocator<SearchBranch>> segmentsBranch;
    std::size_t _branchCount = 0;
    RoadSides _targets;
};

} // namespace game
