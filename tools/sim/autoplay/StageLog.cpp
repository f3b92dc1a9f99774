/*
 * Keeps a record for each world that is entered and writes the records into the report. EndFrame
 * opens a record when the world changes and refreshes the newest one in later frames, while
 * NoteIdle adds the idle time to that same record. WriteTo also reads the state of the stage
 * afresh, so its building counts are those at the moment of the call.
 */
#include "sim/autoplay/StageLog.h"

#include "framework/registry/DiNodeExternal.h"
#include "framework/stages/ILevelLoader.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "game/buildings/Building.h"
#include "game/progression/levels/UpgradesLevelService.h"
#include "game/stage/World.h"

namespace sim {

using namespace game;

int StageLog::CurrentStageID() {
    return World::actualWorld ? DiNodeExternal::Get<ILevelInfo>()->currentStageID() : 0;
}

StageState StageLog::CurrentState() {
    StageState state{.id = CurrentStageID()};
    for (const Ref<Building>& building : DiNodeExternal::GetList<Building>()) {
        // A building without a collector, or with a start level of 0 or more, is left out of both
        // counts, so the number built cannot exceed the total.
        if (building->buildingCollector && building->startLevel < 0) {
            state.buildingsBuilt += building->IsBuilt() ? 1 : 0;
            ++state.buildingsTotal;
        }
    }
    return state;
}

void StageLog::EndFrame() {
    if (!World::actualWorld) {
        return;
    }

    // The exchange stores the new id and gives back the old one, so this runs once for each change
    // of world. The first world opens the first record, which the calls to back() below depend on.
    if (std::exchange(_world, World::actualWorld.Id()) != World::actualWorld.Id()) {
        const double loading = Scenes::SecondsSpentLoading();
        // The loading time is a running total, so a visit gets the growth since the last one: from
        // 3.5 to 5 seconds is 1500 ms.
        const double seconds = loading - std::exchange(_secondsLoadingBefore, loading);
        _visits.push_back({.id = CurrentStageID(), .loadMs = static_cast<float>(seconds * 1000)});
    }
    _visits.back().gameSeconds = Time::SinceSceneLoad();
    NoteBelongings(_visits.back());
}

// Money and crystals keep their peak, so spending does not lower them, while the level is simply
// the latest.
void StageLog::NoteBelongings(Visit& visit) const {
    if (const Ref<UserData> wallet = User::GetData()) {
        visit.mostMoney = std::max(visit.mostMoney, wallet->GetMoneys(MoneyType::MainCurrency));
        visit.mostCrystals =
            std::max(visit.mostCrystals, wallet->GetMoneys(MoneyType::SecondaryCurrency));
    }
    if (const Ref<UpgradesLevelService> levels = UpgradesLevelService::Get()) {
        visit.level = levels->level();
    }
}

void StageLog::NoteIdle(bool isIdle) {
    // One busy frame sets the streak back to 0, but the record keeps the longest: 0.5 and 0.5
    // idle, a busy frame, then 0.3 leaves 1.0.
    _idleSeconds = isIdle ? _idleSeconds + Time::Delta() : 0;
    if (!_visits.empty()) {
        _visits.back().longestIdleSeconds =
            std::max(_visits.back().longestIdleSeconds, _idleSeconds);
    }
}

void StageLog::WriteTo(Value& report) const {
    Value stages = Value::List();
    for (const Visit& visit : _visits) {
        stages.Append(Value::Map({{"id", visit.id},
                                  {"gameSeconds", visit.gameSeconds},
                                  {"longestIdleSeconds", visit.longestIdleSeconds},
                                  {"loadMs", visit.loadMs},
                                  {"mostMoney", visit.mostMoney},
                                  {"mostCrystals", visit.mostCrystals},
                                  {"level", visit.level}}));
    }

    const StageState state = CurrentState();
    report.Set("stageId", state.id);
    report.Set("buildingsBuilt", state.buildingsBuilt);
    report.Set("buildingsTotal", state.buildingsTotal);
    report.Set("stages", std::move(stages));
}

} // namespace sim
