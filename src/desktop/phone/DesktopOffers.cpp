// The part of DesktopSdk that offers a reward instead of an interstitial, and draws in-play
// adverts.

#include "desktop/phone/DesktopSdk.h"
#include "desktop/phone/PlaceholderAdvert.h"
#include "engine/graphics/Screen.h"
#include "engine/types/Record.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "sdk/core/ZorvanKit.h"

namespace desktop {

using sdk::ZKRiiAction;

// Only rewardFlow.available decides here, and place and countdown merely go into the journal. The
// flow has no refusal setting, so it is wrapped in a temporary AdvertSettings, whose refuses stays
// false, to pass through CanShow.
bool DesktopSdk::StartRewardInsteadInterstitial(const std::string& place, int countdown,
                                                bool fromInterstitial) {
    const bool accepted = CanShow({.available = _settings.rewardFlow.available});
    if (accepted) {
        BeginAskedOffer(fromInterstitial);
    }
    return _journal.Answer(
        "StartRewardInsteadInterstitial", accepted,
        {{"place", place}, {"countdown", countdown}, {"fromInterstitial", fromInterstitial}});
}

// The debt is noted first, so that a later Timeout action knows that the game still waits for an
// end. An offer scheduled by ScheduleStartUp skips this method and owes nothing.
void DesktopSdk::BeginAskedOffer(bool fromInterstitial) {
    _owesClosingReport = true;
    AnnounceOffer(0, fromInterstitial);

    // SkipNotification does not wait for an action from the game: the offer is queued, then the
    // interstitial counts as ended.
    if (_settings.rewardFlow.state == sdk::ZKRiiUiState::SkipNotification) {
        OnInterstitialEnded();
    }
}

void DesktopSdk::AnnounceOffer(float delay, bool fromInterstitial) {
    const RewardFlowSettings& flow = _settings.rewardFlow;
    // The reward becomes text here, on the calling thread. The callback carries copies of the
    // text, the state, the seconds and the listener pointer, and so touches no settings when it
    // runs on the phone's thread.
    const std::string reward = WriteJson(flow.reward);

    _device.CallBack(delay, "OnRewardFlowStarted",
                     {{"state", EnumName(flow.state)},
                      {"duration", flow.seconds},
                      {"reward", reward},
                      {"fromInterstitial", fromInterstitial}},
                     [=, state = flow.state, seconds = flow.seconds, listener = _listener] {
                         listener->OnRewardFlowStarted(state, seconds, reward, fromInterstitial);
                     });
}

void DesktopSdk::HandleRewardInsteadInterstitialAction(ZKRiiAction action) {
    _journal.Record("HandleRewardInsteadInterstitialAction", {{"action", EnumName(action)}});

    // An advert that is up ends the flow by its own closing report.
    if (_advertIsUp) {
        return;
    }

    if (action == ZKRiiAction::Rewarded) {
        PutUpAdvert(_settings.rewarded, {this, &DesktopSdk::OnOfferedAdvertEnded});
    } else if (action == ZKRiiAction::Interstitial) {
        PutUpAdvert(_settings.interstitial, {this, &DesktopSdk::OnInterstitialEnded});
    } else if (action == ZKRiiAction::Timeout && _owesClosingReport) {
        // A timeout with no debt, as after an unasked offer, does nothing.
        OnInterstitialEnded();
    }
}

void DesktopSdk::OnOfferedAdvertEnded(bool watchedToEnd) {
    // The reward needs both a full view and grantsReward. It is queued before the closing call
    // below, and an advert left early still gets that closing call.
    if (watchedToEnd && _settings.grantsReward) {
        const std::string reward = WriteJson(_settings.rewardFlow.reward);
        _device.CallBack(0, "OnRewardReceived", {{"reward", reward}},
                         [reward, listener = _listener] { listener->OnRewardReceived(reward); });
    }

    // The game waits for the end of the kind of advert that it asked for.
    if (_offerIsAnInterstitial) {
        OnInterstitialEnded();
    } else {
        OnRewardedEnded(watchedToEnd);
    }
}

bool DesktopSdk::IsInPlayAvailable() {
    return _journal.Answer("IsInPlayAvailable", _settings.inPlay.available);
}

std::string DesktopSdk::GetBestLoadedInPlayAd() {
    const InPlaySettings& inPlay = _settings.inPlay;
    return _journal.Answer("GetBestLoadedInPlayAd", inPlay.available ? ToJson(inPlay.best) : "");
}

bool DesktopSdk::ShowInPlay(Vector2Int center, Vector2Int size) {
    // A refusal leaves an advert that is already drawn where it is.
    const bool accepted = _settings.inPlay.available && !_settings.inPlay.refuses;
    if (accepted) {
        DrawInPlay(center, size);
    }
    return _journal.Answer(
        "ShowInPlay", accepted,
        {{"x", center.x}, {"y", center.y}, {"width", size.x}, {"height", size.y}});
}

void DesktopSdk::DrawInPlay(Vector2Int center, Vector2Int size) {
    // The former advert goes first, so repeated calls move or resize one advert instead of
    // stacking several.
    DestroyNow(_inPlayAdvert);
    _inPlayAdvert = Instantiate(LoadTemplate("device/in_play"));
    // A change of scene does not take the advert away; HideInPlay or the next DrawInPlay does.
    _inPlayAdvert->KeepAcrossScenes();
    _inPlayAdvert->FindInChildren<TextLabel>()->SetText(
        sdk::ZorvanKit::getLocalizedString("advert_placeholder"));

    // The game measures in points and the box in canvas units. With a density of 3 and a scale
    // factor of 1.5 a point is 2 units, so a size of 320 by 50 becomes 640 by 100.
    const float unitsPerPoint = Screen::Density() / _inPlayAdvert->Find<Canvas>()->ScaleFactor();
    RectTransform& box = *_inPlayAdvert->FindChild("Box")->Find<RectTransform>();
    box.SetSize(Vector2(size) * unitsPerPoint);
    box.SetAnchoredPosition(Vector2(center) * unitsPerPoint);
}

void DesktopSdk::HideInPlay() {
    // The game asks at every touch, which would drown the journal.
    if (_inPlayAdvert) {
        _journal.Record("HideInPlay");
        DestroyNow(_inPlayAdvert);
    }
}

} // namespace desktop
