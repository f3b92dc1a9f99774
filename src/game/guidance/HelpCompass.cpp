/*
 * Guides the player with an arrow or a line towards a goal. A holder enables a compass and then
 * passes in the player's position on each update; an update changes nothing on screen while the
 * compass is inactive. The building compass remembers its target between updates and replaces it
 * once it is built. The line compasses remember no goal: they work it out anew in each update and
 * hand it, or nothing, to ShowWay.
 */
#include "game/guidance/HelpCompass.h"

#include "framework/registry/DiNodeExternal.h"

namespace game {
namespace {

// An arrow hides this close to a building's walls, or to a bare point.
constexpr float besideWalls = 3;
constexpr float besidePoint = 6;

constexpr Vector3 lineLift{0, 0.25f, 0};

/// The first of the nearest; empty for an empty list.
template <class T>
Ref<T> NearestOf(std::span<const Ref<T>> candidates, Vector3 from, const auto& positionOf) {
    Ref<T> nearest;
    float least = infinity;
    for (const Ref<T>& candidate : candidates) {
        // An empty candidate counts as infinitely far, and infinity is not less than infinity, so
        // it is never chosen. The strict comparison keeps the earlier of two equals: distances 5,
        // empty, 3, 3 give the third.
        if (const float distance =
                candidate ? glm::distance(from, positionOf(*candidate)) : infinity;
            distance < least) {
            nearest = candidate;
            least = distance;
        }
    }
    return nearest;
}

/// The point of its walls nearest to the player, or the building's own place.
Vector3 AimPoint(const Building& building, const std::optional<Bounds>& bounds, Vector3 from) {
    return bounds ? bounds->ClosestPoint(from) : building.Position();
}

} // namespace

void HelpCompass::Describe(Type<HelpCompass>& type) {
    type.Field("_compassArrow", &HelpCompass::_compassArrow).Required();
}

void HelpCompass::Disable() {
    // The node is touched only on the change from active to inactive, so a second call does
    // nothing.
    if (std::exchange(isActive, false)) {
        _compassArrow->SetActive(false);
    }
}

void HelpBuildingCompass::Describe(Type<HelpBuildingCompass>& type) {
    type.Base<HelpCompass>();
}

void HelpBuildingCompass::SetPlayerBuildingTarget(Ref<Building> building) {
    _currentBuildingTarget = building;
    _buildingBounds = building ? building->GetBounds() : std::nullopt;
}

void HelpBuildingCompass::UpdateCompassArrow(Vector3 playerPosition) {
    if (!isActive) {
        return;
    }
    if (!_currentBuildingTarget) {
        _compassArrow->SetActive(false);
        return;
    }
    // The search may find no open ruin, and then the target stays empty. In both cases the arrow
    // keeps its present state until the next update, which either aims it or hides it.
    if (_currentBuildingTarget->IsBuilt()) {
        _currentBuildingTarget = nullptr;
        TryFindClosestBuilding(playerPosition);
        return;
    }

    // A ruin is usually made the target while it is still popping in from nothing.
    _buildingBounds = _currentBuildingTarget->GetBounds();

    // The rotation is set only while the arrow shows; beside the building it keeps its last one.
    const bool isFar = !IsBeside(*_currentBuildingTarget, playerPosition);
    _compassArrow->SetActive(isFar);
    if (isFar) {
        const Vector3 aim = AimPoint(*_currentBuildingTarget, _buildingBounds, playerPosition);
        _compassArrow->SetRotation(LookRotation(Horizontal(aim - playerPosition)));
    }
}

// The limit depends on what is measured. At a distance of 4, a building with bounds is not beside
// the player, as 4 is over 3, but one known only by its position is, as 4 is under 6.
bool HelpBuildingCompass::IsBeside(const Building& building, Vector3 position) {
    const std::optional<Bounds> bounds = building.GetBounds();
    return glm::distance(AimPoint(building, bounds, position), position) <
           (bounds ? besideWalls : besidePoint);
}

void HelpBuildingCompass::TryFindClosestBuilding(Vector3) {
    // This is a list of its own, so erasing from it leaves the registry's buildings alone. If none
    // is open for payment, the current target is not changed.
    std::vector<Ref<Building>> ruins = DiNodeExternal::GetList<Building>();
    std::erase_if(ruins,
                  [](const Ref<Building>& building) { return !building->IsOpenForPayment(); });
    if (!ruins.empty()) {
        // The index relies on Range leaving out its upper end, since the size itself is not a
        // valid index.
        SetPlayerBuildingTarget(
            ruins[Random::Shared().Fork().Range(0, static_cast<int>(ruins.size()))]);
    }
}

void HelpLineCompass::Describe(Type<HelpLineCompass>& type) {
    type.Base<HelpCompass>();
    type.Field("_helpLine", &HelpLineCompass::_helpLine).Required();
}

void HelpLineCompass::ShowWay(Vector3 playerPosition, std::optional<Vector3> target) const {
    if (!isActive) {
        return;
    }

    _compassArrow->SetActive(target.has_value());
    // Without a target the line keeps its old points.
    if (target) {
        _helpLine->points = {playerPosition + lineLift, *target + lineLift};
    }
}

void HelpEventsCompass::Describe(Type<HelpEventsCompass>& type) {
    type.Base<HelpLineCompass>();
}

Ref<IGameEvent> HelpEventsCompass::GetClosestEvent(Vector3 comparePos,
                                                   std::span<const Ref<IGameEvent>> events) {
    return NearestOf(events, comparePos,
                     [](const IGameEvent& event) { return event.EventTransform()->Position(); });
}

void HelpEventsCompass::UpdateCompassArrow(Vector3 playerPosition,
                                           std::span<const Ref<IGameEvent>> events, bool hide) {
    std::optional<Vector3> target;
    if (const Ref<IGameEvent> event = hide ? nullptr : GetClosestEvent(playerPosition, events)) {
        const Vector3 place = event->EventTransform()->Position();
        // Only the nearest event is considered. If it is a Theif at distance 4, the compass hides,
        // even when another event waits further off; at 6 or more it is shown. Events of other
        // types are shown at any distance.
        if (event->GetEventType() != GameEventType::Theif ||
            glm::distance(place, playerPosition) >= besidePoint) {
            target = place;
        }
    }
    ShowWay(playerPosition, target);
}

void HelpTrafnsformCompass::Describe(Type<HelpTrafnsformCompass>& type) {
    type.Base<HelpLineCompass>();
}

Ref<Node> HelpTrafnsformCompass::GetClosestEvent(Vector3 comparePos,
                                                 std::span<const Ref<Node>> events) {
    return NearestOf(events, comparePos, [](const Node& place) { return place.Position(); });
}

void HelpTrafnsformCompass::UpdateCompassArrow(Vector3 playerPosition, Ref<Node> transform,
                                               bool hide) {
    // An empty transform counts as not far, so the position is read below only when there is one.
    const bool isFar =
        transform && glm::distance(transform->Position(), playerPosition) >= besidePoint;
    ShowWay(playerPosition, isFar && !hide ? std::optional(transform->Position()) : std::nullopt);
}

void HelpTrafnsformCompass::UpdateCompassArrow(Vector3 playerPosition,
                                               std::span<const Ref<Node>> transforms, bool hide) {
    // The nearest place is picked before the distance test, so standing close to one place hides
    // the way to the others.
    UpdateCompassArrow(playerPosition, GetClosestEvent(playerPosition, transforms), hide);
}

} // namespace game
