/*
 * Keeps a queue of inactive copies for each key. Filling runs as a routine that makes copies,
 * either in one go or in batches with pauses, and appends them to the queue. The CreateFast
 * overloads share Take, which pulls from the front and starts another fill when the queue is empty
 * and resizing is on; DisableFast appends at the back. Routines and callers share the dictionary,
 * so settings are looked up by key rather than held across a pause.
 */
#include "framework/pools/PoolManager.h"

namespace Nerith::Core {

SKERRY_REGISTER(PoolManager);

void PoolManager::PoolsSettings::Describe(Type<PoolsSettings>& type) {
    type.Field("PoolPrefab", &PoolsSettings::PoolPrefab).Required();
    type.Field("poolSize", &PoolsSettings::poolSize);
    type.Field("instantlyFilledCount", &PoolsSettings::instantlyFilledCount);
    type.Field("fillDelay", &PoolsSettings::fillDelay);
    type.Field("fillCountToDelay", &PoolsSettings::fillCountToDelay);
    type.Field("autoResize", &PoolsSettings::autoResize);
    type.Field("autoResizeCount", &PoolsSettings::autoResizeCount);
}

void PoolManager::Describe(Type<PoolManager>& type) {
    type.Priority(-500);
    type.Field("pools", &PoolManager::pools);
}

void PoolManager::OnCreate() {
    instance = this;

    // A copy, since a template may create pools of its own as it is made.
    for (const auto& [key, pool] : SerializedPoolDictionary(pools)) {
        AddToPool(key, pool.instantlyFilledCount, false);
        // A pool of 10 with 4 filled instantly gets the other 6 here. If the instant count is the
        // larger one, the difference is negative and the loop in Fill makes nothing.
        AddToPool(key, pool.poolSize - pool.instantlyFilledCount, true);
    }
}

void PoolManager::OnTeardown() {
    _isClosed = true;
}

// Filling

void PoolManager::CreatePool(Ref<Node> prefab, std::string_view poolKey, int count,
                             int autoResizeCount, float fillDelay, int fillCountToDelay) {
    if (HasKeyInPool(poolKey)) {
        return;
    }
    // Stored before the fill starts, because Fill finds its template by key. The delay and batch
    // size given here matter only for later resizes, as the first fill ignores them.
    pools[poolKey] = {.PoolPrefab = prefab,
                      .poolSize = count,
                      .instantlyFilledCount = count,
                      .fillDelay = fillDelay,
                      .fillCountToDelay = fillCountToDelay,
                      .autoResize = autoResizeCount > 0,
                      .autoResizeCount = autoResizeCount};
    AddToPool(poolKey, count, false);
}

void PoolManager::AddToPool(std::string_view poolKey, int count, bool useDelay) {
    // The key is copied into a string, since the routine can outlive the text behind the view.
    Start(Fill(std::string(poolKey), count, useDelay));
}

Routine PoolManager::Fill(std::string poolKey, int count, bool useDelay) {
    const Ref<Node> prefab = pools.At(poolKey).PoolPrefab;
    const float delay = useDelay ? pools.At(poolKey).fillDelay : 0;
    // At least 1, so that the remainder below never divides by zero.
    const int batchSize = std::max(pools.At(poolKey).fillCountToDelay, 1);

    for (int made = 1; made <= count; ++made) {
        const Ref<Node> copy = Instantiate(prefab, GetNode());
        copy->SetActive(false);
        // Looked up afresh for each copy, as the dictionary may have changed during a pause or
        // while the copy was made.
        pools[poolKey].poolInstances.push_back({copy});

        // With batches of 3 and a count of 7, it pauses after copies 3 and 6.
        if (delay > 0 && made % batchSize == 0) {
            co_await GameSeconds(delay);
        }
    }
}

// Taking and returning

Ref<Node> PoolManager::CreateFast(std::string_view poolKey, Vector3 position, Quaternion rotation,
                                  bool disabled) {
    const Ref<Node> copy = Take(poolKey);
    if (copy) {
        copy->SetParent({});
        // Posed before it is activated, so the copy does not become active at its old place.
        copy->SetPose(position, rotation);
        copy->SetActive(!disabled);
    }
    return copy;
}

Ref<Node> PoolManager::CreateFast(std::string_view poolKey, Ref<Node> parent, bool disabled) {
    const Ref<Node> copy = Take(poolKey);
    if (copy) {
        copy->SetParent(parent);
        copy->SetActive(!disabled);
    }
    return copy;
}

Ref<Node> PoolManager::CreateFast(std::string_view poolKey, bool disabled) {
    const Ref<Node> copy = Take(poolKey);
    if (copy) {
        copy->SetActive(!disabled);
    }
    return copy;
}

Ref<Node> PoolManager::Take(std::string_view poolKey) {
    const PoolsSettings* pool = pools.Find(poolKey);
    if (pool == nullptr) {
        return {};
    }
    if (const Ref<Node> copy = TakeOldest(poolKey)) {
        return copy;
    }
    if (!pool->autoResize || pool->autoResizeCount <= 0) {
        Log::Warning("Pool is empty. Enable Auto resize to auto fill pool");
        return {};
    }

    Log::Warning("{} reached max, auto resize is running", poolKey);
    AddToPool(poolKey, pool->autoResizeCount, true);
    // Finds a copy only if the fill has already made one; otherwise the caller gets an empty
    // reference, and the copies made later serve later calls.
    return TakeOldest(poolKey);
}

/// Passes over the copies that were destroyed while they waited.
Ref<Node> PoolManager::TakeOldest(std::string_view poolKey) {
    std::vector<PoolableInstance>& waiting = pools[poolKey].poolInstances;

    Ref<Node> copy;
    while (!copy && !waiting.empty()) {
        copy = waiting.front().instance;
        // Taken from the front, while returned copies join at the back, which keeps the order of
        // return.
        waiting.erase(waiting.begin());
    }
    return copy;
}

void PoolManager::DisableFast(std::string_view poolKey, Ref<Node> copy, bool setParent) {
    // After teardown nothing is taken back, so late returns do not touch the copy or this node.
    if (_isClosed || !copy) {
        return;
    }

    copy->SetActive(false);
    if (setParent) {
        copy->SetParent(GetNode());
    }

    PoolsSettings* pool = pools.Find(poolKey);
    const auto isCopy = [copy](const PoolableInstance& waiting) {
        return waiting.instance == copy;
    };
    // A copy queued twice would be handed to two users at once. With an unknown key the copy is
    // still deactivated, but no queue receives it.
    if (pool != nullptr && std::ranges::none_of(pool->poolInstances, isCopy)) {
        pool->poolInstances.push_back({copy});
    }
}

} // namespace Nerith::Core
