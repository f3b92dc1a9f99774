/*
 * Keeps items in a three-dimensional grid of cells and shows each at its place. Additions and
 * loaded items end in `Place`, and removals in `Vacate`, which keep `_occupied` in step with the
 * grid. After a removal, `CheckSlots` reports that a full pile has room again, and `CheckEmpty`
 * may destroy an emptied pile, so it comes last. A routine started on the first frame closes gaps
 * in the columns while the pile is on screen. The grid is optional, and without one the searches
 * find nothing.
 */
#include "game/resources/ResourcesCargo.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/types/Record.h"
#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/camera/CameraHandler.h"
#include "framework/config/Database.h"
#include "framework/functions/Utilities.h"
#include "game/resources/ResourceData.h"
#include "game/resources/ResourceView.h"
#include "game/resources/UIResourcesCanvas.h"

#include <array>
#include <charconv>

namespace game {
namespace {

constexpr float cellFlightSeconds = 0.5f;
constexpr float compactionPeriod = 0.2f;
constexpr float dropSeconds = 0.15f;
constexpr float removalEffectScale = 1.0f / 3;

/// An order in which to visit the cells: its axes from the outermost loop to the innermost.
struct Scan {
    std::array<int, 3> axes;
    bool backwards = false;

    // Reads `step` as a number whose digits are the coordinates, the innermost axis being the
    // lowest digit. With a size of (2, 3, 4) and the axes of `byColumns`, step 7 gives y = 7 % 3 =
    // 1, then z = 2 % 4 = 2, then x = 0. Backwards, the same step gives the mirrored cell (1, 1,
    // 1). Steps must stay below the cell count.
    Vector3Int CellAt(int step, Vector3Int size) const {
        Vector3Int cell;
        for (const int axis : {axes[2], axes[1], axes[0]}) {
            cell[axis] = step % size[axis];
            step /= size[axis];
        }
        return backwards ? size - 1 - cell : cell;
    }
};

// Fills a column to its top before moving on along z, then x. The row scans instead finish a whole
// layer before they go up.
constexpr Scan byColumns{{0, 2, 1}};
constexpr Scan byRowsAlongX{{1, 2, 0}};
constexpr Scan byRowsAlongZ{{1, 0, 2}};
// The exact reverse of `byRowsAlongZ`: in a grid of (2, 3, 4) it starts at (1, 2, 3) and goes on
// to (1, 2, 2).
constexpr Scan fromTopLayer{{1, 0, 2}, true};
constexpr Scan fromLastColumn{{0, 2, 1}, true};

int CellCount(Vector3Int size) {
    return size.x * size.y * size.z;
}

// `wanted` is also called with the null pointers of empty cells, so it has to allow for them. No
// grid, or no match, gives an empty result.
std::optional<Vector3Int> FirstCell(const std::optional<Array3D<ResourcePtr>>& grid,
                                    const Scan& scan, const auto& wanted) {
    for (int step = 0; grid && step < CellCount(grid->Size()); ++step) {
        if (const Vector3Int cell = scan.CellAt(step, grid->Size()); wanted((*grid)[cell])) {
            return cell;
        }
    }
    return std::nullopt;
}

} // namespace

/// What `Load` reads. `Save` writes it as text of its own, which a test holds to what
/// `SaveThroughRecord` writes.
struct ResourcesCargo::ResourcesCargoSaveData {
    struct ResourceSlot {
        static void Describe(Type<ResourceSlot>& type) {
            type.Field("resource", &ResourceSlot::resource);
            type.Field("pos", &ResourceSlot::pos);
        }

        std::string resource;
        Vector3Int pos;
    };

    // These names are also the keys that `Save` spells out by hand, so both must change together,
    // and saves already stored use the old ones.
    static void Describe(Type<ResourcesCargoSaveData>& type) {
        type.Field("slots", &ResourcesCargoSaveData::slots);
        type.Field("resourcesGenerated", &ResourcesCargoSaveData::resourcesGenerated);
    }

