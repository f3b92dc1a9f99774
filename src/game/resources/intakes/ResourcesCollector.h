#pragma once

#include "engine/physics/Collider.h"
#include "framework/save/ISaveComponent.h"
#include "game/resources/IResourcesHolder.h"
#include "game/resources/Recipe.h"

namespace Nerith::Core {
class OnOverlapBoxHandler;
}

namespace game {

class ResourcesCargo;
class UIResourcesCanvas;

/// An intake: the pad that takes a price, item by item, from whoever stands still on it.
class ResourcesCollector final : public Component,
                                 public IResourcesCollector,
                                 public ISaveComponent {
public:
    static void Describe(Type<ResourcesCollector>& type);

    /// Takes these very lines, which it shares with their owner, and starts them from nothing.
    void SetCollectorRequirments(Requirements newRequirements);
    void SetRequirements();
    void ClearCollectorRequirments();
    void RefreshRequirements();

    const Requirements& GetRequriments() const { return requirments; }

    /// The share of the price that is in, from 0 to 1.
    float GetRequirmentsProgress() const;
    int GetRequirmentsTotalCount(std::string_view exludeResource) const;

    Vector3 GetResourceCanvasPosition() const;
    void ScaleCollectedResouresCanvas();

    /// The report of who is on the pad. The last holder in it is served from now on.
    void CollectResources(const ColliderList& colls);

    /// Takes at most one item or payment for each line.
    void CollectResources(Ref<IResourcesHolder> from) override;
    void CollectFromHolder(Ref<IResourcesHolder> from, int itterationsCount);

    /// Raises `onRequirmentsCompleted` if every line is complete.
    void UpdateCompletion();
    bool requirementsCompleted() const { return _requirementsCompleted; }

    int GetSaveOrder() const override { return 2; }
    bool IsSaveable() const override { return isSaveable; }
    std::string Save() const override;
    void Load(const std::string& data) override;

    /// It feeds its cargo, and shows no price.
    bool useCargo = false;
    bool isSaveable = true;
    bool updateCompletionOnResourceChanges = true;
    bool animateCollecting = true;

    /// The taker's name, for analytics.
    std::string sourceName;

    Event<> onRequirmentsCompleted;
    Ref<OnOverlapBoxHandler> overlapBox;

    /// Where items go once their line is complete. May be empty.
    Ref<ResourcesCargo> cargo;
    Ref<Node> resourcesEnterPoint;
    Ref<UIResourcesCanvas> resourcesCanvas;

    /// With whether the player gave it, and the item; with no item after a reset or a load.
    Event<bool, const ResourcePtr&> onCollectionChanged;

private:
    void OnCreate() override;
    void OnFrame() override { CollectFromCurrentHolder(); }
    void OnDisable() override { holder = nullptr; }

    void CollectFromCurrentHolder();
    void CollectLine(ResourcesRequirement& line, Ref<IResourcesHolder> from);
    void RouteSurplus(const ResourcesRequirement& line, Ref<IResourcesHolder> from);
    void FlyIn(ResourceView& view, float time) const;
    void ShowOnPanel(ResourcesRequirement& line, int panel) const;
    void StartLine(ResourcesRequirement& line) const;

    Requirements requirments;
    Ref<IResourcesHolder> holder;
    bool _priceIsSet = false;
    bool _requirementsCompleted = false;
};

} // namespace game
