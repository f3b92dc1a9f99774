/*
 * Turns two native reports into views. The start of an offer leads to the popup or, for a skipped
 * advert, to the skip notice; a granted reward is passed on to the game or clears the promotions,
 * and is then announced by a notice. Rewards arrive as JSON, and a failure to parse is handled
 * differently in the two cases.
 */
#include "sdk/rewards/RewardFlow.h"

#include "engine/types/Record.h"
#include "sdk/core/AdsManager.h"
#include "sdk/core/ZKManager.h"
#include "sdk/core/ZorvanKit.h"
#include "sdk/core/ZorvanKitDebug.h"
#include "sdk/promo/CrossPromoService.h"
#include "sdk/promo/InPlayService.h"
#include "sdk/rewards/ZorvanKitRiiNotification.h"
#include "sdk/rewards/ZorvanKitRiiPopup.h"

namespace sdk {
namespace {

RCRiiUiConfigDTO CurrentUiConfig() {
    return ZorvanKitGameConfigExtensions::GetRiiUiConfig(ZorvanKit::gameConfig())
        .value_or(RCRiiUiConfigDTO{});
}

std::optional<RCRiiRewardItemDTO> ReadReward(const std::string& json,
                                             const std::string& complaint) {
    // Only a DataError becomes an empty result; any other exception goes on to the caller.
    try {
        return FromJson<RCRiiRewardItemDTO>(json);
    } catch (const DataError&) {
        ZorvanKitDebug::ReportError(complaint);
        return std::nullopt;
    }
}

} // namespace

void RewardFlow::OnStart(ZKRiiUiState state, int duration, const std::string& rewardJson,
                         bool fromInterstitial) {
    if (state == ZKRiiUiState::SkipNotification) {
        // An offer still on screen is closed before the notice comes up. The reward text is not
        // read on this path.
        ZorvanKitRiiPopup::HideIfExists();
        ZorvanKitRiiNotification::GetSkipInstance()->Show(
            RCRiiRewardItemDTO::OfType(ZKRiiRewardType::Skip), CurrentUiConfig().skip_notif);
        AdsManager::Instance().OnRewardFlowSkipped();
        return;
    }

    const auto reward = ReadReward(rewardJson, "Failed to parse RII UI reward data.");
    const auto onState = [](ZKRiiPopupState popupState) {
        AdsManager::Instance().OnRewardPopupState(popupState);
    };
    // An unreadable reward still opens the popup, with a default item, because the native flow
    // waits for an action that the popup sends.
    ZorvanKitRiiPopup::GetInstance()->Show(
        reward.value_or(RCRiiRewardItemDTO{}), static_cast<float>(duration),
        state == ZKRiiUiState::Full, CurrentUiConfig(), Callback<ZKRiiPopupState>::Unowned(onState),
        fromInterstitial);
}

void RewardFlow::OnRewardReceived(const std::string& rewardJson) {
    const auto reward = ReadReward(rewardJson, "Failed to parse RII reward data.");
    if (!reward) {
        return;
    }

    using enum ZKRiiRewardType;
    const ZKRiiRewardType type = reward->RewardType();
    // Other types change nothing here and only bring up the notice below.
    if (type == Soft || type == Hard || type == Custom) {
        ZKManager::Instance().Config().adRewardReceived(
            {type, reward->amount, reward->duration, reward->localization_code});
    } else if (type == RemoveAd) {
        CrossPromoService::Instance().Hide();
        InPlayService::Instance().Hide();
    }
    ZorvanKitRiiNotification::GetInstance()->Show(*reward, CurrentUiConfig().notif);
}

} // namespace sdk
