#pragma once

#include "engine/physics/Collider.h"
#include "game/resources/IResourcesHolder.h"

#include <vector>

namespace engine {
class UiImage;
} // namespace engine

namespace game {

/// A selling point: it takes any carried item that is not banned, and pays the player 1 for each.
class ResourceExchanger final : public Component, public IResourcesCollector {
public:
    static void Describe(Type<ResourceExchanger>& type);

    /// Buys one item.
    void CollectResources(Ref<IResourcesHolder> holder) override;

    /// The report of who is in its zone. It buys one item from each, up to the first that moves.
    void CollectResources(const ColliderList& colls);

private:
    void OnFirstFrame() override;

    void FlyIn(ResourceView& view) const;
    void Pay();

    Ref<UiImage> _moneyIcon;
    ResourceMoveType _moveType = ResourceMoveType::linear;
    Ref<Node> _enterPoint;
    std::vector<Ref<ResourceData>> _bannedToExchange;
    tween::Tween updateMoneysTween;
};

} // namespace game
