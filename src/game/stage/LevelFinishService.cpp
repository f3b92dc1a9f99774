/*
 * Records the win at once, loads the next stage in the background and lets it take over when the
 * screen has faded.
 */
#include "game/stage/LevelFinishService.h"

#include "framework/registry/DiNodeExternal.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UITransition.h"
#include "framework/stages/ILevelLoader.h"
#include "framework/user/User.h"
#include "framework/user/UserSession.h"

namespace game {
namespace {

constexpr float departureFadeSeconds = 0.25f;
constexpr float departureFadeDelay = 1;

} // namespace

void LevelFinishService::FinishAndLoadNextLevel(float delay) {
    User::GetSession()->Win();
    const Ref<SceneLoad> load = DiNodeExternal::Get<ILevelLoader>()->LoadNextLevelAsync();
    // Held back immediately, or a quick load could replace the stage before the fade.
    load->AllowActivation(false);

    const Ref<UITransition> transition = UIManager::GetModule<UITransition>();
    const auto fade = [transition, load] {
        // With a delay of 2, the fade is requested at 2 seconds, starts at 3 and ends at 3.25,
        // when the new stage may activate.
        transition->FadeIn(departureFadeSeconds, departureFadeDelay, false,
                           {load, [load] { load->AllowActivation(true); }});
    };
    tween::After(delay, {transition, fade});
}

} // namespace game
