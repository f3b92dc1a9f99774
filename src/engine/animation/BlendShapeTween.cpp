/*
 * Builds a float tween whose getter and setter each keep their own Ref to the renderer and the
 * shape's index.
 */
#include "engine/animation/BlendShapeTween.h"

namespace engine::tween {

Tween BlendShapeWeight(Ref<SkinnedMeshRenderer> renderer, int index, float to, float duration) {
    return Property<float>(
        renderer, [=] { return renderer->GetBlendShapeWeight(index); },
        [=](float weight) { renderer->SetBlendShapeWeight(index, weight); }, to, duration);
}

} // namespace engine::tween
