#pragma once

#include "sdk/Prelude.h"

// "RII" is the offer of a reward instead of an interstitial. These are its words with the native
// side.
namespace sdk {

enum class ZKRiiRewardType { Soft, Hard, Skip, RemoveBanner, RemoveAd, Custom, Lootbox, Empty };

/// How the native side wants an offer to begin.
enum class ZKRiiUiState { Icon, Full, SkipNotification };

enum class ZKRiiPopupState { Closed, Minified, Full };

/// What the player did with an offer.
enum class ZKRiiAction { Rewarded, Interstitial, Timeout, Expand };

/// A reward that is offered or has been received.
struct RCRiiRewardItemDTO {
    static void Describe(Type<RCRiiRewardItemDTO>& type);

    static RCRiiRewardItemDTO OfType(ZKRiiRewardType kind) {
        return {.type = static_cast<int>(kind)};
    }

    ZKRiiRewardType RewardType() const { return static_cast<ZKRiiRewardType>(type); }

    int type = static_cast<int>(ZKRiiRewardType::Empty);
    int amount = 0;
    int duration = 0; ///< Seconds.
    std::string localization_code;
    int probability = 0;
};

/// A received reward, as the game is told of it.
struct ZKRewardData {
    ZKRiiRewardType rewardType = ZKRiiRewardType::Empty;
    int amount = 0;
    int duration = 0;
    std::string localizationCode;
};

} // namespace sdk
