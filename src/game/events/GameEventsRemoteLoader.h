#pragma once

#include "game/events/IGameEventController.h"

namespace game {

class BuildingEventsController;

/// Applies the remote sheet that says which events this stage has, and how often. A sheet that can
/// be read replaces all that was authored: a kind that it does not list for the stage is off.
class GameEventsRemoteLoader final : public Component {
public:
    static void Describe(Type<GameEventsRemoteLoader>& type);

    /// In seconds. A clock ticks at most once a frame, so one from the sheet that is not positive,
    /// or vanishingly short, would roll for an event, or drop a star, on every frame. Any tick of
    /// this or more is the sheet's own choice, and stands as written.
    static constexpr float shortestTick = 1;

    /// Throws `DataError` at the first entry that is wrong; those before it stay applied.
    void ImportPrices(const std::string& jsonData);

private:
    void OnCreate() override;

    void SwitchEverythingOff() const;
    /// A clock shorter than the shortest is raised to it, with a warning. One that no float holds
    /// is warned of too, and kept as the longest float, which a clock never reaches.
    void ApplyEntry(std::string_view key, GameEventType kind, const Value& entry) const;

    bool _loadPriceAtAwake = false;
    Ref<BuildingEventsController> _buildingEventController;

    std::vector<Ref<IGameEventController>> _eventControllers;
    int _stageID = 0;
};

} // namespace game
