#pragma once

#include "game/Prelude.h"

#include <string>

namespace game {

/// Makes a pool of world objects, unless there is one under this key or no pool service at all.
void PrepareResourcePool(const std::string& key, Ref<Node> prefab, int count);

} // namespace game
