/*
 * Sets the keys under which the remote configuration fills a tree of structs. `RemoteConfig` is
 * the root, with the adverts' places, groups and settings, the runtime switches and the game's
 * settings below it. Each key is spelled like its member, yet the two are separate: renaming a
 * member leaves the key as it was, while changing the string stops it from matching the
 * configuration that is sent. `AdsManager` reads the `zoph_config` branch, and
 * `ZorvanKitAuthButton` reads `runtime.zorvan_auth`.
 */
#include "sdk/core/RemoteConfig.h"

namespace sdk {

// `group` is a key here and in `RCAdsGroupDTO`. The two are registered separately, so a change to
// one does not reach the other.
void RCAdsPlaceDTO::Describe(Type<RCAdsPlaceDTO>& type) {
    type.Field("place", &RCAdsPlaceDTO::place);
    type.Field("group", &RCAdsPlaceDTO::group);
    type.Field("status", &RCAdsPlaceDTO::status);
    type.Field("type", &RCAdsPlaceDTO::type);
}

void RCAdsGroupDTO::Describe(Type<RCAdsGroupDTO>& type) {
    type.Field("group", &RCAdsGroupDTO::group);
    type.Field("skip_after_start", &RCAdsGroupDTO::skip_after_start);
    type.Field("skip_after_first_app_start", &RCAdsGroupDTO::skip_after_first_app_start);
    type.Field("skip_after_interstitial", &RCAdsGroupDTO::skip_after_interstitial);
    type.Field("skip_after_rewarded", &RCAdsGroupDTO::skip_after_rewarded);
    type.Field("skip_period_duration", &RCAdsGroupDTO::skip_period_duration);
    type.Field("skip_period_limit", &RCAdsGroupDTO::skip_period_limit);
    type.Field("force_impression_every", &RCAdsGroupDTO::force_impression_every);
}

// `AdsManager::IsForcedToRewardFlow` reads both fields. It compares `disable` with exactly 1, so 0
// and 2 alike leave forcing on, and it tests that `force_placements` is present before walking it.
void RCZophConfigDTO::Describe(Type<RCZophConfigDTO>& type) {
    type.Field("disable", &RCZophConfigDTO::disable);
    type.Field("force_placements", &RCZophConfigDTO::force_placements);
}

void RCAdsSettingsDTO::Describe(Type<RCAdsSettingsDTO>& type) {
    // May be absent: its reader checks for it first, and a configuration without it forces no
    // place into the reward flow.
    type.Field("zoph_config", &RCAdsSettingsDTO::zoph_config);
    type.Field("zk_interstitial_popup_enabled", &RCAdsSettingsDTO::zk_interstitial_popup_enabled);
    type.Field("zk_interstitial_popup_delay", &RCAdsSettingsDTO::zk_interstitial_popup_delay);
    type.Field("inplay_id", &RCAdsSettingsDTO::inplay_id);
    type.Field("inplay_ads_count", &RCAdsSettingsDTO::inplay_ads_count);
    type.Field("inplay_refresh_timeout", &RCAdsSettingsDTO::inplay_refresh_timeout);
    type.Field("cross_refresh_timeout", &RCAdsSettingsDTO::cross_refresh_timeout);
    type.Field("inplay_coef", &RCAdsSettingsDTO::inplay_coef);
    type.Field("maxsdk_enabled", &RCAdsSettingsDTO::maxsdk_enabled);
    type.Field("banner_disabled", &RCAdsSettingsDTO::banner_disabled);
    type.Field("banner_bg_padding", &RCAdsSettingsDTO::banner_bg_padding);
    type.Field("maxsdk_interstitial_id", &RCAdsSettingsDTO::maxsdk_interstitial_id);
    type.Field("maxsdk_rewarded_id", &RCAdsSettingsDTO::maxsdk_rewarded_id);
}

// The switches are named in both senses, some `disable_...` and some `..._enabled`, so look at the
// name before deciding which value turns a feature off.
void RCRuntimeDTO::Describe(Type<RCRuntimeDTO>& type) {
    type.Field("debug", &RCRuntimeDTO::debug);
    type.Field("inplay_type", &RCRuntimeDTO::inplay_type);
    // An integer switch, not a boolean: the account button shows for 1 and is hidden for every
    // other number.
    type.Field("zorvan_auth", &RCRuntimeDTO::zorvan_auth);
    type.Field("timestamp", &RCRuntimeDTO::timestamp);
    type.Field("country", &RCRuntimeDTO::country);
    type.Field("segment", &RCRuntimeDTO::segment);
    type.Field("hash", &RCRuntimeDTO::hash);
    type.Field("fps_tag_min_rate", &RCRuntimeDTO::fps_tag_min_rate);
    type.Field("fps_tag_min_spikes", &RCRuntimeDTO::fps_tag_min_spikes);
    type.Field("fps_tag_enabled", &RCRuntimeDTO::fps_tag_enabled);
    type.Field("fps_optimisation_enable", &RCRuntimeDTO::fps_optimisation_enable);
    type.Field("disable_rc_v2", &RCRuntimeDTO::disable_rc_v2);
    type.Field("disable_new_interstitial_ads", &RCRuntimeDTO::disable_new_interstitial_ads);
    type.Field("disable_live_request", &RCRuntimeDTO::disable_live_request);
    type.Field("zk_performance_service_enabled", &RCRuntimeDTO::zk_performance_service_enabled);
    type.Field("zk_age_verification_enabled", &RCRuntimeDTO::zk_age_verification_enabled);
    type.Field("disable_local_notifications", &RCRuntimeDTO::disable_local_notifications);
    type.Field("zk_ofw_type", &RCRuntimeDTO::zk_ofw_type);
    type.Field("zk_ofw_reward_popup_disable", &RCRuntimeDTO::zk_ofw_reward_popup_disable);
}

// Readers follow these names down the tree, as in `ads_settings.zoph_config`, so moving a field to
// another struct changes both its path in the code and its place in the configuration.
void RemoteConfig::Describe(Type<RemoteConfig>& type) {
    type.Field("ads_places", &RemoteConfig::ads_places);
    type.Field("ads_groups", &RemoteConfig::ads_groups);
    type.Field("ads_settings", &RemoteConfig::ads_settings);
    type.Field("runtime", &RemoteConfig::runtime);
    type.Field("game_settings", &RemoteConfig::game_settings);
}

} // namespace sdk
