#pragma once

#include "framework/channels/RuntimeEvent.h"
#include "framework/stages/ILevelLoader.h"
#include "game/Prelude.h"

namespace game {

/// Starts a stage's run, and answers each change of the run's state with screens, time and saving.
class AppInit final : public Component {
public:
    static void Describe(Type<AppInit>& type);

    void InitializeGame();

private:
    void OnCreate() override;
    void OnFirstFrame() override { InitializeGame(); }
    void OnTeardown() override;

    void OnGameRun();
    void OnGamePaused();
    void OnGameResume();
    void OnGameWin();
    void OnGameLose();
    void OnPlayerRevive();
    void OnSceneLoad();
    void OnFadeComplete();

    inline static Resettable<bool> _appInited;

    Ref<RuntimeEvent> onAppInit;
    Ref<ILevelLoader> _levelLoader;
};

} // namespace game
