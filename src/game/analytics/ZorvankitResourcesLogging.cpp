/*
 * Counts the player's resource changes one unit at a time and sends them as batches. The first
 * frame makes an entry for each kind and only then starts listening to the holder. After that,
 * changes fill the batches and OnFrame empties those that are due, while a change of place closes
 * a batch early.
 */
#include "game/analytics/ZorvankitResourcesLogging.h"

#include "game/characters/player/PlayerBehaviour.h"
#include "game/resources/ResourceData.h"

namespace game {

SKERRY_REGISTER(ZorvankitResourcesLogging);

void ZorvankitResourcesLogging::Describe(Type<ZorvankitResourcesLogging>& type) {
    type.Field("_showLogs", &ZorvankitResourcesLogging::_showLogs);
}

void ZorvankitResourcesLogging::OnFirstFrame() {
    for (const Ref<ResourceData>& kind : ResourceData::All()) {
        logsData.push_back({kind});
    }

    _holder = PlayerBehaviour::Get()->host->resourceHolder();
    _holder->onResourcesChanged.Add(this, &ZorvankitResourcesLogging::OnResourcesChanged);
}

void ZorvankitResourcesLogging::OnFrame() {
    for (ResourceLogData& data : logsData) {
        Report(*data.resourceData, Movement::income, data.income.TakeIfDue());
        Report(*data.resourceData, Movement::outcome, data.outcome.TakeIfDue());
    }
}

void ZorvankitResourcesLogging::OnResourcesChanged(Ref<ResourceData> resourceData,
                                                   ChangeType changeType, std::string_view place) {
    const auto data = std::ranges::find(logsData, resourceData, &ResourceLogData::resourceData);
    // A kind that was not in ResourceData::All() on the first frame has no batch and goes
    // unreported.
    if (data == logsData.end()) {
        return;
    }

    // An event stands for one unit, and the count is taken to include it already: a pick-up that
    // leaves 5 started from 4, a hand-over that leaves 5 started from 6.
    const int carried = _holder->GetResourceCount();
    if (changeType == ChangeType::add) {
        Report(*resourceData, Movement::income, data->income.Add(1, carried - 1, place));
    } else {
        Report(*resourceData, Movement::outcome, data->outcome.Add(1, carried + 1, place));
    }
}

void ZorvankitResourcesLogging::Report(const ResourceData& kind, Movement movement,
                                       const std::optional<MovementBatch::Total>& total) const {
    if (!total) {
        return;
    }
    if (_showLogs) {
        LogMovement(movement, kind.Name(), *total);
    }
    TrackResourceMovement(movement, kind.Name(), *total);
}

} // namespace game
