/*
 * Ties a scene to the user's session: creation hooks up the handlers, and the first frame prepares
 * the screens and then starts the run. From there control comes back through session and
 * level-loader events, which set the time scale, show screens, give haptic feedback and save the
 * user data. The time scale is shared state that pausing, resuming, a new run and teardown can
 * each write.
 */
#include "game/app/AppInit.h"

#include "engine/platform/Haptics.h"
#include "framework/audio/AudioHandler.h"
#include "framework/camera/CameraHandler.h"
#include "framework/camera/TransformFollower.h"
#include "framework/config/Settings.h"
#include "framework/counters/UIMoneys.h"
#include "framework/input/UserInput.h"
#include "framework/registry/DiNodeExternal.h"
#include "framework/screens/RunScreens.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UIRateUs.h"
#include "framework/screens/UISettings.h"
#include "framework/screens/UITransition.h"
#include "framework/time/TimeManager.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "framework/user/UserSession.h"
#include "game/debug/UIDebug.h"
#include "game/screens/ScreenTurns.h"
#include "game/screens/UIGame.h"
#include "sdk/core/ZorvanKit.h"

namespace game {
namespace {

constexpr int reservedTweens = 1000;
constexpr int reservedSequences = 100;
constexpr float revealSeconds = 0.2f;
constexpr float revealDelay = 0.5f;
constexpr float failScreenDelay = 1;
constexpr float reviveFadeSeconds = 0.4f;
constexpr float reviveBlackSeconds = 0.9f;
constexpr float revivePauseDelay = 0.35f;

} // namespace

SKERRY_REGISTER(AppInit);

void AppInit::Describe(Type<AppInit>& type) {
    type.Priority(-100);
    type.Field("onAppInit", &AppInit::onAppInit);
}

void AppInit::OnCreate() {
    App::Current().targetFrameRate = ZorvanKit::gameConfig().target_fps;
    tween::SetCapacity(reservedTweens, reservedSequences);
    _levelLoader = DiNodeExternal::Get<ILevelLoader>();

    UserSession& session = *User::GetSession();
    // Hooked up here, ahead of the first frame, so that the RunGame call in InitializeGame finds
    // the handlers in place.
    session.onGameRunned.Add(this, &AppInit::OnGameRun);
    session.onGameFinished.Add(this, &AppInit::OnGameWin);
    session.onGameFailed.Add(this, &AppInit::OnGameLose);
    session.onRevive.Add(this, &AppInit::OnPlayerRevive);
    session.onGamePaused.Add(this, &AppInit::OnGamePaused);
    session.onGameResume.Add(this, &AppInit::OnGameResume);
    _levelLoader->onSceneLoad.Add(this, &AppInit::OnSceneLoad);
}

void AppInit::InitializeGame() {
    if (onAppInit) {
        onAppInit->RaiseEvent();
    }

    const Ref<UIRateUs> rateUs = UIManager::GetModule<UIRateUs>();
    UIManager::GetModule<UISettings>()->InitializeSettings();
    rateUs->InitializeRateUs();

    using enum MoneyType;
    for (const MoneyType currency : {MainCurrency, SecondaryCurrency, HardCurrency}) {
        UIManager::GetModule<UIMoneys>()->UpdateMoneyText(false, currency);
    }

    UIManager::GetModule<UITransition>()->FadeOut(revealSeconds, revealDelay, false,
                                                  {this, &AppInit::OnFadeComplete});
    if (Settings::GetSettings()->isDebug) {
        UIManager::GetModule<UIDebug>()->Show();
    }
    Start(ScreenTurns::ShowInTurn(rateUs, ZorvanKit::gameConfig().showRateUsDelay));
    // Neither the fade nor the rating screen's turn is waited for; the run begins within this same
    // call.
    User::GetSession()->RunGame();
}

void AppInit::OnTeardown() {
    tween::KillAll();
    // The scale outlives the scene, so one left while paused would otherwise hand its 0 to the
    // next.
    if (TimeManager::isTimeScaleChanged()) {
        TimeManager::SetTimescale(1);
    }
}

// Comparing exactly with 0 works because OnGamePaused sets just that value. A run begun at any
// other scale leaves time and music alone.
void AppInit::OnGameRun() {
    // The pause after a revival ends with a new run, and so with no resume.
    if (Time::Scale() == 0) {
        TimeManager::SetTimescale(1);
        AudioHandler::ContinueMusic();
    }

    UIManager::GetModule<UIGame>()->Show();
    User::GetInput()->inputEnabled = true;
    Haptics::Impulse(HapticStrength::Medium);
}

void AppInit::OnGamePaused() {
    TimeManager::SetTimescale(0);
}

void AppInit::OnGameResume() {
    TimeManager::SetTimescale(1);
}

void AppInit::OnGameWin() {
    Haptics::Impulse(HapticStrength::Medium);
    // Comes before the save, so that whatever completing the level changes in the user data is
    // stored with it.
    _levelLoader->CompleteLevel();
    User::GetData()->SaveData();
}

void AppInit::OnGameLose() {
    Haptics::Impulse(HapticStrength::Heavy);
    // The screen is asked for with a delay of 1 second, while the save below doesn't wait for it.
    Start(ScreenTurns::ShowInTurn(UIManager::GetModule<UIFailed>(), failScreenDelay,
                                  Turn::FailScreen));
    User::GetData()->SaveData();
}

void AppInit::OnPlayerRevive() {
    const auto waitForStart = [] {
        CameraHandler::instance->mainCameraFollower->SetEnabled(true);
        User::GetSession()->PauseGame();
    };

    UIManager::GetModule<UITransition>()->FadeInAndOut(reviveFadeSeconds, reviveBlackSeconds,
                                                       false);
    // Counted in real time, so a time scale of 0 can't hold it up. The 0.35 seconds are shorter
    // than the 0.4 second fade.
    tween::AfterRealTime(revivePauseDelay, {this, waitForStart});
}

void AppInit::OnSceneLoad() {
    User::GetData()->SaveData();
}

void AppInit::OnFadeComplete() {
    // The flag is static, so a later scene's fade finds it set and sends nothing.
    if (!std::exchange(*_appInited, true)) {
        ZorvanKit::trackApplicationLoaded();
        Log::Info("App loaded");
    }
}

} // namespace game
