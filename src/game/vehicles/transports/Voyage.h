#pragma once

#include "game/Prelude.h"

#include <vector>

namespace game {

/// Carries a vessel smoothly from where it is through these points. It faces the place that lies
/// `lookAhead` of the way ahead.
tween::Tween Voyage(Ref<Node> vessel, const std::vector<Ref<Node>>& points, float seconds,
                    tween::Ease ease, float lookAhead = 0.1f);

} // namespace game
