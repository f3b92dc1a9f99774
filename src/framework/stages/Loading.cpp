/*
 * Runs the stage load and the SDK's start side by side behind a bar, and lets the new scene in
 * only when both are done and the bar is full.
 */
#include "framework/stages/Loading.h"

#include "sdk/core/ZorvanKit.h"

namespace Nerith::Core {

namespace {

constexpr float secondsBeforeLoading = 0.5f;
constexpr float secondsPerFill = 1;

/// Where the bar stands until the SDK is ready.
constexpr float barWhileWaiting = 0.7f;

} // namespace

SKERRY_REGISTER(Loading);

void Loading::Describe(Type<Loading>& type) {
    type.Field("loadingSlider", &Loading::loadingSlider).Required();
    type.Field("loaderInterface", &Loading::loaderInterface).Required();
    type.Operation("OpenSupport", &Loading::OpenSupport);
}

void Loading::OpenSupport() {
    ZorvanKit::OpenSupportPage();
}

void Loading::OnFirstFrame() {
    Start(LoadStage());
}

Routine Loading::LoadStage() {
    co_await GameSeconds(secondsBeforeLoading);
    // Started before the bar, so that the stage loads while it fills.
    const Ref<SceneLoad> load = levelLoader()->LoadNextLevelAsync();

    co_await FillBar(0, barWhileWaiting);
    co_await Until(ZorvanKit::isInitialized);
    co_await FillBar(barWhileWaiting, 1);

    co_await Until([load] { return load->IsReady(); });
    load->AllowActivation(true);
}

Routine Loading::FillBar(float from, float to) {
    for (float seconds = 0; seconds < secondsPerFill;) {
        // Adding first makes the last share at least 1: frames of 0.4 seconds give 0.4, 0.8 and
        // 1.2, and then the loop ends.
        seconds += Time::Delta();
        loadingSlider->SetValue(Lerp(from, to, seconds / secondsPerFill));
        co_await NextFrame();
    }
}

} // namespace Nerith::Core
