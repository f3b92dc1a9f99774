#pragma once

#include "framework/Prelude.h"

namespace Nerith::Core {

/// Takes the player from stage to stage. Found in the registry.
class ILevelLoader {
public:
    virtual ~ILevelLoader() = default;

    /// These two choose what the next load plays. Until then that is the present stage again.
    virtual void CompleteLevel() = 0;
    virtual void SetPreviousLevel() = 0;

    virtual void LoadNextLevel() = 0;

    /// The load waits for the caller's `AllowActivation(true)`.
    virtual Ref<SceneLoad> LoadNextLevelAsync() = 0;

    /// Raised as a load begins.
    Event<> onSceneLoad;
};

/// Says which stage is being played. Found in the registry.
class ILevelInfo {
public:
    virtual ~ILevelInfo() = default;

    /// The number to show the player.
    virtual int currentStageNumber() const = 0;

    /// From 1, counting every stage ever played.
    virtual int currentStageID() const = 0;
    virtual int currentPackID() const = 0;

    /// 0 during the first run through the stage list, 1 during its first repetition, and so on.
    virtual int loopsCount() const = 0;

    /// False in a scene that was opened directly, not through a loader.
    virtual bool sceneValid() const = 0;
};

} // namespace Nerith::Core
