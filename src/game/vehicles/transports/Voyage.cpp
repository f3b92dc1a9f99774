/*
 * Copies the points' positions when called, so nodes that move later do not bend the path, and
 * returns the tween so that callers can add a completion callback.
 */
#include "game/vehicles/transports/Voyage.h"

namespace game {

tween::Tween Voyage(Ref<Node> vessel, const std::vector<Ref<Node>>& points, float seconds,
                    tween::Ease ease, float lookAhead) {
    std::vector<Vector3> positions;
    positions.reserve(points.size());
    for (const Ref<Node>& point : points) {
        positions.push_back(point->Position());
    }

    return tween::Path(vessel, std::move(positions), seconds, tween::PathType::CatmullRom)
        .SetEase(ease)
        .SetLookAhead(lookAhead);
}

} // namespace game
