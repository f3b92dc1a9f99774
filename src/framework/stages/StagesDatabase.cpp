/*
 * Maps an endless run of stages onto a finite list of packs. A stage id becomes a position by
 * adding the places of non-repeating stages that GetExludedStagesCount walks past, and Wrap and
 * CalculateStagePack reduce a position to an index and a pack. GetLoopedStageID instead looks the
 * position up in a queue that the caller owns, which grows by one shuffled pass per pack. The
 * walks and divisions here rely on the data that OnEnable accepts.
 */
#include "framework/stages/StagesDatabase.h"

#include "framework/functions/Extensions.h"

#include <numeric>

namespace Nerith::Core {

namespace {

/// The positions of one pass over a pack that starts at `start`, but for those before `firstNew`.
std::vector<int> ShuffledPass(const StagesPackData& pack, int start, int firstNew) {
    std::vector<int> pass;
    std::vector<std::pair<int, int>> fixedPlaces;

    // Places before `firstNew` are in the queue already. For a pack of 3 with start 3 and firstNew
    // 8, the loop would begin at index 5, so the pass is empty.
    for (int index = std::max(firstNew - start, 0); index < pack.Count(); ++index) {
        const StageData& stage = pack.stageData[index];
        if (stage.exludeFromLoop) {
            fixedPlaces.emplace_back(index, StagesDatabase::skipped);
        }
        if (stage.exludeFromShuffle) {
            fixedPlaces.emplace_back(index, start + index);
        }
        if (!stage.exludeFromLoop && !stage.exludeFromShuffle) {
            pass.push_back(start + index);
        }
    }

    Extensions::Shuffle(pass);
    // Indices rise, so in a whole pass each entry lands on its own index. For 4 stages from start
    // 4, where index 1 does not repeat and index 2 is not shuffled, {7, 4} becomes {7, -1, 4} and
    // then {7, -1, 6, 4}.
    for (const auto& [index, entry] : fixedPlaces) {
        // A pass that completes the queue of another stage list is shorter than its pack.
        pass.insert(pass.begin() + std::min<std::ptrdiff_t>(index, std::ssize(pass)), entry);
    }
    return pass;
}

} // namespace

SKERRY_REGISTER(StagesDatabase);

void StageData::Describe(Type<StageData>& type) {
    type.Field("scene", &StageData::scene).Required();
    type.Field("exludeFromLoop", &StageData::exludeFromLoop);
    type.Field("exludeFromCount", &StageData::exludeFromCount);
    type.Field("exludeFromShuffle", &StageData::exludeFromShuffle);
}

void StagesPackData::Describe(Type<StagesPackData>& type) {
    type.Field("name", &StagesPackData::name);
    type.Field("stageData", &StagesPackData::stageData);
}

void StagesDatabase::Describe(Type<StagesDatabase>& type) {
    type.Field("loopType", &StagesDatabase::loopType);
    type.Field("stagesPacks", &StagesDatabase::stagesPacks);
}

void StagesDatabase::OnEnable() {
    // Without a repeating stage, the walk in GetExludedStagesCount would not end. This also rules
    // out a total of 0, by which Wrap would divide.
    if (GetAllStagesData(true).empty()) {
        throw DataError("a stage list needs a stage that is not excluded from the loop");
    }
    for (const StageData& stage : GetAllStagesData()) {
        // ShuffledPass would enter such a stage twice and make the pass longer than its pack.
        if (stage.exludeFromLoop && stage.exludeFromShuffle) {
            throw DataError(stage.scene + " cannot keep its place in a loop that it is not in");
        }
    }
}

int StagesDatabase::allStagesCount() const {
    int count = 0;
    for (const StagesPackData& pack : stagesPacks) {
        count += pack.Count();
    }
    return count;
}

int StagesDatabase::GetExludedStagesCount(int currentStageID) const {
    const std::vector<StageData> stages = GetAllStagesData();

    int excluded = 0;
    int repeatsLeft = currentStageID - allStagesCount();
    // Only stages that repeat use up an id. With 3 stages of which the second does not repeat, id
    // 5 leaves 2 repeats: the first stage takes one, the second is counted as excluded, the third
    // takes the other. The result 1 puts id 5 at position 5.
    for (std::size_t index = 0; repeatsLeft > 0; index = (index + 1) % stages.size()) {
        if (stages[index].exludeFromLoop) {
            ++excluded;
        } else {
            --repeatsLeft;
        }
    }
    return excluded;
}

int StagesDatabase::Wrap(int position, int count) {
    // The remainder keeps the sign of `position`, so the count is added and the remainder taken
    // again: -1 of 5 gives 4, and 7 of 5 gives 2.
    return (position % count + count) % count;
}

int StagesDatabase::CalculateStagePack(int position) const {
    int index = Wrap(position, allStagesCount());
    for (int pack = 0; pack < std::ssize(stagesPacks); ++pack) {
        // With packs of 3 and 2, position 8 wraps to 3, which leaves 0 after the first pack and -2
        // after the second, so it is in pack 1. An empty pack subtracts nothing and is never
        // chosen.
        index -= stagesPacks[pack].Count();
        if (index < 0) {
            return pack;
        }
    }
    return -1;
}

int StagesDatabase::CalculateStageNumber(int currentStageID) const {
    const std::vector<StageData> stages = GetAllStagesData();
    const int count = allStagesCount();
    const int last = PositionOf(currentStageID);

    int number = 0;
    for (int position = 0; position <= last; ++position) {
        const StageData& stage = stages[position % count];
        // The first run plays every stage, later ones only those that repeat. For A, B (not in the
        // loop) and C (not counted), id 4 is position 3, and A, B and A again give number 3.
        const bool isPlayed = position < count || !stage.exludeFromLoop;
        number += isPlayed && !stage.exludeFromCount ? 1 : 0;
    }
    return number;
}

int StagesDatabase::GetLoopedStageID(int position, Queue& mixStagesQueue) const {
    if (!mixStagesQueue) {
        mixStagesQueue.emplace(allStagesCount());
        // The first run is not shuffled: each position stands for itself.
        std::iota(mixStagesQueue->begin(), mixStagesQueue->end(), 0);
    }
    if (position >= std::ssize(*mixStagesQueue)) {
        GetAvailableLoopStagesNumbersShuffled(*mixStagesQueue, position);
    }
    return mixStagesQueue->at(position);
}

void StagesDatabase::GetAvailableLoopStagesNumbersShuffled(std::vector<int>& currentNumbers,
                                                           int position) const {
    int start = 0;
    // The walk starts from position 0 each time to find where the passes begin; those already
    // queued add nothing. With packs of 3 and 2 and 5 entries, asking for position 5 adds one pass
    // of the first pack, 5 to 7 in some order.
    for (std::size_t index = 0; start <= position; index = (index + 1) % stagesPacks.size()) {
        const StagesPackData& pack = stagesPacks[index];
        const auto pass = ShuffledPass(pack, start, static_cast<int>(currentNumbers.size()));
        currentNumbers.insert(currentNumbers.end(), pass.begin(), pass.end());
        start += pack.Count();
    }
}

std::vector<StageData>
StagesDatabase::GetAvailableStages(const StagesPackData& stagesPack,
                                   const std::optional<std::vector<int>>& availableIDs) {
    if (!availableIDs) {
        return stagesPack.stageData;
    }

    std::vector<StageData> stages;
    // Order and duplicates are kept, an empty list gives no stages, and an index outside the pack
    // throws.
    for (const int index : *availableIDs) {
        stages.push_back(stagesPack.stageData.at(index));
    }
    return stages;
}

std::vector<StageData> StagesDatabase::GetAllStagesData() const {
    std::vector<StageData> stages;
    for (const StagesPackData& pack : stagesPacks) {
        stages.insert(stages.end(), pack.stageData.begin(), pack.stageData.end());
    }
    return stages;
}

std::vector<StageData> StagesDatabase::GetAllStagesData(bool /*exludeNotLooped*/) const {
    std::vector<StageData> stages = GetAllStagesData();
    std::erase_if(stages, [](const StageData& stage) { return stage.exludeFromLoop; });
    return stages;
}

} // namespace Nerith::Core
