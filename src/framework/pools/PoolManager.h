#pragma once

#include "framework/config/SerializedDictionary.h"

#include <string>
#include <string_view>
#include <vector>

namespace Nerith::Core {

/// Keeps inactive copies of templates, so that items can come and go many times a second without
/// anything being made. Copies are handed out in the order they came back.
class PoolManager final : public Component {
public:
    struct PoolableInstance {
        Ref<Node> instance;
    };

    struct PoolsSettings {
        static void Describe(Type<PoolsSettings>& type);

        Ref<Node> PoolPrefab;
        int poolSize = 0;
        int instantlyFilledCount = 0; ///< The rest are made in batches.
        float fillDelay = 0;          ///< Seconds of game time between batches.
        int fillCountToDelay = 0;     ///< Copies in a batch.
        bool autoResize = true;
        int autoResizeCount = 10;
        std::vector<PoolableInstance> poolInstances;
    };

    using SerializedPoolDictionary = SerializedDictionary<PoolsSettings>;

    static void Describe(Type<PoolManager>& type);

    /// Makes `count` copies at once. Nothing happens when the key has a pool already.
    void CreatePool(Ref<Node> prefab, std::string_view poolKey, int count, int autoResizeCount,
                    float fillDelay = 0, int fillCountToDelay = 0);
    bool HasKeyInPool(std::string_view poolKey) const { return pools.Contains(poolKey); }

    /// Takes a copy, and activates it unless `disabled`: at the top of the scene, below `parent`
    /// with its world pose kept, or where it is. Empty when the pool is unknown or has run out.
    Ref<Node> CreateFast(std::string_view poolKey, Vector3 position, Quaternion rotation,
                         bool disabled = false);
    Ref<Node> CreateFast(std::string_view poolKey, Ref<Node> parent, bool disabled = false);
    Ref<Node> CreateFast(std::string_view poolKey, bool disabled = false);

    /// A plain pointer would otherwise count as `disabled`.
    Ref<Node> CreateFast(std::string_view poolKey, Node* parent, bool disabled = false) {
        return CreateFast(poolKey, Ref<Node>(parent), disabled);
    }

    /// Deactivates a copy and takes it back; with `setParent`, below this node. Safe twice.
    void DisableFast(std::string_view poolKey, Ref<Node> copy, bool setParent = true);

    inline static Ref<PoolManager> instance;

    SerializedPoolDictionary pools;

private:
    void OnCreate() override;
    void OnTeardown() override;

    void AddToPool(std::string_view poolKey, int count, bool useDelay);
    Routine Fill(std::string poolKey, int count, bool useDelay);
    Ref<Node> Take(std::string_view poolKey);
    Ref<Node> TakeOldest(std::string_view poolKey);

    bool _isClosed = false;
};

} // namespace Nerith::Core
