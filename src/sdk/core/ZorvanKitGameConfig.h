#pragma once

#include "sdk/Prelude.h"

#include <string>

namespace sdk {

struct RCRiiUiConfigDTO;

/// The remote settings that tune the game. The fields are named as the document's keys.
struct ZorvanKitGameConfig {
    static void Describe(Type<ZorvanKitGameConfig>& type);

    virtual ~ZorvanKitGameConfig() = default;

    // Sheets, each a JSON document.
    std::string levelsPricesJson;
    std::string upgradesJson;
    std::string upgradesSequenceJson;
    std::string moneyTypesJson;
    std::string villagerMoodData;
    std::string gameEventsJson;
    std::string buffsJson;

    int target_fps = 60;
    float bike_cooldown = 150;
    float bike_duration = 150;
    float bike_speed_multiplier = 1.5f;
    float bike_capacity_multiplier = 1.5f;
    float time_to_set_afk = 120; ///< Seconds.
    int taxes_multiplicator = 60;
    float upgrades_add_xp_multiplicator = 0.5f;
    int upgrades_add_xp_cooldown = 60; ///< Seconds.

    // Switches. Each reader knows which value turns its feature on.
    int enable_truck_by_default = 1;
    int enable_taxes = 1;
    int enable_buffs = 1;
    int enable_fishing = 0;
    int enable_building_reward = 1;
    int enable_cards_reward = 0;

    float showRateUsDelay = 500; ///< Seconds.
    int zorvanPromoEnabled = 0;
    int zorvanPromoIdleTimeSecond = 2;
    std::string zorvanAuthConfig = R"({"enabled":1,"interactive_enabled":1,"timeout":10})";
};

/// The game settings as the remote document delivers them.
struct RCZorvanKitGameSettingsDTO : ZorvanKitGameConfig {
    static void Describe(Type<RCZorvanKitGameSettingsDTO>& type);

    static RCZorvanKitGameSettingsDTO From(const ZorvanKitGameConfig& config);

    /// Read anew each time. One bad value gives the defaults for all of it, in silence.
    RCRiiUiConfigDTO RiiUiConfig() const;

    std::string rii_config_ui; ///< How the reward popup looks, as a JSON document.
};

} // namespace sdk
