/*
 * Ages the marks after each frame, drops those that have outlived `time`, and adds one when the
 * node has moved far enough. GetWorldPoints lists them from the newest to the oldest.
 */
#include "engine/graphics/TrailRenderer.h"

#include "engine/base/Time.h"

namespace engine {

SKERRY_REGISTER(TrailRenderer);

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Base<Ribbon>();
    type.Field("time", &TrailRenderer::time);
    type.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
    type.Field("emitting", &TrailRenderer::emitting);
    type.Field("usesRealTime", &TrailRenderer::usesRealTime);
    type.Operation("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnAfterFrame() {
    for (Mark& mark : _marks) {
        mark.age += usesRealTime ? Time::RealDelta() : Time::Delta();
    }
    std::erase_if(_marks, [this](const Mark& mark) { return mark.age > time; });

    // The distance is taken from the newest mark, not from the last frame, so slow movement adds
    // up until it reaches the minimum.
    if (emitting && (_marks.empty() ||
                     glm::distance(_marks.back().position, Position()) >= minVertexDistance)) {
        _marks.push_back({Position()});
    }
}

void TrailRenderer::OnDisable() {
    Ribbon::OnDisable();
    Clear();
}

void TrailRenderer::GetWorldPoints(std::vector<Vector3>& worldPoints) const {
    // The live position comes first, so that the strip reaches the node between two marks.
    if (emitting) {
        worldPoints.push_back(Position());
    }
    for (auto mark = _marks.rbegin(); mark != _marks.rend(); ++mark) {
        worldPoints.push_back(mark->position);
    }
}

} // namespace engine
