/*
 * Bakes a grid of capped distances to the beaches and to everything that stands in the water.
 * Refresh sorts out which shores have stayed put since the frame before and calls Bake only when
 * that list differs from the last one baked. Bake puts the outlines into world x and z, lays a
 * grid around them and measures it twice.
 */
#include "engine/graphics/frame/ShoreMap.h"

#include "engine/base/Time.h"
#include "engine/graphics/frame/DistanceField.h"

namespace engine {
namespace {

// Comes to 0.09375 world units, so a map stays this fine up to 144 units across; beyond that the
// cells grow instead of the grid.
constexpr float finestCell = 96.0f / 1024;
constexpr float mostCellsAcross = 1536;

/// Beyond this distance from a beach the water no longer changes.
constexpr float openSea = 12;

void AddPlaced(std::span<const Shore::Outline> outlines, const glm::mat3x2& toWorld,
               std::vector<Shore::Outline>& placed) {
    for (const Shore::Outline& outline : outlines) {
        for (Vector2& point : placed.emplace_back(outline)) {
            // The 1 lets the matrix's third column, the translation, take effect.
            point = toWorld * Vector3(point, 1);
        }
    }
}

Rect AreaAround(std::span<const Shore::Outline> beaches,
                std::span<const Shore::Outline> obstacles) {
    Vector2 min(infinity);
    Vector2 max(-infinity);
    for (const std::span<const Shore::Outline> outlines : {beaches, obstacles}) {
        for (const Shore::Outline& outline : outlines) {
            for (const Vector2& point : outline) {
                min = glm::min(min, point - openSea);
                max = glm::max(max, point + openSea);
            }
        }
    }
    // Without a single point min stays above max, and the map shrinks to one cell rather than
    // having an infinite size.
    return min.x < max.x ? Rect::FromCorners(min, max) : Rect{{}, Vector2(finestCell)};
}

} // namespace

// A shore that starts to move drops out of the resting list, which bakes once without it; it comes
// back with another bake when it stops. In between the list stays equal and nothing is baked.
// After a gap in the frames all shores count as resting.
void ShoreMap::Refresh(std::span<const Ref<Shore>> shores) {
    // Movement shows only between two frames in a row.
    const bool canTellMovement = _lastFrame == Time::FrameCount() - 1;
    _lastFrame = Time::FrameCount();

    std::swap(_seen, _seenBefore);
    _seen.clear();
    _resting.clear();
    for (const Ref<Shore>& shore : shores) {
        const Matrix4& world = shore->GetNode()->WorldMatrix();
        const Placed& placed = _seen.emplace_back(
            Placed{shore,
                   shore->Version(),
                   {world[0].x, world[0].z, world[2].x, world[2].z, world[3].x, world[3].z}});
        if (!canTellMovement || std::ranges::find(_seenBefore, placed) != _seenBefore.end()) {
            _resting.push_back(placed);
        }
    }

    if (_resting != _baked) {
        _baked = _resting;
        Bake();
    }
}

void ShoreMap::Bake() {
    std::vector<Shore::Outline> beaches;
    std::vector<Shore::Outline> obstacles;
    for (const Placed& placed : _baked) {
        AddPlaced(placed.shore->Beaches(), placed.toWorld, beaches);
        AddPlaced(placed.shore->Obstacles(), placed.toWorld, obstacles);
    }

    _area = AreaAround(beaches, obstacles);
    // An area 288 units across gets cells of 288 / 1536 = 0.1875.
    const float cell = std::max(finestCell, std::max(_area.size.x, _area.size.y) / mostCellsAcross);
    _size = glm::ceil(_area.size / cell);
    // Rounding up to whole cells made the grid a little larger, so the area has to follow to keep
    // cells square.
    _area.size = Vector2(_size) * cell;

    DistanceField field(_size);
    const auto addAndMeasure = [&](std::span<Shore::Outline> outlines) {
        for (Shore::Outline& outline : outlines) {
            for (Vector2& point : outline) {
                point = (point - _area.position) / cell;
            }
            field.Fill(outline);
        }
        return field.Measure();
    };
    // Both passes fill the same field, so the beaches must be measured before the obstacles join
    // them.
    const std::vector<float> toBeach = addAndMeasure(beaches);
    const std::vector<float> toAnything = addAndMeasure(obstacles);

    _distances.resize(toBeach.size());
    for (std::size_t index = 0; index < _distances.size(); ++index) {
        _distances[index] = glm::min(Vector2(toBeach[index], toAnything[index]) * cell, openSea);
    }
    ++_version;
}

} // namespace engine
