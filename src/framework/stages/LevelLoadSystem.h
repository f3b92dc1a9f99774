#pragma once

#include "framework/registry/DiNodeExternal.h"
#include "framework/stages/ILevelLoader.h"
#include "framework/stages/StagesDatabase.h"

namespace Nerith::Core {

/// Turns the stored stage id into a scene, and loads it. The stored id moves on when the next
/// stage's load begins, not when a stage is won.
class LevelLoadSystem final : public Component,
                              public ILevelLoader,
                              public ILevelInfo,
                              public IStageService {
public:
    static void Describe(Type<LevelLoadSystem>& type);

    void CompleteLevel() override;
    void SetPreviousLevel() override;
    void LoadNextLevel() override;
    Ref<SceneLoad> LoadNextLevelAsync() override;

    int currentStageNumber() const override;
    int currentStageID() const override { return _currentStageID; }
    int loopsCount() const override;
    bool sceneValid() const override { return *_sceneValid; }

    int nextStageID() const { return _nextStageID; }
    bool currentStageComplete() const { return _currentStageComplete; }
    int allStagesCount() const;

    /// These four tell of the stage that this loader has begun to load, once it has.
    int currentPackID() const override { return _currentPackID; }
    const StageData& currentStageData() const { return _currentStageData; }
    const std::vector<StageData>& currentStagesPaths() const { return _currentStagesPaths; }
    int stageNumberInList() const;

    StageData GetStageDataByStageNumber(int stageID);

    Ref<StagesDatabase> stagesDatabase;

private:
    void OnCreate() override;

    const StageData& StageAt(int position);
    int ShuffledPosition(int position);
    void SetSceneToLoad(int position);
    Ref<SceneLoad> BeginLoad();

    inline static Resettable<bool> _sceneValid;

    bool _loadNextAtStart = false;

    int _currentStageID = 1;
    int _nextStageID = 1;
    int _currentPackID = 0;
    bool _currentStageComplete = false;
    StageData _currentStageData;
    std::vector<StageData> _currentStagesPaths;
    StagesDatabase::Queue mixStagesQueue;
};

} // namespace Nerith::Core
