/*
 * Hands its Ribbon base the points of the strip in world space.
 */
#include "engine/graphics/LineRenderer.h"

namespace engine {

SKERRY_REGISTER(LineRenderer);

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Ribbon>();
    type.Field("points", &LineRenderer::points);
    type.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    type.Field("loop", &LineRenderer::loop);
}

void LineRenderer::GetWorldPoints(std::vector<Vector3>& worldPoints) const {
    for (const Vector3& point : points) {
        worldPoints.push_back(useWorldSpace ? point : GetNode()->TransformPoint(point));
    }
    // Closes the strip by repeating its start, so A, B, C ends as A, B, C, A. The list has to
    // arrive empty for its front to be this line's own.
    if (loop && !worldPoints.empty()) {
        worldPoints.push_back(worldPoints.front());
    }
}

} // namespace engine