    std::vector<ResourceSlot> slots;
    bool resourcesGenerated = false;
};

SKERRY_REGISTER(ResourcesCargo);

void ResourcesCargo::Describe(Type<ResourcesCargo>& type) {
    type.Field("cargoResourceType", &ResourcesCargo::cargoResourceType);
    type.Field("_capacity", &ResourcesCargo::_capacity);
    type.Field("maxResources", &ResourcesCargo::maxResources);
    type.Field("_spacing", &ResourcesCargo::_spacing);
    type.Field("_platformOffset", &ResourcesCargo::_platformOffset);
    type.Field("_extendAxis", &ResourcesCargo::_extendAxis);
    type.Field("_addAxis", &ResourcesCargo::_addAxis);
    type.Field("collectableResources", &ResourcesCargo::collectableResources);
    type.Field("canAddResources", &ResourcesCargo::canAddResources);
    type.Field("displayResourcesCount", &ResourcesCargo::displayResourcesCount);
    type.Field("destoyIfBecameEmpty", &ResourcesCargo::destoyIfBecameEmpty);
    type.Field("fullAtStart", &ResourcesCargo::fullAtStart);
    type.Field("isSaveable", &ResourcesCargo::isSaveable);
    type.Field("sourceName", &ResourcesCargo::sourceName);
    type.Field("resourcesHolder", &ResourcesCargo::resourcesHolder).Required();
    type.Field("_platrformSprite", &ResourcesCargo::_platrformSprite);
    type.Field("resourcesCanvas", &ResourcesCargo::resourcesCanvas);
    type.Operation("GenerateResources", &ResourcesCargo::GenerateResources);
    type.Operation("RemoveAllResources", &ResourcesCargo::RemoveAllResources);
    type.Operation("OnPlayerExit", &ResourcesCargo::OnPlayerExit);
    type.Operation("Destroy", &ResourcesCargo::Destroy);
}

void ResourcesCargo::OnCreate() {
    SetCapacity(maxResources, true, _capacity);
    if (resourcesCanvas && cargoResourceType && displayResourcesCount) {
        resourcesCanvas->EnableSinglePanel(cargoResourceType->GetIcon());
        RefreshCount();
    }
}

void ResourcesCargo::OnFirstFrame() {
    // The flag is stored with the pile, so one that was filled once and then emptied does not fill
    // up again after a load. It stays false for a pile that does not start full.
    if (fullAtStart && !std::exchange(_onStartGenerated, true)) {
        // The cell count is only an upper bound, as generation stops when no slot is free.
        GenerateResources(cargoResourceType, CellCount(maxResources));
    }
    Start(CompactWhileSeen());
}

int ResourcesCargo::GetFreeSlotsCount() const {
    return resourcesObjects ? _capacity - _occupied : 0;
}

int ResourcesCargo::GetOccupiedSlotsCount() const {
    // Tells a pile without a grid, -1, from an empty one, 0.
    return resourcesObjects ? _occupied : -1;
}

std::optional<Vector3Int> ResourcesCargo::GetFreeSlotCoord() const {
    const auto isEmpty = [](const ResourcePtr& item) { return !item; };
    // The axis that items are added along is the innermost loop, so it fills up first.
    switch (_addAxis) {
    case Axis::X:
        return FirstCell(resourcesObjects, byRowsAlongX, isEmpty);
    case Axis::Y:
        return FirstCell(resourcesObjects, byColumns, isEmpty);
    case Axis::Z:
        return FirstCell(resourcesObjects, byRowsAlongZ, isEmpty);
    default:
        return std::nullopt;
    }
}

bool ResourcesCargo::AddResource(ResourcePtr resource, ResourceMoveType moveType) {
    // The search looks at cells and knows nothing of `_capacity`, so `HasEmptySlot` is asked
    // before it.
    const auto cell = canAddResources && HasEmptySlot() ? GetFreeSlotCoord() : std::nullopt;
    if (cell) {
        Place(resource, *cell, moveType, true);
    }
    return cell.has_value();
}

// The cell must exist and be empty: an item already there would be overwritten but still counted.
// Callers check this first.
void ResourcesCargo::Place(const ResourcePtr& resource, Vector3Int cell, ResourceMoveType moveType,
                           bool startScale) {
    (*resourcesObjects)[cell] = resource;
    ++_occupied;

    // An item that is already in the world flies over from where it is; a new one appears right in
    // its cell.
    if (resource->GetViewInstance()) {
        FlyToCell(*resource->GetViewInstance(), cell, moveType);
    } else {
        ShowInCell(*resource->InstantiateView(), cell, startScale);
    }
    // Set directly, because `SetViewHolder` would also ask the previous holder to remove the item.
    resource->GetViewInstance()->currentHolder = this;
    resource->SetSourceName(sourceName);

    RefreshCount();
    onResourceAdded();
    // Comes after the count has changed, so listeners see the pile with the new item in it.
    // `_isFull` is remembered for `CheckSlots`, which reports room only after the pile was full.
    if (GetFreeSlotsCount() == 0) {
        _isFull = true;
        onCargoFull();
    }
}

void ResourcesCargo::FlyToCell(ResourceView& view, Vector3Int cell,
                               ResourceMoveType moveType) const {
    view.GetNode()->SetParent(resourcesHolder);
    view.GetNode()->SetLocalScale(1);

    // The flight aims at `GetResourcePosition`, while `ShowInCell` sets a local position under
    // `resourcesHolder`. Pickup is blocked on the way, and `collectableResources` decides about it
    // on landing.
    const Vector3 place = GetResourcePosition(cell);
    const Quaternion rotation = GetNode()->Rotation();
    if (moveType == ResourceMoveType::curved) {
        view.MoveToCurved(place, rotation, false, collectableResources, cellFlightSeconds);
    } else {
        view.MoveTo(place, rotation, collectableResources, cellFlightSeconds);
    }
}

void ResourcesCargo::ShowInCell(ResourceView& view, Vector3Int cell, bool startScale) const {
    view.isInteractable = collectableResources;
    view.GetNode()->SetParent(resourcesHolder, Keep::LocalPose);
    view.GetNode()->SetLocalRotation({});
    view.GetNode()->SetLocalPosition(LocalCellPosition(cell));
    if (startScale) {
        view.ShowScale();
    }
}

bool ResourcesCargo::RemoveResource(ResourcePtr resource, bool destroy) {
    const auto cell = FirstCell(resourcesObjects, byColumns,
                                [&](const ResourcePtr& item) { return item && item == resource; });
    if (cell) {
        RemoveAt(*cell, destroy);
    }
    return cell.has_value();
}

void ResourcesCargo::RemoveAt(Vector3Int cell, bool destroy) {
    // Holds the item through `DestroyView`, as the grid has already given up its share.
    const ResourcePtr item = Vacate(cell);
    if (destroy) {
        item->DestroyView();
    }
    CheckSlots();
    CheckEmpty();
}

ResourcePtr ResourcesCargo::TakeResource(Ref<ResourceData> resourceType, int, std::string_view) {
    // An empty kind means any kind to `TakeFromTop`, so it is turned away here. One call gives at
    // most one item, whatever count is asked for.
    return resourceType ? TakeFromTop(resourceType) : nullptr;
}

ResourcePtr ResourcesCargo::TakeAnyResource(std::string_view) {
    return TakeFromTop({});
}

ResourcePtr ResourcesCargo::TakeAnyFilteredResource(std::string_view,
                                                    std::span<const Ref<ResourceData>>) {
    return nullptr;
}

/// Of any kind, when none is given.
ResourcePtr ResourcesCargo::TakeFromTop(Ref<ResourceData> kind) {
    const auto cell = FirstCell(resourcesObjects, fromTopLayer, [&](const ResourcePtr& item) {
        return item && (!kind || item->GetData() == kind);
    });
    if (!cell) {
        return nullptr;
    }

    // The item keeps its view, so the next holder can let it fly from this pile.
    ResourcePtr taken = Vacate(*cell);
    CheckSlots();
    return taken;
}

// The cell must be occupied, since the count drops without a check. No event is raised here:
// callers run `CheckSlots` themselves, which lets a bulk removal do it just once.
ResourcePtr ResourcesCargo::Vacate(Vector3Int cell) {
    --_occupied;
    return std::exchange((*resourcesObjects)[cell], nullptr);
}

void ResourcesCargo::ForEachItem(const std::function<void(IResource&, Vector3Int)>& visit) const {
    for (int step = 0; resourcesObjects && step < CellCount(resourcesObjects->Size()); ++step) {
        const Vector3Int cell = byColumns.CellAt(step, resourcesObjects->Size());
        // A copy, not a reference, so the item outlives a `visit` that vacates its cell, as
        // `RemoveAllResources` does.
        if (const ResourcePtr item = (*resourcesObjects)[cell]) {
            visit(*item, cell);
        }
    }
}

void ResourcesCargo::RemoveAllResources() {
    if (!resourcesObjects) {
        return;
    }

    ForEachItem([this](IResource&, Vector3Int cell) { Vacate(cell)->DestroyView(); });
    // Once for the whole pile, so listeners hear of the free room a single time, when everything
    // is gone.
    CheckSlots();
    CheckEmpty();
}

void ResourcesCargo::RemoveLastResourceWithFX() {
    const auto isOccupied = [](const ResourcePtr& item) { return item != nullptr; };
    // Takes the top item of the last occupied column, undoing the order of `byColumns`, whereas
    // `TakeFromTop` goes layer by layer.
    if (const auto cell = FirstCell(resourcesObjects, fromLastColumn, isOccupied)) {
        Node* effect =
            Database::PlayEffect("Character_show", GetResourcePosition(*cell))->GetNode();
        effect->SetLocalScale(effect->LocalScale() * removalEffectScale);
        RemoveAt(*cell, true);
    }
}

void ResourcesCargo::RemoveResourcePerTick(float tick) {
    CallEvery(tick, tick, {this, &ResourcesCargo::RemoveLastResourceWithFX});
}

void ResourcesCargo::SetDraining(bool draining) {
    // Stopping first means that draining twice in a row does not leave two timers removing items.
    StopRemoveResourcesPerTick();
    if (draining) {
        RemoveResourcePerTick(1);
    }
}

void ResourcesCargo::CheckSlots() {
    RefreshCount();
    // Reports only the step from full to not full: with a capacity of 10, going from 10 to 9
    // raises the event, and going from 9 to 8 does not.
    if (_isFull && HasEmptySlot()) {
        _isFull = false;
        onCargoHasEmptySlot();
    }
}

void ResourcesCargo::CheckEmpty() {
    // A pile still being filled may be empty for a while, above all during the start delay, and
    // must survive that. `GenerateOverFrames` checks again when it is done.
    if (destoyIfBecameEmpty && _occupied == 0 && !_isBeingFilled) {
        Destroy();
    }
}

void ResourcesCargo::RefreshCount() const {
    if (resourcesCanvas) {
        resourcesCanvas->UpdateSinglePanel(_occupied, _capacity);
    }
}

void ResourcesCargo::GenerateResources(Ref<ResourceData> resource, int count) {
    // Room is checked before each item is made, so none is made in vain. New items have no view
    // yet, so they appear in their cells and the move type has no effect.
    for (int made = 0; made < count && canAddResources && HasEmptySlot(); ++made) {
        AddResource(resource->CreateModel(), ResourceMoveType::linear);
    }
}

void ResourcesCargo::GenerateResourcesPeriod(Ref<ResourceData> resource, int count,
                                             float startDelay) {
    Start(GenerateOverFrames(resource, count, startDelay));
}

Routine ResourcesCargo::GenerateOverFrames(Ref<ResourceData> resource, int count,
                                           float startDelay) {
    constexpr int itemsPerFrame = 2;

    // Set ahead of the delay, so that the wait is covered too.
    _isBeingFilled = true;
    co_await GameSeconds(startDelay);
    // `count` is a number of frames here: 10 frames ask for up to 20 items. When the pile is full,
    // the remaining frames pass without adding any.
    for (int frame = 0; frame < count; ++frame) {
        GenerateResources(resource, itemsPerFrame);
        co_await NextFrame();
    }

    _isBeingFilled = false;
    CheckEmpty();
}

Routine ResourcesCargo::CompactWhileSeen() {
    while (true) {
        // Waiting at the top of the loop means that `continue` also waits, so the routine cannot
        // spin within one frame.
        co_await GameSeconds(compactionPeriod);
        // Gaps off screen stay until the pile is seen again. A count above zero also means that
        // there is a grid to walk, as items enter only through `Place`.
        if (_occupied == 0 || !Utilities::IsInFrustum(Position(), CameraHandler::MainCamera())) {
            continue;
        }
        for (int x = 0; x < resourcesObjects->Size().x; ++x) {
            for (int z = 0; z < resourcesObjects->Size().z; ++z) {
                CompactColumn(x, z);
            }
        }
    }
}

/// The topmost item drops into the lowest gap, until there is no gap.
void ResourcesCargo::CompactColumn(int x, int z) {
    Array3D<ResourcePtr>& grid = *resourcesObjects;
    Vector3Int gap{x, 0, z};

    // Everything below `gap` is filled and everything above `top` is empty. From the bottom, a
    // column of A, nothing, B, C becomes A, C, B: C drops into the gap, and B stays. So the order
    // may change, but `_occupied` does not.
    for (Vector3Int top{x, grid.Size().y - 1, z}; top.y > gap.y; --top.y) {
        while (gap.y < top.y && grid[gap]) {
            ++gap.y;
        }
        if (gap.y < top.y && grid[top]) {
            // The grid changes at once and the drop only shows it, so an item added meanwhile
            // finds the right free cell.
            grid[gap] = std::exchange(grid[top], nullptr);
            grid[gap]->GetViewInstance()->MoveTo(GetResourcePosition(gap), GetNode()->Rotation(),
                                                 collectableResources, dropSeconds);
        }
    }
}

void ResourcesCargo::OnPlayerExit() {
    AdvertisingAdapter::ShowInterstitialAd();
}

// Written straight as text, as `SaveThroughRecord` writes the record, which `Load` reads: a save
// gathers every pile in the stage, and the record's own writer makes a tree of values for each
// item first.
std::string ResourcesCargo::Save() const {
    // One log in a filled pile gives
    // {"slots":[{"resource":"Log","pos":{"x":0,"y":1,"z":2}}],"resourcesGenerated":true}. The
    // value and the source of an item are not kept.
    std::string json = R"({"slots":[)";
    bool isFirst = true;
    // A format string would be read again for every item, which cost more than the rest.
    const auto appendNumber = [&](std::string_view key, int number) {
        json += key;
        // The lowest 32-bit number takes 11 characters with its sign, so it fits. `to_chars`
        // writes no terminator, so the end comes from the pointer it returns.
        std::array<char, 12> digits{};
        json.append(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr);
    };
    ForEachItem([&](const IResource& item, Vector3Int cell) {
        json += std::exchange(isFirst, false) ? R"({"resource":)" : R"(,{"resource":)";
        AppendJsonText(json, item.GetName());
        appendNumber(R"(,"pos":{"x":)", cell.x);
        appendNumber(R"(,"y":)", cell.y);
        appendNumber(R"(,"z":)", cell.z);
        json += "}}";
    });
    json += R"(],"resourcesGenerated":)";
    json += _onStartGenerated ? "true}" : "false}";
    return json;
}

std::string ResourcesCargo::SaveThroughRecord() const {
    ResourcesCargoSaveData record{.resourcesGenerated = _onStartGenerated};
    // Visits the cells in the same order as `Save`, so the two texts can be compared directly.
    ForEachItem([&record](const IResource& item, Vector3Int cell) {
        record.slots.push_back({item.GetName(), cell});
    });
    return ToJson(record);
}

void ResourcesCargo::Load(const std::string& data) {
    const auto record = FromJson<ResourcesCargoSaveData>(data);
    // Has to be restored before the first frame, which otherwise fills the pile again.
    _onStartGenerated = record.resourcesGenerated;

    // Adds to what is in the grid without clearing it, so an entry for an occupied cell is
    // refused.
    LoadEachEntry("a pile", record.slots, [this](const ResourcesCargoSaveData::ResourceSlot& slot) {
        return LoadSlot(slot.resource, slot.pos);
    });
}

/// In a free cell of the grid.
EntryFault ResourcesCargo::LoadSlot(const std::string& resource, Vector3Int cell) {
    // `Contains` must come before the cell is read: a saved position can lie outside if the grid
    // has become smaller since.
    if (!resourcesObjects || !resourcesObjects->Contains(cell) || (*resourcesObjects)[cell]) {
        return fmt::format("no free cell ({}, {}, {})", cell.x, cell.y, cell.z);
    }
    const Ref<ResourceData> kind = ResourceData::Find(resource);
    if (!kind) {
        return ResourceData::UnknownKind(resource);
    }
    // Goes straight to `Place`, so the item returns to its saved cell even in a pile closed to
    // additions, and without popping in. Both checks are done by now, so a refused entry leaves
    // the pile unchanged.
    Place(kind->CreateModel(), cell, ResourceMoveType::linear, false);
    return std::nullopt;
}

} // namespace game
