#pragma once

#include "game/resources/ResourceData.h"

namespace game {

/// One line of a price: so many of one kind, and how many of them are in.
class ResourcesRequirement {
public:
    static void Describe(Type<ResourcesRequirement>& type);

    ResourcesRequirement() = default;
    ResourcesRequirement(Ref<ResourceData> kind, int count)
        : resourcesDataType(kind), reqiredCount(count) {}

    /// Starts again from nothing.
    void InitRequirment();
    void RefreshRequirments() const { onRequirementsUpdated(*this); }

    /// Counts the item's value if it is of this kind. Any money pays any line of money.
    void AddResourceIfVaild(const IResource& resource);

    /// May complete the line, but never opens it again.
    void SetCollectedCount(int count);

    /// Negative once it has been overpaid.
    int remainigCount() const { return reqiredCount - collectedResourcesCount; }
    bool IsFilled() const { return collectedResourcesCount >= reqiredCount; }
    bool requirementComplete() const { return _requirementComplete; }

    Ref<ResourceData> resourcesDataType;
    Event<const ResourcesRequirement&> onRequirementsUpdated;
    int reqiredCount = 0;
    int collectedResourcesCount = 0;

private:
    bool _requirementComplete = false;
};

/// The lines are shared between a price's owner and the intake that collects it.
using Requirements = std::vector<std::shared_ptr<ResourcesRequirement>>;

/// A building's price. In content: `[{resourcesDataType: resources/Log, reqiredCount: 10}]`.
struct Recipe {
    static void Describe(Type<Recipe>& type);

    Requirements reqirements;
};

} // namespace game
