/*
 * Runs a timed reward offer that can be seen as a full popup or as a small icon. Show stores the
 * offer, fills in both views, opens one and starts the countdown; after that the player's taps or
 * the end of the time decide the outcome. Two channels lead out: the state callback hears which
 * view is up, and the native side receives actions that move its flow on. The running countdown
 * marks an offer as open, so its order relative to the reports and actions matters.
 */
#include "sdk/rewards/ZorvanKitRiiPopup.h"

#include "sdk/core/ZKBridgeManager.h"
#include "sdk/core/ZKManager.h"
#include "sdk/core/ZKUtils.h"
#include "sdk/core/ZorvanKitAssets.h"
#include "sdk/core/ZorvanKitDebug.h"
#include "sdk/rewards/widgets/CustomizableTimer.h"

namespace sdk {
namespace {

void SendAction(ZKRiiAction action) {
    ZKBridgeManager::HandleRewardInsteadInterstitialAction(action);
}

void SetViewActive(Ref<Node> view, bool active) {
    if (view) {
        view->SetActive(active);
    }
}

} // namespace

SKERRY_REGISTER(ZorvanKitRiiPopup);

void ZorvanKitRiiPopup::Describe(Type<ZorvanKitRiiPopup>& type) {
    type.Field("popupRoot", &ZorvanKitRiiPopup::popupRoot);
    type.Field("iconRoot", &ZorvanKitRiiPopup::iconRoot);
    type.Field("popupDynamicLayoutBuilder", &ZorvanKitRiiPopup::popupDynamicLayoutBuilder);
    type.Field("iconDynamicLayoutBuilder", &ZorvanKitRiiPopup::iconDynamicLayoutBuilder);
}

Ref<ZorvanKitRiiPopup> ZorvanKitRiiPopup::GetInstance() {
    if (_instance) {
        return _instance;
    }

    _instance = ZKUtils::AdoptOrMakeView<ZorvanKitRiiPopup>(ZorvanKitAssets::Instance()->riiPopup,
                                                            "[ZorvanKitRiiPopup]");
    ZorvanKitRiiPopup* popup = _instance.Get();
    if (popup->popupDynamicLayoutBuilder) {
        // Hooked up once, when the view is made or adopted, because these handlers do not depend
        // on the offer.
        popup->popupDynamicLayoutBuilder->SetClickAreaCallback(
            {popup, &ZorvanKitRiiPopup::OnBackgroundClick});
    }
    if (popup->iconDynamicLayoutBuilder) {
        popup->iconDynamicLayoutBuilder->SetClickAreaCallback(
            {popup, [popup] { popup->OpenFullView(true); }});
    }

    // They are made active, so that their widgets have been created before the first build.
    SetViewActive(popup->popupRoot, false);
    SetViewActive(popup->iconRoot, false);
    return _instance;
}

bool ZorvanKitRiiPopup::IsFullViewShown() {
    return IsShowing() && _instance->popupRoot && _instance->popupRoot->IsActiveSelf();
}

void ZorvanKitRiiPopup::HideIfExists() {
    if (_instance) {
        _instance->Hide();
    }
}

// Showing

void ZorvanKitRiiPopup::Show(const RCRiiRewardItemDTO& reward, float remainingTime, bool popupFirst,
                             std::optional<RCRiiUiConfigDTO> uiConfig,
                             Callback<ZKRiiPopupState> onStateChanged, bool fromInter) {
    // A second offer is dropped whole: its callback is not kept and no action is sent for it.
    if (_countdown.IsRunning()) {
        ZorvanKitDebug::LogWarning("RII popup show skipped: popup is already showing.");
        return;
    }

    // Everything is stored before the views are set up, since SetUpViews reads the reward, the
    // configuration and the countdown from these fields.
    _reward = reward;
    _uiConfig = std::move(uiConfig);
    _stateChangedCallback = std::move(onStateChanged);
    _fromInter = fromInter;
    _countdown.Reset(remainingTime);

    try {
        SetUpViews();
    } catch (const std::exception& error) {
        ZorvanKitDebug::LogError(fmt::format("RII popup UI setup failed: {0}", error.what()));
        ZKBridgeManager::TrackEvent(
            {.name = "zk_rii_error", .extra1 = "popup", .extra2 = error.what()});

        // The native side ends a flow only on an action, and the game is waiting for that end.
        SendAction(ZKRiiAction::Timeout);
        // The countdown has not been started yet, so the next offer is not taken for a second one.
        return;
    }

    // An offer that comes from an interstitial opens in full even when popupFirst is false.
    if (popupFirst || fromInter) {
        OpenFullView(false);
    } else {
        OpenIconView();
    }
    // Started last: a setup that fails must not leave a clock running. With a time of 0 the first
    // counted frame ends the offer.
    _countdown.Run();
}

void ZorvanKitRiiPopup::SetUpViews() {
    const RCRiiUiConfigDTO config = _uiConfig.value_or(RCRiiUiConfigDTO{});
    const AdButtonCallback onButton{this, &ZorvanKitRiiPopup::OnButton};

    // Both views are filled in now, so switching between them later needs no further build.
    if (popupDynamicLayoutBuilder) {
        popupDynamicLayoutBuilder->BuildOrBind(config.popup, _reward, onButton);
    }
    if (iconDynamicLayoutBuilder) {
        iconDynamicLayoutBuilder->BuildOrBind(config.icon, _reward, onButton);
    }
    UpdateTimers();
}

void ZorvanKitRiiPopup::UpdateTimers() const {
    // The timers of both views are fed from the one countdown, so the time does not jump when the
    // view changes.
    for (const auto& builder : {popupDynamicLayoutBuilder, iconDynamicLayoutBuilder}) {
        if (!builder) {
            continue;
        }
        if (!builder->ContentRoot()) {
            ZorvanKitDebug::LogError("RII timer UI setup failed: content_root_not_assigned");
            continue;
        }
        for (const auto& timer : builder->ContentRoot()->FindAllInChildren<CustomizableTimer>()) {
            timer->SetRemainingTime(_countdown.Remaining(), _countdown.Duration());
        }
    }
}

void ZorvanKitRiiPopup::OpenFullView(bool fromIcon) {
    // Without a popup root neither an action nor a state goes out. The countdown is untouched, so
    // an offer in progress still ends by timeout.
    if (!popupRoot) {
        ZorvanKitDebug::LogError("RII popup UI setup failed: popup_root_not_assigned");
        return;
    }

    // Expand is sent only for a change from the icon, not for a popup that opens in full by
    // itself.
    if (fromIcon) {
        SendAction(ZKRiiAction::Expand);
    }
    Report(ZKRiiPopupState::Full);
    popupRoot->SetActive(true);
    SetViewActive(iconRoot, false);
}

void ZorvanKitRiiPopup::OpenIconView() {
    Report(ZKRiiPopupState::Minified);
    SetViewActive(popupRoot, false);
    SetViewActive(iconRoot, true);
    // A missing icon is only logged: the state has been reported and the countdown goes on.
    if (!iconRoot) {
        ZorvanKitDebug::LogError("RII icon UI setup failed: icon_root_not_assigned");
    }
}

void ZorvanKitRiiPopup::Hide() {
    // Reported on every call, also from HideIfExists when no offer is open. No action is sent
    // here; that is left to the callers, whose outcomes differ.
    Report(ZKRiiPopupState::Closed);
    _countdown.Stop();
    SetViewActive(popupRoot, false);
    SetViewActive(iconRoot, false);
}

void ZorvanKitRiiPopup::Report(ZKRiiPopupState state) const {
    _stateChangedCallback(state);
    // The callback has run by now, so this setting affects only the pause. Any value but 1, or no
    // configuration, leaves the game's time alone.
    if (!_uiConfig || _uiConfig->pause_game_when_popup_full != 1) {
        return;
    }

    // A pause of the game's own goes on. Its end restores the time scale, but not the physics step.
    const bool isFull = state == ZKRiiPopupState::Full;
    // Full sets both scale and step to 0. Minified and Closed bring the default step back, and the
    // scale returns to 1 unless the game is paused by itself.
    Time::SetScale(isFull || ZKManager::Instance().IsGamePaused() ? 0 : 1);
    Time::SetPhysicsStep(isFull ? 0 : Time::defaultPhysicsStep);
}

void ZorvanKitRiiPopup::OnFrame() {
    if (!_countdown.Advance()) {
        return;
    }

    UpdateTimers();
    if (_countdown.Remaining() <= 0) {
        // Hiding stops the countdown before the action goes out, so an offer that starts in answer
        // to it is not refused by Show.
        Hide();
        SendAction(ZKRiiAction::Timeout);
    }
}

// The player's choices

void ZorvanKitRiiPopup::OnButton(AdButtonAction action, AdType adType) {
    // Only these combinations do something; a Watch with another advert type is ignored.
    if (action == AdButtonAction::Watch && adType == AdType::Rewarded) {
        ChoosePremium();
    } else if (action == AdButtonAction::Watch && adType == AdType::Interstitial) {
        ChooseRegular();
    } else if (action == AdButtonAction::Close) {
        OnBackgroundClick();
    } else if (action == AdButtonAction::PopUp) {
        // Asks whether the icon is up, so that a tap inside the full popup does not send Expand.
        OpenFullView(iconRoot && iconRoot->IsActiveSelf());
    }
}

void ZorvanKitRiiPopup::OnBackgroundClick() {
    // For an interstitial's offer, a tap outside settles it. Otherwise the popup shrinks to the
    // icon and the countdown runs on, so the reward can still be chosen after the Interstitial
    // action.
    if (_fromInter) {
        ChooseRegular();
    } else {
        OpenIconView();
        SendAction(ZKRiiAction::Interstitial);
    }
}

void ZorvanKitRiiPopup::ChoosePremium() {
    Hide();
    SendAction(ZKRiiAction::Rewarded);
}

void ZorvanKitRiiPopup::ChooseRegular() {
    // A tap that arrives after the offer has ended must not send a second outcome.
    if (!_countdown.IsRunning()) {
        return;
    }

    // Here the native side gets two actions, Interstitial while the popup is still up and Timeout
    // once it is hidden. The other branch hides first and sends just one.
    if (_fromInter) {
        SendAction(ZKRiiAction::Interstitial);
        Hide();
        SendAction(ZKRiiAction::Timeout);
    } else {
        Hide();
        SendAction(ZKRiiAction::Interstitial);
    }
}

} // namespace sdk
