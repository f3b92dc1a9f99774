#pragma once

#include "framework/functions/Arrays.h"
#include "framework/functions/Axis.h"
#include "framework/save/ISaveComponent.h"
#include "framework/save/StoredEntries.h"
#include "game/resources/IResourcesHolder.h"

#include <optional>

namespace engine {
class SpriteRenderer;
}

namespace game {

class UIResourcesCanvas;

/// A pile beside a building or on a vehicle: a grid of cells, each with at most one item, which
/// stands on those below it. Its capacity may be smaller than its number of cells.
class ResourcesCargo final : public Component, public IResourcesHolder, public ISaveComponent {
public:
    static void Describe(Type<ResourcesCargo>& type);

    bool AddResource(ResourcePtr resource, ResourceMoveType moveType) override;
    bool RemoveResource(ResourcePtr resource, bool destroy) override;

    /// Items leave from the top layer first. A cargo gives nothing to a filtered take.
    ResourcePtr TakeResource(Ref<ResourceData> resourceType, int requiredValue,
                             std::string_view taker) override;
    ResourcePtr TakeAnyResource(std::string_view taker) override;
    ResourcePtr TakeAnyFilteredResource(std::string_view taker,
                                        std::span<const Ref<ResourceData>> exceptionList) override;

    Ref<Component> GetComponent() override { return this; }
    int GetSaveOrder() const override { return 1; }
    bool IsSaveable() const override { return isSaveable; }
    std::string Save() const override;
    void Load(const std::string& data) override;

    /// What `Save` writes, as the record's own writer would write it: slower, and only there to
    /// check the fast writer against.
    std::string SaveThroughRecord() const;

    int capacity() const { return _capacity; }
    int GetMaxCount() const { return _capacity; }
    Vector3Int MaxResources() const { return maxResources; }
    Ref<ResourceData> resourceType() const { return cargoResourceType; }

    /// Before the grid exists there are no free slots, and -1 occupied ones.
    int GetFreeSlotsCount() const;
    int GetOccupiedSlotsCount() const;
    bool HasEmptySlot() const { return GetFreeSlotsCount() > 0; }

    void GenerateResources(Ref<ResourceData> resource, int count);

    /// After the delay, adds two items in each of `count` frames.
    void GenerateResourcesPeriod(Ref<ResourceData> resource, int count, float startDelay);

    void RemoveAllResources();
    void RemoveLastResourceWithFX();
    void RemoveResourcePerTick(float tick);
    void StopRemoveResourcesPerTick() { CancelRepeatingCalls(); }

    /// What a fire does to a pile: while it is on, an item is lost every second.
    void SetDraining(bool draining);

    /// Records a grid size; only with `newArray` is the grid emptied and made anew. A
    /// `capacityCount` of 0 stands for every cell.
    void SetCapacity(Vector3Int size, bool newArray, int capacityCount);

    /// Makes room for so many items by stretching one axis: the first empties the cargo, and the
    /// second keeps what still fits.
    void SetAxisCapacity(int count, Axis growAxis);
    void ResizeAxisCapacity(int count, Axis growAxis);
    void IncreaseHeightCapacity(int addCapacity);

    /// Grows upward until it has room for so many items. It never shrinks.
    void AddLayersToHold(int count);

    /// The footprint in the world: a flat box.
    Bounds GetBounds() const;

    /// Where the item in this cell stands in the world.
    Vector3 GetResourcePosition(Vector3Int cell) const;

    void OnPlayerExit();
    void Destroy() { engine::Destroy(GetNode()); }

    Event<> onResourceAdded;
    Event<> onCargoFull;
    Event<> onCargoHasEmptySlot;
    Event<> onCapacityChanged;

    bool collectableResources = true;
    bool canAddResources = true;
    bool displayResourcesCount = false;
    bool destoyIfBecameEmpty = false;

    /// Fills itself with its kind on its first frame, once for each save.
    bool fullAtStart = false;
    bool isSaveable = true;

    /// Given to every item that is placed here.
    std::string sourceName;

    /// What it shows and fills itself with. It may hold any kind.
    Ref<ResourceData> cargoResourceType;
    Ref<Node> resourcesHolder;
    Ref<UIResourcesCanvas> resourcesCanvas;

private:
    struct ResourcesCargoSaveData;

    void OnCreate() override;
    void OnFirstFrame() override;

    std::optional<Vector3Int> GetFreeSlotCoord() const;
    ResourcePtr TakeFromTop(Ref<ResourceData> kind);
    void Place(const ResourcePtr& resource, Vector3Int cell, ResourceMoveType moveType,
               bool startScale);
    EntryFault LoadSlot(const std::string& resource, Vector3Int cell);
    void FlyToCell(ResourceView& view, Vector3Int cell, ResourceMoveType moveType) const;
    void ShowInCell(ResourceView& view, Vector3Int cell, bool startScale) const;
    void RemoveAt(Vector3Int cell, bool destroy);
    ResourcePtr Vacate(Vector3Int cell);

    /// Column by column, from the bottom up.
    void ForEachItem(const std::function<void(IResource&, Vector3Int cell)>& visit) const;
    void CheckSlots();
    void CheckEmpty();
    void RefreshCount() const;

    Routine GenerateOverFrames(Ref<ResourceData> resource, int count, float startDelay);
    Routine CompactWhileSeen();
    void CompactColumn(int x, int z);

    Vector3Int SizeFor(int count, Axis growAxis) const;
    void ResizeGrid();
    Vector3 LocalCellPosition(Vector3Int cell) const;
    Vector3 HalfFootprint() const;
    Vector3 FootprintCenter() const;
    void FitFloorSprite() const;

    int _capacity = 0;
    Vector3Int maxResources{1};

    /// From one cell's centre to the next, along x and z.
    Vector2 _spacing;
    float _platformOffset = 0;

    /// The axes on which the grid grows one way from the holder, instead of being centred on it.
    Axis _extendAxis = Axis::None;

    /// The axis that fills first.
    Axis _addAxis = Axis::Y;
    Ref<SpriteRenderer> _platrformSprite;

    std::optional<Array3D<ResourcePtr>> resourcesObjects;
    int _occupied = 0;
    bool _isFull = false;
    bool _isBeingFilled = false;
    bool _onStartGenerated = false;
};

} // namespace game
