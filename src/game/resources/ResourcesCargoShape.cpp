// The half of ResourcesCargo that sizes its grid and says where things stand.
#include "engine/graphics/SpriteRenderer.h"
#include "game/resources/ResourceData.h"
#include "game/resources/ResourceView.h"
#include "game/resources/ResourcesCargo.h"

namespace game {
namespace {

/// Capacities come from remote sheets, and a grid is allocated whole.
constexpr int largestCapacity = 100'000;

} // namespace

// Negative sizes count as 0, and a positive `capacityCount` is cut to 100,000. Without `newArray`
// the array keeps its old dimensions, so the caller has to follow up with `ResizeGrid` to bring it
// in line with `maxResources`.
void ResourcesCargo::SetCapacity(Vector3Int size, bool newArray, int capacityCount) {
    maxResources = glm::max(size, 0);
    if (newArray) {
        RemoveAllResources();
        resourcesObjects.emplace(maxResources.x, maxResources.y, maxResources.z);
    }

    _capacity = capacityCount > 0 ? std::min(capacityCount, largestCapacity)
                                  : maxResources.x * maxResources.y * maxResources.z;
    RefreshCount();
    onCapacityChanged();
    FitFloorSprite();
}

// The other two axes make up one layer, and the grown axis gets as many layers as `count` needs,
// rounded up. Growing Y on a 3 by 4 footprint for 25 items gives a layer of 12 and (25 + 11) / 12
// = 3 layers. `Axis::None` matches nothing and leaves the size as it is.
Vector3Int ResourcesCargo::SizeFor(int count, Axis growAxis) const {
    constexpr std::array axes{Axis::X, Axis::Y, Axis::Z};

    Vector3Int size = maxResources;
    for (int index = 0; index < 3; ++index) {
        if (axes[index] == growAxis) {
            // At least 1, so that an axis of length 0 cannot cause a division by zero.
            const int layer = std::max(size[(index + 1) % 3] * size[(index + 2) % 3], 1);
            size[index] = (Clamp(count, 0, largestCapacity) + layer - 1) / layer;
        }
    }
    return size;
}

// The capacity is the count asked for, not the cells made: 25 items in 3 layers of 12 leave 11 of
// the 36 cells beyond the capacity.
void ResourcesCargo::SetAxisCapacity(int count, Axis growAxis) {
    if (growAxis != Axis::None) {
        SetCapacity(SizeFor(count, growAxis), true, count);
    }
}

void ResourcesCargo::ResizeAxisCapacity(int count, Axis growAxis) {
    if (!resourcesObjects || growAxis == Axis::None) {
        SetAxisCapacity(count, growAxis);
        return;
    }

    SetCapacity(SizeFor(count, growAxis), false, count);
    ResizeGrid();
    // On a centred axis the first cell moves when the grid changes length, so the items that stay
    // have to move too. With a spacing of 2, going from 3 to 5 cells shifts the first centre from
    // -2 to -4.
    ForEachItem([this](IResource& item, Vector3Int cell) {
        item.GetViewInstance()->GetNode()->SetLocalPosition(LocalCellPosition(cell));
    });
    CheckSlots();
}

void ResourcesCargo::IncreaseHeightCapacity(int addCapacity) {
    if (resourcesObjects) {
        // The 0 makes each cell count again, even if the capacity was smaller than the grid
        // before. Height does not affect where cells stand along x and z, so no item has to be
        // moved afterwards.
        SetCapacity(maxResources + Vector3Int(0, addCapacity, 0), false, 0);
        ResizeGrid();
    }
}

void ResourcesCargo::AddLayersToHold(int count) {
    // Divided as doubles, because whole numbers would drop the started layer: 25 items over 12
    // cells is 2.08, which needs 3 layers.
    const int layers = CeilToInt(static_cast<double>(count) / (maxResources.x * maxResources.z));
    if (layers > maxResources.y) {
        IncreaseHeightCapacity(layers - maxResources.y);
    }
}

// Expects the new size in `maxResources` already. Items outside it are vacated and lose their
// views while the old array still holds them; only then is the array resized around the rest.
void ResourcesCargo::ResizeGrid() {
    ForEachItem([this](IResource&, Vector3Int cell) {
        if (glm::any(glm::greaterThanEqual(cell, maxResources))) {
            Vacate(cell)->DestroyView();
        }
    });
    Utilities::ResizeThreeDimArrayWithElements(*resourcesObjects, maxResources.x, maxResources.y,
                                               maxResources.z);
}

Vector3 ResourcesCargo::GetResourcePosition(Vector3Int cell) const {
    return resourcesHolder->TransformPoint(LocalCellPosition(cell));
}

// Along x and z this is the centre of the cell. The height is the sum of the items below in the
// same column, so two items of height 0.5 put the third cell at 1, and empty cells add nothing. A
// cell outside the grid gets height 0.
Vector3 ResourcesCargo::LocalCellPosition(Vector3Int cell) const {
    const Vector3 halfItem = Vector3(ResourceData::width, 0, ResourceData::length) / 2.0f;
    const Vector3 firstCell = FootprintCenter() - HalfFootprint() + halfItem;
    Vector3 position = firstCell + Vector3(cell) * Vector3(_spacing.x, 0, _spacing.y);

    if (resourcesObjects && resourcesObjects->Contains(cell)) {
        for (Vector3Int below{cell.x, 0, cell.z}; below.y < cell.y; ++below.y) {
            const ResourcePtr& item = (*resourcesObjects)[below];
            position.y += item ? item->GetResourceHeight() : 0;
        }
    }
    return position;
}

// Spacing runs from centre to centre, so n cells have n - 1 gaps plus one item's own size: 3 cells
// with a spacing of 2 and a width of 1 give (4 + 1) / 2 = 2.5.
Vector3 ResourcesCargo::HalfFootprint() const {
    const Vector3 gaps(maxResources - 1);
    return {(_spacing.x * gaps.x + ResourceData::width) / 2, 0,
            (_spacing.y * gaps.z + ResourceData::length) / 2};
}

// On an extended axis the centre lies half a footprint away, which puts the near edge at the
// holder and keeps the first cell in place when the grid grows.
Vector3 ResourcesCargo::FootprintCenter() const {
    const Vector3 half = HalfFootprint();
    return {HasFlag(_extendAxis, Axis::X) ? half.x : 0, 0,
            HasFlag(_extendAxis, Axis::Z) ? half.z : 0};
}

Bounds ResourcesCargo::GetBounds() const {
    const Bounds local{FootprintCenter(), HalfFootprint() * 2.0f};
    return local.Transformed(resourcesHolder->WorldMatrix());
}

void ResourcesCargo::FitFloorSprite() const {
    if (!_platrformSprite) {
        return;
    }

    Node& floor = *_platrformSprite->GetNode();
    floor.SetPosition(resourcesHolder->Position() +
                      resourcesHolder->TransformDirection(FootprintCenter()));

    const Vector3 scale = floor.WorldScale();
    // The size is set in the sprite's own units, so its world scale is divided out: a footprint of
    // 5 at scale 2 becomes 2.5, before the offset is added. At a scale of 0 the old size stays.
    if (scale.x != 0 && scale.z != 0) {
        const Vector3 footprint = HalfFootprint() * 2.0f;
        _platrformSprite->size =
            Vector2(footprint.x / scale.x, footprint.z / scale.z) + _platformOffset;
    }
}

} // namespace game
