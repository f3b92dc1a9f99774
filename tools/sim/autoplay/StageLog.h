#pragma once

#include "engine/Engine.h"
#include "sim/Report.h"

#include <vector>

namespace sim {

/// Follows the stages as they are played, for the report.
class StageLog final : public engine::System {
public:
    /// 0 outside a stage.
    static int CurrentStageID();

    /// The stage now, and how many of the buildings that a player puts up on it stand.
    static StageState CurrentState();

    /// To be called in every frame in which the autoplayer plays.
    void NoteIdle(bool isIdle);

    /// Adds `stageId`, `buildingsBuilt`, `buildingsTotal` and `stages`.
    void WriteTo(engine::Value& report) const;

    void EndFrame() override;

private:
    struct Visit {
        int id = 0;
        float gameSeconds = 0;
        float longestIdleSeconds = 0;
        float loadMs = 0;

        /// The most that the player held at once, and the level they reached.
        int mostMoney = 0;
        int mostCrystals = 0;
        int level = 0;
    };

    void NoteBelongings(Visit& visit) const;

    std::vector<Visit> _visits;
    engine::ObjectId _world;
    double _secondsLoadingBefore = 0;
    float _idleSeconds = 0;
};

} // namespace sim
