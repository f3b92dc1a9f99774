/*
 * Creates items with a visible view and moves them along a list of points. Convey needs an item
 * whose view already exists, which MakeItemAt provides, and it returns the tween so that the
 * caller can add an ease and a completion handler.
 */
#include "game/resources/producers/Conveying.h"

#include "engine/base/Recycled.h"
#include "game/resources/ResourceView.h"

namespace game {
namespace {

constexpr float conveyorTurnSeconds = 0.2f;

} // namespace

ResourcePtr MakeItemAt(ResourceData& kind, const Node& point, float popSeconds) {
    ResourcePtr item = kind.CreateModel();
    ResourceView& view = *item->InstantiateView();
    view.isInteractable = false;
    view.GetNode()->SetPose(point.Position(), point.Rotation());
    tween::Scale(view.GetNode(), 1, popSeconds).From(0.0f).SetEase(tween::Ease::OutBack);
    return item;
}

tween::Tween Convey(const IResource& item, const std::vector<Ref<Node>>& points, float seconds,
                    int turnLag) {
    RecycledVector<Vector3> path;
    path.reserve(points.size());
    for (const Ref<Node>& point : points) {
        path.push_back(point->Position());
    }

    const Ref<Node> node = item.GetViewInstance()->GetNode();
    // Each item on a belt keeps the points to turn by, so these are kept in recycled memory.
    const auto turn = [node, turnLag,
                       lagged =
                           RecycledVector<Ref<Node>>(points.begin(), points.end())](int waypoint) {
        // With a lag of 1, waypoint 3 gives the item the rotation of point 2, and waypoint 0 gives
        // no turn, as there is no point before it.
        if (waypoint >= turnLag) {
            tween::Rotate(node, lagged.at(waypoint - turnLag)->Rotation(), conveyorTurnSeconds);
        }
    };
    return tween::Path(node, path, seconds).OnWaypoint({node, turn});
}

} // namespace game
