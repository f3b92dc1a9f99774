/*
 * Keeps the id of the present stage and of the next one, and turns the next into a scene when a
 * load begins. At creation the present id and the shuffled queue come from preferences;
 * `CompleteLevel` and `SetPreviousLevel` then only move the next id. Both ways of loading go
 * through `BeginLoad`, which picks the scene, stores the progress and starts the load. The present
 * id does not change there: the new one is read from preferences by the next loader to be created.
 */
#include "framework/stages/LevelLoadSystem.h"

#include "engine/platform/Preferences.h"
#include "framework/functions/Utilities.h"

namespace Nerith::Core {

namespace {

constexpr std::string_view stageKey = "Stage";
constexpr std::string_view queueKey = "MixedStagesQueue";

constexpr int firstStageID = 1;

/// Far beyond a lifetime of play, and small enough for its queue to be built in a moment.
constexpr int lastStageID = 100'000;

int ReadStageID() {
    const int stored = Preferences::GetInt(stageKey, firstStageID);
    // An id outside 1 to 100000 is read as 1, but the stored value stays until the next load
    // overwrites it.
    if (stored < firstStageID || stored > lastStageID) {
        Log::Warning("The stored stage id is {}; reading it as {}", stored, firstStageID);
        return firstStageID;
    }
    return stored;
}

StagesDatabase::Queue ReadQueue() {
    try {
        return Utilities::ImportNumbersFromString(Preferences::GetString(queueKey));
    } catch (const DataError& error) {
        // Damaged text must not stop the game: without a queue, a new one is made when a shuffled
        // stage is first needed.
        Log::Warning("The stored stage queue is ignored: {}", error.what());
        return std::nullopt;
    }
}

} // namespace

SKERRY_REGISTER(LevelLoadSystem);

void LevelLoadSystem::Describe(Type<LevelLoadSystem>& type) {
    type.Priority(-150);
    type.Field("stagesDatabase", &LevelLoadSystem::stagesDatabase);
    type.Field("_loadNextAtStart", &LevelLoadSystem::_loadNextAtStart);
    type.Operation("CompleteLevel", &LevelLoadSystem::CompleteLevel);
    type.Operation("SetPreviousLevel", &LevelLoadSystem::SetPreviousLevel);
    type.Operation("LoadNextLevel", &LevelLoadSystem::LoadNextLevel);
}

void LevelLoadSystem::OnCreate() {
    _currentStageID = ReadStageID();
    // Until something else is chosen, a load plays the same stage again.
    _nextStageID = _currentStageID;
    mixStagesQueue = ReadQueue();

    if (_loadNextAtStart) {
        LoadNextLevel();
    }
}

// Loading

void LevelLoadSystem::CompleteLevel() {
    // Only the first call counts, so a repeated win cannot skip a stage.
    if (!_currentStageComplete) {
        _currentStageComplete = true;
        _nextStageID = _currentStageID + 1;
    }
}

void LevelLoadSystem::SetPreviousLevel() {
    // At stage 1 this stays at 1.
    _nextStageID = std::max(_currentStageID - 1, firstStageID);
}

void LevelLoadSystem::LoadNextLevel() {
    BeginLoad();
}

Ref<SceneLoad> LevelLoadSystem::LoadNextLevelAsync() {
    const Ref<SceneLoad> load = BeginLoad();
    // The id and the queue are already stored by now, even though the scene still waits to be
    // activated.
    load->AllowActivation(false);
    return load;
}

Ref<SceneLoad> LevelLoadSystem::BeginLoad() {
    // This comes before the saving because choosing the scene can create or replace the queue, and
    // the new one has to be stored.
    SetSceneToLoad(stagesDatabase->PositionOf(_nextStageID));

    Preferences::SetInt(stageKey, _nextStageID);
    if (mixStagesQueue) {
        Preferences::SetString(queueKey, Utilities::ExportNumbersToString(*mixStagesQueue));
    }

    // The flag is static, so it outlives this loader and can be read in the scene being loaded.
    _sceneValid = true;
    onSceneLoad();
    return Scenes::Load(_currentStageData.scene);
}

void LevelLoadSystem::SetSceneToLoad(int position) {
    _currentPackID = stagesDatabase->CalculateStagePack(position);
    _currentStagesPaths = stagesDatabase->stagesPacks.at(_currentPackID).stageData;
    _currentStageData = StageAt(position);
}

const StageData& LevelLoadSystem::StageAt(int position) {
    const StagesDatabase& list = *stagesDatabase;
    const StagesPackData& pack = list.stagesPacks.at(list.CalculateStagePack(position));

    // With 10 stages, positions 0 to 9 follow the list, and the shuffle applies from 10 on.
    const bool isShuffled =
        position >= list.allStagesCount() && list.loopType == StagesDatabase::LoopRepeatType::Mix;
    const int number = isShuffled ? ShuffledPosition(position) : position;
    return pack.stageData[StagesDatabase::Wrap(number, pack.Count())];
}

int LevelLoadSystem::ShuffledPosition(int position) {
    // A negative entry means that the queue does not fit the list. It is dropped, and the second
    // call fills it anew; this is why even a mere lookup through `StageAt` cannot be const.
    const int entry = stagesDatabase->GetLoopedStageID(position, mixStagesQueue);
    if (entry >= 0) {
        return entry;
    }

    Log::Warning("The stored stage queue belongs to another stage list, and is made anew");
    mixStagesQueue.reset();
    return stagesDatabase->GetLoopedStageID(position, mixStagesQueue);
}

// Information

int LevelLoadSystem::currentStageNumber() const {
    return stagesDatabase ? stagesDatabase->CalculateStageNumber(_currentStageID) : -1;
}

int LevelLoadSystem::loopsCount() const {
    // Whole division: with 10 stages, positions 0 to 9 give 0 and 10 to 19 give 1.
    return stagesDatabase ? stagesDatabase->PositionOf(_currentStageID) / allStagesCount() : -1;
}

int LevelLoadSystem::allStagesCount() const {
    return stagesDatabase ? stagesDatabase->allStagesCount() : -1;
}

int LevelLoadSystem::stageNumberInList() const {
    // Gives -1 before a load has begun, as the copied pack is still empty. Equal entries in a pack
    // yield the first one's number.
    const auto found = std::ranges::find(_currentStagesPaths, _currentStageData);
    if (!stagesDatabase || found == _currentStagesPaths.end()) {
        return -1;
    }

    auto number = static_cast<int>(found - _currentStagesPaths.begin());
    // Counts from 0 across packs: after a pack of 3, index 2 of the next pack gives 5.
    for (int pack = 0; pack < _currentPackID; ++pack) {
        number += stagesDatabase->stagesPacks[pack].Count();
    }
    return number;
}

StageData LevelLoadSystem::GetStageDataByStageNumber(int stageID) {
    return StageAt(stagesDatabase->PositionOf(stageID));
}

} // namespace Nerith::Core
