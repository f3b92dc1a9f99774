/*
 * Holds batches for each resource kind, split by direction, so that a quick series of pick-ups or
 * hand-overs is reported as a single sum.
 */
#pragma once

#include "game/analytics/MovementBatch.h"
#include "game/resources/carrying/CharacterResourceHolder.h"

namespace game {

/// Reports what the player picks up and hands over.
class ZorvankitResourcesLogging final : public Component {
public:
    static void Describe(Type<ZorvankitResourcesLogging>& type);

private:
    struct ResourceLogData {
        Ref<ResourceData> resourceData;
        MovementBatch income;
        MovementBatch outcome;
    };

    void OnFirstFrame() override;
    void OnFrame() override;

    void OnResourcesChanged(Ref<ResourceData> resourceData, ChangeType changeType,
                            std::string_view place);
    void Report(const ResourceData& kind, Movement movement,
                const std::optional<MovementBatch::Total>& total) const;

    bool _showLogs = false;
    // Set on the first frame and asked for its current count whenever a change arrives.
    Ref<CharacterResourceHolder> _holder;
    // Filled before the subscription, so the first change already finds its entry.
    std::vector<ResourceLogData> logsData;
};

} // namespace game
