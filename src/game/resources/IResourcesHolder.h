#pragma once

#include "game/resources/IResource.h"

#include <span>
#include <string_view>

namespace game {

enum class ResourceMoveType { linear, curved };

/// Anything that keeps resources. A handover is a take and then an add: a take gives null when it
/// fails, and leaves the item's world object where it is, for the taker to move.
class IResourcesHolder {
public:
    virtual ~IResourcesHolder() = default;

    /// False: refused, and the item is as it was.
    virtual bool AddResource(ResourcePtr resource, ResourceMoveType moveType) = 0;

    /// Forgets the item without handing it to anyone. `destroy` pools its world object.
    virtual bool RemoveResource(ResourcePtr resource, bool destroy) = 0;

    /// `requiredValue` is how much money the taker still wants; `taker` names it for analytics.
    virtual ResourcePtr TakeResource(Ref<ResourceData> resourceType, int requiredValue,
                                     std::string_view taker) = 0;
    virtual ResourcePtr TakeAnyResource(std::string_view taker) = 0;
    virtual ResourcePtr
    TakeAnyFilteredResource(std::string_view taker,
                            std::span<const Ref<ResourceData>> exceptionList) = 0;

    virtual Ref<Component> GetComponent() = 0;
};

/// A drop-off point: it takes what it wants from a holder that stands in its zone.
class IResourcesCollector {
public:
    virtual ~IResourcesCollector() = default;

    virtual void CollectResources(Ref<IResourcesHolder> holder) = 0;
};

/// Something in the world that can be picked up.
class ICollectable {
public:
    virtual ~ICollectable() = default;

    virtual void Collect(Ref<IResourcesHolder> holder) = 0;
};

} // namespace game
