/*
 * Keeps a promotion box filled with either a video creative or an in-play advert, according to the
 * mode in the remote configuration. Show asks ShowMediated for one showing and gets back a number
 * of seconds, after which RefreshAfter calls Show again, so the box renews itself until a choice
 * fails or Hide stops the timer. In the mixed mode InPlayBeats weighs the two offers against each
 * other. The boxes share CrossPromoService and InPlayService, and _showing records which box has
 * something on screen.
 */
#include "sdk/promo/CrossPromo.h"

#include "engine/base/MainThread.h"
#include "engine/types/Record.h"
#include "sdk/core/ZKBridgeManager.h"
#include "sdk/core/ZKManager.h"
#include "sdk/core/ZorvanKitDebug.h"
#include "sdk/promo/InPlayMediationCalculator.h"
#include "sdk/promo/InPlayService.h"

namespace sdk {
namespace {

using MediationType = CrossPromo::MediationType;

// The number is cast unchecked, so a value outside the enum gets as far as ShowMediated, which
// warns and shows nothing.
MediationType CurrentMediation() {
    return static_cast<MediationType>(ZKManager::RemoteConfig().runtime.inplay_type);
}

} // namespace

SKERRY_REGISTER(CrossPromo);

void CrossPromo::Describe(Type<CrossPromo>& type) {
    type.Field("promoRect", &CrossPromo::promoRect).Required();
    type.Field("inPlayImage", &CrossPromo::inPlayImage);
    type.Field("inPlayText", &CrossPromo::inPlayText);
    type.Field("videoPlayer", &CrossPromo::videoPlayer);
    type.Field("promoButton", &CrossPromo::promoButton);
    type.Operation("Show", &CrossPromo::Show);
    type.Operation("Hide", &CrossPromo::Hide);
}

void CrossPromo::Init() {
    if (IsCrossPromoEnabled()) {
        CrossPromoService::Instance().Init();
    }
}

bool CrossPromo::IsCrossPromoEnabled() {
    return CurrentMediation() == MediationType::CrossPromo ||
           CurrentMediation() == MediationType::Mediation;
}

int CrossPromo::GetCrossRefreshTimeout() {
    // ShowMediated gives 0 for nothing shown, so a configured 0 or negative number has to become
    // 1, or Show would start no timer for a creative that is on screen.
    return std::max(ZKManager::RemoteConfig().ads_settings.cross_refresh_timeout, 1);
}

int CrossPromo::GetInPlayRefreshTimeout() {
    return std::max(ZKManager::RemoteConfig().ads_settings.inplay_refresh_timeout, 1);
}

void CrossPromo::OnCreate() {
    promoRect->GetNode()->SetActive(false);
}

void CrossPromo::OnEnable() {
    if (IsCrossPromoEnabled() && videoPlayer) {
        videoPlayer->onError.Add(this, [](const std::string& message) {
            CrossPromoService::Instance().OnVideoPlayerError(message);
        });
        videoPlayer->onEndReached.Add(this, &CrossPromo::OnVideoFinished);
    }
}

void CrossPromo::OnDisable() {
    // The mode is not asked for again here, so listeners added under one mode go away even if the
    // configuration has changed since.
    if (videoPlayer) {
        videoPlayer->onError.RemoveAll(this);
        videoPlayer->onEndReached.RemoveAll(this);
    }
}

// Showing and hiding

void CrossPromo::Show() {
    StopRefreshTimer();
    if (CurrentMediation() == MediationType::Disabled) {
        HideAds();
    } else if (const int period = ShowMediated(); period > 0) {
        _refreshWait = Start(RefreshAfter(period));
    } else {
        // With the flag cleared, the end of a video starts no new choice either.
        _isCrossPromoShown = false;
    }
}

Routine CrossPromo::RefreshAfter(int seconds) {
    co_await GameSeconds(static_cast<float>(seconds));
    Show();
}

void CrossPromo::OnVideoFinished() {
    // With a period of 30 seconds and a video of 12, the next choice comes after 12, and Show
    // drops the rest of the wait. The flag makes the event count only while this box is showing a
    // creative.
    if (_isCrossPromoShown) {
        Show();
    }
}

void CrossPromo::Hide() {
    StopRefreshTimer();
    HideAds();
}

void CrossPromo::HideAds() {
    _isCrossPromoShown = false;
    // Only the box that holds the mark may clear it, or hiding one box would make IsAnyShowing
    // forget another.
    if (Showing().Get() == this) {
        Showing() = {};
    }
    InPlayService::Instance().Hide();
    CrossPromoService::Instance().Hide();

    // Or the next showing would begin with an empty frame, and keep it if there is nothing to show.
    SetInPlayFrameActive(false);
}

bool CrossPromo::TryShowCrossPromo(const CrossPromoResponseLine* line) {
    CrossPromoService& service = CrossPromoService::Instance();
    const CrossPromoResponseLine* shown = line != nullptr ? line : service.GetNextReadyLine();
    if (shown == nullptr) {
        return false;
    }

    // This has to come before the service's Show: it makes the service drop its box, button and
    // player, and it resets the flag and the mark that are set below.
    HideAds();
    service.Show(promoRect->GetNode(), promoButton, videoPlayer, shown);
    _isCrossPromoShown = true;
    Showing() = this;
    return true;
}

bool CrossPromo::CanShowInPlay() {
    return InPlayService::Instance().IsAvailable();
}

bool CrossPromo::TryShowInPlay() {
    if (!CanShowInPlay()) {
        return false;
    }

    HideAds();
    SetInPlayFrameActive(true);
    if (!InPlayService::Instance().TryShow(promoRect)) {
        return false;
    }
    // _isCrossPromoShown stays false after HideAds, which tells IsAnyShowing to look at this
    // component's own node instead of promoRect's.
    Showing() = this;
    return true;
}

bool CrossPromo::IsAnyShowing() {
    const Ref<CrossPromo>& showing = Showing();
    if (!showing) {
        return false;
    }
    // A video that cannot be played closes its frame by itself.
    const Ref<Node> shown =
        showing->_isCrossPromoShown ? showing->promoRect->GetNode() : showing->GetNode();
    return shown->IsActive();
}

Ref<CrossPromo>& CrossPromo::Showing() {
    MainThread::Assert("The promotion box that shows");
    return _showing;
}

void CrossPromo::SetInPlayFrameActive(bool active) const {
    for (const Ref<Node>& part : {inPlayImage, inPlayText}) {
        if (part) {
            part->SetActive(active);
        }
    }
}

// Choosing

int CrossPromo::ShowMediated() {
    const MediationType mode = CurrentMediation();
    if (!IsCrossPromoEnabled() && mode != MediationType::InPlay) {
        ZorvanKitDebug::LogWarning(
            fmt::format("{0} Unsupported inplay_type: {1}", "[ZKPromo]", static_cast<int>(mode)));
        return 0;
    }

    // The line is fetched once, so the creative that was compared is also the one that is shown.
    // If the in-play advert wins but cannot be shown, the result is 0 and the video is not tried
    // in its place.
    const CrossPromoResponseLine* line = CrossPromoService::Instance().GetNextReadyLine();
    if (mode == MediationType::InPlay || (mode == MediationType::Mediation && InPlayBeats(line))) {
        return TryShowInPlay() ? GetInPlayRefreshTimeout() : 0;
    }
    return TryShowCrossPromo(line) ? GetCrossRefreshTimeout() : 0;
}

bool CrossPromo::InPlayBeats(const CrossPromoResponseLine* line) {
    if (!CanShowInPlay()) {
        return false;
    }

    const InPlayRevenueData data = ZKBridgeManager::GetBestLoadedInPlayAd();
    // These cases are settled without a comparison, so they send no zk_inplay_compare event. A
    // forced advert wins whatever its revenue, while one that is not forced and has no revenue
    // loses to any line.
    if (line == nullptr || data.Force) {
        return true;
    }
    if (!data.Revenue) {
        return false;
    }

    const int winner = ChooseWinner(*line, data);
    const double inPlayCpm = *data.Revenue * InPlayMediationCalculator::RevenueToCpmMultiplier;
    ZKBridgeManager::TrackEvent({.name = "zk_inplay_compare",
                                 .param1 = winner,
                                 .extra1 = ToJson(*line),
                                 .extra2 = WriteJson(GetInPlayAdInfo(data, inPlayCpm))});
    return winner == static_cast<int>(InPlayMediationWinner::InPlay);
}

int CrossPromo::ChooseWinner(const CrossPromoResponseLine& line,
                             const InPlayRevenueData& inPlayData) {
    return static_cast<int>(InPlayMediationCalculator::ChooseWinner(
        line.Cpm.amount, GetCrossRefreshTimeout(), inPlayData.Revenue.value_or(0),
        GetInPlayRefreshTimeout(), ZKManager::RemoteConfig().ads_settings.inplay_coef,
        inPlayData.Force));
}

Value CrossPromo::GetInPlayAdInfo(const InPlayRevenueData& inPlayData, double inPlayCpm) {
    Value info = inPlayData.AdInfo.IsMap() ? inPlayData.AdInfo : Value::Map();
    // The native side's own figures win. If its map already has a cpm of 2 and inPlayCpm is 3, the
    // 2 stays, and only revenue and force are added if absent.
    const auto addIfMissing = [&](std::string_view key, Value value) {
        if (info.Find(key) == nullptr) {
            info.Set(key, std::move(value));
        }
    };

    addIfMissing("revenue", inPlayData.Revenue ? Value(*inPlayData.Revenue) : Value());
    addIfMissing("cpm", inPlayCpm);
    addIfMissing("force", inPlayData.Force);
    return info;
}

} // namespace sdk
