#pragma once

#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

/// Takes one of the renderer's blend shapes to a weight from 0 to 100.
Tween BlendShapeWeight(Ref<SkinnedMeshRenderer> renderer, int index, float to, float duration);

} // namespace engine::tween
