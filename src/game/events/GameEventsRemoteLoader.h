#pragma once

#include "game/events/IGameEventController.h"

namespace game {

class BuildingEventsController;

/// Applies the remote sheet that says which events this stage has, and how often. A sheet that can
/// be read replaces all that was authored: a kind that it does not list for the stage is off.
class GameEventsRemoteLoader final : public Component {
public:
    static void Describe(Type<GameEventsRemoteLoader>& type);

    /// In seconds. A clock ticks at most once a frame, so a shorter one from the sheet could roll
    /// for an event, or drop a star, on every frame.
    static constexpr float shortestTick = 5;

    /// Throws `DataError` at the first entry that is wrong; those before it stay applied.
    void ImportPrices(const std::string& jsonData);

private:
    void OnCreate() override;

    void SwitchEverythingOff() const;
    /// A clock shorter than the shortest is raised to it, with a warning.
    void ApplyEntry(std::string_view key, GameEventType kind, const Value& entry) const;

    bool _loadPriceAtAwake = false;
    Ref<BuildingEventsController> _buildingEventController;

    std::vector<Ref<IGameEventController>> _eventControllers;
    int _stageID = 0;
};

} // namespace game
