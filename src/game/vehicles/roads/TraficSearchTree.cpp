/*
 * Searches the segment graph with a set of branches that lengthen side by side and fork at
 * junctions. Begin seeds one branch for each side of the road, and the caller then repeats Grow
 * until it gives a path or IsExhausted is true. Branches live in a pool that outlasts a search, so
 * a returned path stays intact only until the tree is used again.
 */
#include "game/vehicles/roads/TraficSearchTree.h"

#include "game/vehicles/roads/TraficWaypoint.h"

#include <ranges>

namespace game {

void TraficSearchTree::SearchBranch::AddSegment(const TraficSegment& segment) {
    branchSegments.push_back(segment);
    catchedSegmentsPoses.push_back(segment.middle());
}

bool TraficSearchTree::SearchBranch::HasPassed(const TraficSegment& segment) const {
    // Segments are matched by position. This is what stops a branch from circling a loop for ever.
    return std::ranges::any_of(catchedSegmentsPoses, [&](Vector3 middle) {
        return Approximately(middle, segment.middle());
    });
}

void TraficSearchTree::Begin(const RoadSides& from, const RoadSides& to) {
    _targets = to;
    _branchCount = 0;
    for (const TraficSegment& start : from) {
        // The start bypasses AddSegment, so its middle is not recorded and a branch may come round
        // to it once more.
        AddBranch().branchSegments.push_back(start);
    }
}

TraficSearchTree::SearchBranch& TraficSearchTree::AddBranch() {
    // If an earlier search left 12 branches, the first 12 of this one reuse them and the
    // thirteenth is new. Growing a deque at its end leaves references to its elements valid, which
    // Extend relies on while it forks.
    if (_branchCount == segmentsBranch.size()) {
        segmentsBranch.emplace_back();
    }
    SearchBranch& branch = segmentsBranch[_branchCount++];
    branch.branchSegments.clear();
    branch.catchedSegmentsPoses.clear();
    branch.branchEnded = false;
    branch.branchSucceded = false;
    return branch;
}

const TraficSearchTree::Segments* TraficSearchTree::Grow() {
    // By index: the branches that fork off grow in this same pass.
    for (std::size_t index = 0; index < _branchCount; ++index) {
        SearchBranch& branch = segmentsBranch[index];
        if (!branch.branchEnded) {
            Extend(branch);
        }
        if (branch.branchSucceded) {
            return &branch.branchSegments;
        }
    }
    return nullptr;
}

bool TraficSearchTree::IsExhausted() const {
    // Before the first Begin there are no branches, so this is true.
    return std::ranges::all_of(segmentsBranch | std::views::take(_branchCount),
                               &SearchBranch::branchEnded);
}

void TraficSearchTree::Extend(SearchBranch& branch) {
    const std::span<const TraficSegment> exits = branch.branchSegments.back().nextSegments();
    if (exits.empty()) {
        branch.branchEnded = true;
        return;
    }

    // With three exits, two forks take the second and third and the branch itself goes on into the
    // first. Forking comes before the branch adds its own segment, because each fork copies it as
    // it stands.
    for (const TraficSegment& exit : exits.subspan(1)) {
        if (!branch.HasPassed(exit)) {
            // Assigned, so that the fork keeps the room it had in an earlier search.
            SearchBranch& fork = AddBranch();
            fork = branch;
            fork.AddSegment(exit);
        }
    }

    const TraficSegment& ahead = exits.front();
    const Ref<TraficWaypoint> waypoint = ahead.connectedWaypoint();
    // A lane toward an inactive waypoint is closed, and a segment already passed would only repeat
    // the way.
    if (!waypoint || !waypoint->IsWaypointActive() || branch.HasPassed(ahead)) {
        branch.branchEnded = true;
        return;
    }

    // The other exits are checked too, so the branch can turn straight onto a target instead of
    // taking the first exit.
    const auto match = std::ranges::find_if(exits, [this](auto& exit) { return IsTarget(exit); });
    branch.branchSucceded = match != exits.end();
    branch.AddSegment(branch.branchSucceded ? *match : ahead);
}

bool TraficSearchTree::IsTarget(const TraficSegment& segment) const {
    // Arriving on either side of the road counts.
    return segment.EndsWith(_targets[0]) || segment.EndsWith(_targets[1]);
}

} // namespace game
