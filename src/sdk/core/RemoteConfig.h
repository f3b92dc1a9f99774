#pragma once

#include "sdk/core/ZorvanKitGameConfig.h"

#include <optional>
#include <vector>

namespace sdk {

/// A place where an advert can be shown. Only the native side acts on it.
struct RCAdsPlaceDTO {
    static void Describe(Type<RCAdsPlaceDTO>& type);

    std::string place;
    std::string group;
    Value status;
    Value type;
};

/// How the adverts of some places are paced. Only the native side acts on it.
struct RCAdsGroupDTO {
    static void Describe(Type<RCAdsGroupDTO>& type);

    std::string group;
    int skip_after_start = 0;
    int skip_after_first_app_start = 0;
    int skip_after_interstitial = 0;
    int skip_after_rewarded = 0;
    int skip_period_duration = 0;
    int skip_period_limit = 0;
    int force_impression_every = 0;
};

/// The places whose interstitials are replaced by the offer of a reward.
struct RCZophConfigDTO {
    static void Describe(Type<RCZophConfigDTO>& type);

    int disable = 0;
    std::optional<std::vector<std::string>> force_placements; ///< "" stands for every place.
};

/// The remote settings of adverts.
struct RCAdsSettingsDTO {
    static void Describe(Type<RCAdsSettingsDTO>& type);

    std::optional<RCZophConfigDTO> zoph_config;
    int zk_interstitial_popup_enabled = 1;
    int zk_interstitial_popup_delay = 5;
    std::string inplay_id;
    int inplay_ads_count = 5;
    int inplay_refresh_timeout = 15;
    int cross_refresh_timeout = 15;
    float inplay_coef = 1;

    // For the native side.
    int maxsdk_enabled = 0;
    int banner_disabled = 0;
    int banner_bg_padding = 0;
    std::string maxsdk_interstitial_id;
    std::string maxsdk_rewarded_id;
};

/// The SDK's own remote switches.
struct RCRuntimeDTO {
    static void Describe(Type<RCRuntimeDTO>& type);

    int debug = 0; ///< From 1 up, the SDK's debug logging is on.
    int inplay_type = 0;
    int zorvan_auth = 0;

    std::int64_t timestamp = 0;
    std::string country;
    std::string segment;
    std::string hash;
    int fps_tag_min_rate = 20;
    int fps_tag_min_spikes = 4;
    int fps_tag_enabled = 1;
    int fps_optimisation_enable = 0;
    int disable_rc_v2 = 0;
    int disable_new_interstitial_ads = 0;
    int disable_live_request = 0;
    int zk_performance_service_enabled = 0;
    int zk_age_verification_enabled = 1;
    int disable_local_notifications = 0;
    int zk_ofw_type = 0;
    int zk_ofw_reward_popup_disable = 0;
};

/// The whole remote configuration. A section that is missing or null has its defaults.
struct RemoteConfig {
    static void Describe(Type<RemoteConfig>& type);

    std::optional<std::vector<RCAdsPlaceDTO>> ads_places;
    std::optional<std::vector<RCAdsGroupDTO>> ads_groups;
    RCAdsSettingsDTO ads_settings;
    RCRuntimeDTO runtime;
    RCZorvanKitGameSettingsDTO game_settings;
};

} // namespace sdk
