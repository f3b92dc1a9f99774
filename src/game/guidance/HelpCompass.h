#pragma once

#include "engine/graphics/LineRenderer.h"
#include "game/buildings/Building.h"
#include "game/events/IGameEvent.h"

#include <optional>
#include <span>

namespace game {

/// An arrow at the player's feet. Its holder updates it every frame while it is active.
class HelpCompass {
public:
    static void Describe(Type<HelpCompass>& type);

    virtual ~HelpCompass() = default;

    virtual void Disable();

    /// The arrow appears with the next update.
    virtual void Enable() { isActive = true; }

    bool isActive = false;

protected:
    Ref<Node> _compassArrow;
};

/// Points at a ruin that can be paid for, until the player is beside it.
class HelpBuildingCompass final : public HelpCompass {
public:
    static void Describe(Type<HelpBuildingCompass>& type);

    void SetPlayerBuildingTarget(Ref<Building> building);
    void UpdateCompassArrow(Vector3 playerPosition);

    /// Once its target is built it takes any open ruin, at random; where it goes is the unlock
    /// sequence's to name. With no target it hides.
    void TryFindClosestBuilding(Vector3 position);

    /// Whether a player at this place is so close to the building that the arrow hides.
    static bool IsBeside(const Building& building, Vector3 position);

private:
    Ref<Building> _currentBuildingTarget;
    std::optional<Bounds> _buildingBounds;
};

/// A compass that shows the way with a line, and does not turn.
class HelpLineCompass : public HelpCompass {
public:
    static void Describe(Type<HelpLineCompass>& type);

protected:
    /// With no target it hides.
    void ShowWay(Vector3 playerPosition, std::optional<Vector3> target) const;

private:
    Ref<LineRenderer> _helpLine;
};

/// Leads to the nearest event. A thief who is close needs no line.
class HelpEventsCompass final : public HelpLineCompass {
public:
    static void Describe(Type<HelpEventsCompass>& type);

    static Ref<IGameEvent> GetClosestEvent(Vector3 comparePos,
                                           std::span<const Ref<IGameEvent>> events);

    void UpdateCompassArrow(Vector3 playerPosition, std::span<const Ref<IGameEvent>> events,
                            bool hide);
};

/// Leads to any place, until the player is close.
class HelpTrafnsformCompass final : public HelpLineCompass {
public:
    static void Describe(Type<HelpTrafnsformCompass>& type);

    static Ref<Node> GetClosestEvent(Vector3 comparePos, std::span<const Ref<Node>> events);

    void UpdateCompassArrow(Vector3 playerPosition, Ref<Node> transform, bool hide);
    void UpdateCompassArrow(Vector3 playerPosition, std::span<const Ref<Node>> transforms,
                            bool hide);
};

} // namespace game
