/*
 * Runs adverts on the native side and returns their outcome to the game through stored callbacks.
 * A show method first asks for availability, through a short-lived cache, then stores the callback
 * and calls the native side through `ZKBridgeManager::Ask`. The closing report later comes back
 * through `OnInterstitialClosed` or `OnRewardedClosed`, which resume audio, run the stored
 * callback and end a reward flow if one is waiting. There is one slot for each kind of callback,
 * so a slot must be emptied before its callback runs.
 */
#include "sdk/core/AdsManager.h"

#include "engine/audio/Audio.h"
#include "engine/base/Text.h"
#include "sdk/core/RemoteConfigManager.h"
#include "sdk/core/ZKBridgeManager.h"
#include "sdk/core/ZorvanKitDebug.h"
#include "sdk/rewards/ZorvanKitInterstitialCirclePopup.h"
#include "sdk/rewards/ZorvanKitRiiPopup.h"

#include <algorithm>

namespace sdk {
namespace {

constexpr int availabilityCacheMs = 500;

/// Only iOS needs the game silenced under an advert; Android does that by itself.
#ifdef __APPLE__
constexpr bool advertsPauseAudio = true;
#else
constexpr bool advertsPauseAudio = false;
#endif

void SetAudioPausedForAdvert(bool paused) {
    if (advertsPauseAudio) {
        Audio::SetPaused(paused);
    }
}

} // namespace

// An answer found at 1000 ms is repeated up to 1499 ms, and the call at 1500 ms asks again. A
// repeated answer does not move `checkedAtMs`, so a caller that polls every frame still gets a
// fresh answer about twice a second. The first call has no time stored and must ask.
bool AdsManager::AvailabilityCache::Get(std::string_view method, const std::function<bool()>& ask) {
    const std::int64_t nowMs = std::llround(Time::PreciseRealNow() * 1000);
    if (checkedAtMs && nowMs - *checkedAtMs < availabilityCacheMs) {
        ZorvanKitDebug::LogWarning("Method {} is called more than once within 500 ms.", method);
        return answer;
    }

    checkedAtMs = nowMs;
    answer = ask();
    return answer;
}

bool AdsManager::IsInterstitialAvailable(const std::string& place, int countdown) {
    return _interstitialCache.Get("IsInterstitialAvailable", [&] {
        return ZKBridgeManager::Ask(
            [&](INativeSdk& native) { return native.IsInterstitialAvailable(place, countdown); });
    });
}

bool AdsManager::IsRewardedAvailable(const std::string& place) {
    return _rewardedCache.Get("IsRewardedAvailable", [&] {
        return ZKBridgeManager::Ask(
            [&](INativeSdk& native) { return native.IsRewardedAvailable(place); });
    });
}

// `onShow` runs before the native side is asked, so it has already run when a refusal gives false.
// The refusal resumes audio and clears the stored callback, which keeps a later closing report
// from running it.
bool AdsManager::ShowInterstitial(const std::string& place, Callback<> onClose,
                                  const Callback<>& onShow) {
    if (!IsInterstitialAvailable(place, 0)) {
        return false;
    }

    _onInterstitialClosed = std::move(onClose);
    onShow();
    SetAudioPausedForAdvert(true);
    // The time of the check stays, so for the rest of the 500 ms window a second call is told that
    // no advert is there, instead of repeating the true answer that started this one.
    _interstitialCache.answer = false;

    if (ZKBridgeManager::Ask([&](INativeSdk& native) { return native.ShowInterstitial(place); })) {
        return true;
    }
    SetAudioPausedForAdvert(false);
    _onInterstitialClosed = {};
    return false;
}

bool AdsManager::ShowInterstitialWithCountdown(const std::string& place, int countdown,
                                               Callback<> onClose, const Callback<>& onShow) {
    if (!IsInterstitialAvailable(place, countdown)) {
        return false;
    }

    // The popup takes `onClose` over; it is not put in `_onInterstitialClosed` here.
    onShow();
    ZorvanKitInterstitialCirclePopup::GetInstance()->ShowPopup(place, std::move(onClose),
                                                               countdown);
    return true;
}

void AdsManager::ShowRewarded(const std::string& place, Callback<bool> onClose) {
    if (!IsRewardedAvailable(place)) {
        onClose(false);
        return;
    }

    _onRewardedClosed = std::move(onClose);
    SetAudioPausedForAdvert(true);

    if (ZKBridgeManager::Ask([&](INativeSdk& native) { return native.ShowRewarded(place); })) {
        _rewardedCache.answer = false;
        return;
    }
    SetAudioPausedForAdvert(false);
    // The slot is emptied before the callback runs, so a callback that shows another advert can
    // store its own without having it wiped on return.
    std::exchange(_onRewardedClosed, {})(false);
}

// A missing section, `disable` set to 1 or a missing list all mean that no place is forced. An
// empty entry in the list matches every place: with the entries "shop" and "", the place
// "level_end" is forced too.
bool AdsManager::IsForcedToRewardFlow(const std::string& place) {
    const auto& forcing = RemoteConfigManager::Config().ads_settings.zoph_config;
    if (!forcing || forcing->disable == 1 || !forcing->force_placements) {
        return false;
    }
    return std::ranges::any_of(*forcing->force_placements, [&](const std::string& forced) {
        return forced.empty() || forced == place;
    });
}

bool AdsManager::StartRewardFlow(const std::string& place, Callback<> onClose,
                                 Callback<ZKRiiPopupState> onState) {
    // Checked before the slots are filled, since a second start would overwrite the callbacks of
    // the flow on screen.
    if (ZorvanKitRiiPopup::IsShowing()) {
        ZorvanKitDebug::LogWarning("RII flow skipped: popup is already showing.");
        return false;
    }

    _onRewardPopupState = std::move(onState);
    _onRewardFlowClosed = std::move(onClose);

    // Both callbacks are stored before the native call and dropped if it refuses, so a false
    // result leaves nothing that could run later.
    const bool started = ZKBridgeManager::Ask(
        [&](INativeSdk& native) { return native.StartRewardInsteadInterstitial(place, 0, true); });
    if (!started) {
        _onRewardPopupState = {};
        _onRewardFlowClosed = {};
    }
    return started;
}

void AdsManager::OnInterstitialClosed() {
    ZorvanKitDebug::Log("AdsManager.OnInterstitialClosed");
    SetAudioPausedForAdvert(false);
    std::exchange(_onInterstitialClosed, {})();
    FinishRewardFlow();
}

void AdsManager::OnRewardedClosed(bool rewarded) {
    ZorvanKitDebug::Log(
        fmt::format("AdsManager.OnRewardedClosed: rewarded={}", text::TrueOrFalse(rewarded)));
    SetAudioPausedForAdvert(false);
    std::exchange(_onRewardedClosed, {})(rewarded);
    FinishRewardFlow();
}

void AdsManager::OnRewardPopupState(ZKRiiPopupState state) {
    // Works on a copy, so the slot can be cleared on `Closed` before the call, and the running
    // callback survives if it starts a new flow that refills the slot. `_onRewardFlowClosed` is
    // left alone: the advert's closing or a skip ends the flow.
    const Callback<ZKRiiPopupState> onState = _onRewardPopupState;
    if (state == ZKRiiPopupState::Closed) {
        _onRewardPopupState = {};
    }
    onState(state);
}

void AdsManager::OnRewardFlowSkipped() {
    _onRewardPopupState = {};
    FinishRewardFlow();
}

// Called after every closed advert, also when no flow was started, and so relies on an empty
// `Callback` doing nothing when called.
void AdsManager::FinishRewardFlow() {
    std::exchange(_onRewardFlowClosed, {})();
}

} // namespace sdk
