/*
 * Creates the pool for a key on the first request, and ignores later requests for the same key.
 */
#include "game/resources/ResourcePools.h"

#include "framework/pools/PoolManager.h"

namespace game {

void PrepareResourcePool(const std::string& key, Ref<Node> prefab, int count) {
    constexpr int growthStep = 50;

    const Ref<PoolManager> pools = PoolManager::instance;
    if (pools && prefab && !pools->HasKeyInPool(key)) {
        pools->CreatePool(prefab, key, count, growthStep);
    }
}

} // namespace game
