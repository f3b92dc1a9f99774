#pragma once

#include "game/Prelude.h"

#include <string>

namespace game {

/// How many world objects of a kind its pool is made with, at load: enough for the busiest moment
/// of a built stage, so that steady play never has to make more. A pool that runs dry still grows.
struct ResourcePoolSize {
    /// The stage's money: every money cargo full, and more on its way to them.
    static constexpr int money = 800;
    /// A kind that a generator or a crafter makes.
    static constexpr int produced = 200;
    /// A kind that nothing made a pool for, when it is first shown.
    static constexpr int firstUse = 20;
};

/// Makes a pool of world objects, unless there is one under this key or no pool service at all.
void PrepareResourcePool(const std::string& key, Ref<Node> prefab, int count);

} // namespace game
