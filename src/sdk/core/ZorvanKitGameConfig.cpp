/*
 * Ties the game settings to their keys in the remote document, and converts plain settings to the
 * form that document delivers. Both Describe methods supply the field lists that the JSON
 * conversion in From relies on, so a field must be listed here to survive that conversion.
 */
#include "sdk/core/ZorvanKitGameConfig.h"

#include "engine/types/Record.h"

namespace sdk {

void ZorvanKitGameConfig::Describe(Type<ZorvanKitGameConfig>& type) {
    // The sheets are carried as plain strings. Their inner JSON is not taken apart here, so
    // parsing it is left to the readers.
    type.Field("levelsPricesJson", &ZorvanKitGameConfig::levelsPricesJson);
    type.Field("upgradesJson", &ZorvanKitGameConfig::upgradesJson);
    type.Field("upgradesSequenceJson", &ZorvanKitGameConfig::upgradesSequenceJson);
    type.Field("moneyTypesJson", &ZorvanKitGameConfig::moneyTypesJson);
    type.Field("villagerMoodData", &ZorvanKitGameConfig::villagerMoodData);
    type.Field("gameEventsJson", &ZorvanKitGameConfig::gameEventsJson);
    type.Field("buffsJson", &ZorvanKitGameConfig::buffsJson);
    type.Field("target_fps", &ZorvanKitGameConfig::target_fps);
    type.Field("bike_cooldown", &ZorvanKitGameConfig::bike_cooldown);
    type.Field("bike_duration", &ZorvanKitGameConfig::bike_duration);
    type.Field("bike_speed_multiplier", &ZorvanKitGameConfig::bike_speed_multiplier);
    type.Field("bike_capacity_multiplier", &ZorvanKitGameConfig::bike_capacity_multiplier);
    type.Field("time_to_set_afk", &ZorvanKitGameConfig::time_to_set_afk);
    type.Field("taxes_multiplicator", &ZorvanKitGameConfig::taxes_multiplicator);
    type.Field("upgrades_add_xp_multiplicator",
               &ZorvanKitGameConfig::upgrades_add_xp_multiplicator);
    type.Field("upgrades_add_xp_cooldown", &ZorvanKitGameConfig::upgrades_add_xp_cooldown);
    // The switches are whole numbers and not booleans, so a value such as 2 can reach a reader as
    // it is.
    type.Field("enable_truck_by_default", &ZorvanKitGameConfig::enable_truck_by_default);
    type.Field("enable_taxes", &ZorvanKitGameConfig::enable_taxes);
    type.Field("enable_buffs", &ZorvanKitGameConfig::enable_buffs);
    type.Field("enable_fishing", &ZorvanKitGameConfig::enable_fishing);
    type.Field("enable_building_reward", &ZorvanKitGameConfig::enable_building_reward);
    type.Field("enable_cards_reward", &ZorvanKitGameConfig::enable_cards_reward);
    type.Field("showRateUsDelay", &ZorvanKitGameConfig::showRateUsDelay);
    type.Field("zorvanPromoEnabled", &ZorvanKitGameConfig::zorvanPromoEnabled);
    type.Field("zorvanPromoIdleTimeSecond", &ZorvanKitGameConfig::zorvanPromoIdleTimeSecond);
    type.Field("zorvanAuthConfig", &ZorvanKitGameConfig::zorvanAuthConfig);
}

void RCZorvanKitGameSettingsDTO::Describe(Type<RCZorvanKitGameSettingsDTO>& type) {
    // Brings in the fields of the base, so that the game settings and rii_config_ui are read from
    // the same object.
    type.Base<ZorvanKitGameConfig>();
    type.Field("rii_config_ui", &RCZorvanKitGameSettingsDTO::rii_config_ui);
}

RCZorvanKitGameSettingsDTO RCZorvanKitGameSettingsDTO::From(const ZorvanKitGameConfig& config) {
    // The cast looks at the object's real type, which works because the base has a virtual
    // destructor. Settings that are already the remote kind are copied whole, rii_config_ui
    // included. Others go through JSON by their described fields, and have no rii_config_ui to
    // pass on.
    const auto* remote = dynamic_cast<const RCZorvanKitGameSettingsDTO*>(&config);
    return remote != nullptr ? *remote : FromJson<RCZorvanKitGameSettingsDTO>(ToJson(config));
}

} // namespace sdk
