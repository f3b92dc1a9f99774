#pragma once

#include "framework/Prelude.h"

#include <optional>
#include <string>
#include <vector>

namespace Nerith::Core {

struct StageData {
    static void Describe(Type<StageData>& type);

    bool operator==(const StageData&) const = default;

    bool exludeFromLoop = false;    ///< Played in the first run only.
    bool exludeFromCount = false;   ///< Does not raise the stage number that is shown.
    bool exludeFromShuffle = false; ///< Keeps its place in a shuffled repetition.
    std::string scene;
};

struct StagesPackData {
    enum class StageType { Scene, Prefab };

    static void Describe(Type<StagesPackData>& type);

    int Count() const { return static_cast<int>(stageData.size()); }

    std::string name;
    std::vector<StageData> stageData;
};

/// The stages in the order they are first played, and how they repeat after that. A position
/// counts from 0 along the endless repetition of the whole list; a stage id counts from 1, and
/// passes over the stages that do not repeat.
class StagesDatabase final : public Asset {
public:
    enum class LoopRepeatType { Mix, Repeat };

    /// For each position, the position whose stage is played there; none until it is first needed.
    using Queue = std::optional<std::vector<int>>;

    /// In a queue, the place of a stage that does not repeat.
    static constexpr int skipped = -1;

    static void Describe(Type<StagesDatabase>& type);

    /// The index that a position has in a list of `count` stages. Below 0 it counts from the end.
    static int Wrap(int position, int count);

    int allStagesCount() const;

    /// How many positions are passed over on the way to this stage id.
    int GetExludedStagesCount(int currentStageID) const;
    int PositionOf(int stageID) const { return stageID + GetExludedStagesCount(stageID) - 1; }

    /// The index of the pack that holds a position, or -1.
    int CalculateStagePack(int position) const;
    int CalculateStageNumber(int currentStageID) const;

    /// The queue's entry at a position. The queue is made and extended as need be.
    int GetLoopedStageID(int position, Queue& mixStagesQueue) const;

    /// Appends shuffled passes over the packs until the queue reaches past `position`.
    void GetAvailableLoopStagesNumbersShuffled(std::vector<int>& currentNumbers,
                                               int position) const;

    /// The pack's stages at these indices, or all of them.
    static std::vector<StageData>
    GetAvailableStages(const StagesPackData& stagesPack,
                       const std::optional<std::vector<int>>& availableIDs = {});

    std::vector<StageData> GetAllStagesData() const;

    /// The stages that repeat, whatever the flag says.
    std::vector<StageData> GetAllStagesData(bool exludeNotLooped) const;

    LoopRepeatType loopType = LoopRepeatType::Mix;
    std::vector<StagesPackData> stagesPacks;

private:
    void OnEnable() override;
};

} // namespace Nerith::Core
