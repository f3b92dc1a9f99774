#pragma once

#include "game/Prelude.h"

namespace game {

/// How every character and vehicle appears: it grows from almost nothing, in a puff.
void PopIn(Ref<Node> node);

/// Whether a walker stands so close to this point that another cannot appear there.
bool IsAnyoneAt(Vector3 point);

} // namespace game
