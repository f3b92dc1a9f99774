#pragma once

#include "game/buildings/Building.h"

namespace game {

/// The order in which a stage opens up. Each step counts some buildings being built, and then opens
/// others, with a look from the guide camera if wanted.
class OpenBuildingsSequenceController final : public Component, public ISaveComponent {
public:
    enum class FocusType { center, first, chain };
    enum class EnableType { EnableCollectors, EnableAndUpgrade };

    struct EnableBuilding {
        static void Describe(Type<EnableBuilding>& type);

        Ref<Building> building;
        EnableType enableType = EnableType::EnableCollectors;
    };

    /// One step. Its delays are real time.
    struct LevelRequriments {
        static void Describe(Type<LevelRequriments>& type);

        std::vector<Ref<Building>> Opened() const;

        std::string groupName;
        float enableDelay = 0;
        bool focusOnEnable = false;
        float focusDelay = 0.5f;
        FocusType focusType = FocusType::center;

        /// It counts what the step before opened, and not its own list.
        bool usePreviousBuilding = true;
        float unlockAtProgress = 1;
        std::vector<Ref<Building>> buildingsToUpgrade;
        std::vector<EnableBuilding> enableBuilding;

        /// With whether it is being replayed from the save.
        Event<bool> onComplete;
        float currentProgress = 0;
    };

    static void Describe(Type<OpenBuildingsSequenceController>& type);

    static bool IsGuideCameraRunning();

    void TrackLevelProgress();
    void LevelUp();

    /// Applies every step from the current one up to `level`, which then is the one counted.
    void SetLevel(int level, bool isLevelLoaded, bool skipTutorCameras);
    int StepCount() const { return static_cast<int>(requriments.size()); }

    /// Shows the first ruin that the last step left open.
    void FocusOnLoad();

    int GetSaveOrder() const override { return 1; }
    std::string Save() const override;
    void Load(const std::string& data) override;

    /// A step that will take the camera is waiting for its delay.
    inline static Resettable<bool> anySequenceIsRunning;

    std::vector<LevelRequriments> requriments;

private:
    void OnFirstFrame() override;
    void OnTeardown() override { anySequenceIsRunning = false; }

    bool IsFinished() const { return currentLevel >= StepCount(); }

    /// The buildings that the step counts, once the step before it has been applied.
    std::vector<Ref<Building>> CountedBy(int step) const;
    float BuiltShare(int step) const;
    bool IsPassedByWhatStands(int step) const;
    void PassBuiltSteps();

    /// The ruins that the step being counted waits for and that can be paid for now: the way on.
    std::vector<Ref<Building>> OpenRuins() const;
    void PointArrowAtTheWayOn() const;

    void AddProgress(int buildingLevel);
    void SetLevelRequriments(const LevelRequriments& step, bool isLevelLoaded,
                             bool skipTutorCameras);
    void OpenBuildings(const LevelRequriments& step, bool isLevelLoaded);

    int currentLevel = 0;
};

} // namespace game
