/*
 * Reads the remote customisation document out of the game settings, and falls back to a default
 * configuration when it cannot be used. GetRiiUiConfig first finds out whether the settings are of
 * the remote kind, then RiiUiConfig parses their text. Failure is all or nothing: one bad value
 * drops the customisation of all four views.
 */
#include "sdk/rewards/config/RiiUiConfig.h"

#include "engine/types/Record.h"

namespace sdk {
namespace {

/// Null is a bad value for the document's one plain number, though the reader would pass it over.
bool HasNullPauseSwitch(const Value& document) {
    // A missing key gives a null pointer and is accepted, leaving the default of 1. Only a key
    // that is present with the value null counts as bad.
    const Value* pause = document.Find("pause_game_when_popup_full");
    return pause != nullptr && pause->IsNull();
}

} // namespace

void RCRiiRowConfigDTO::Describe(Type<RCRiiRowConfigDTO>& type) {
    type.Field("id", &RCRiiRowConfigDTO::id);
    type.Field("position", &RCRiiRowConfigDTO::position);
    type.Field("is_enabled", &RCRiiRowConfigDTO::is_enabled);
    type.Field("height", &RCRiiRowConfigDTO::height);
    type.Field("transform", &RCRiiRowConfigDTO::transform);
    type.Field("spacing", &RCRiiRowConfigDTO::spacing);
    type.Field("padding", &RCRiiRowConfigDTO::padding);
    type.Field("align", &RCRiiRowConfigDTO::align);
    type.Field("layout_enabled", &RCRiiRowConfigDTO::layout_enabled);
    type.Field("child_control_width", &RCRiiRowConfigDTO::child_control_width);
    type.Field("child_control_height", &RCRiiRowConfigDTO::child_control_height);
    type.Field("blocks", &RCRiiRowConfigDTO::blocks);
}

void RCRiiUiCustomizationDTO::Describe(Type<RCRiiUiCustomizationDTO>& type) {
    type.Field("rows", &RCRiiUiCustomizationDTO::rows);
    type.Field("spacing", &RCRiiUiCustomizationDTO::spacing);
    type.Field("background", &RCRiiUiCustomizationDTO::background);
    type.Field("transform", &RCRiiUiCustomizationDTO::transform);
    type.Field("align", &RCRiiUiCustomizationDTO::align);
    type.Field("layout_enabled", &RCRiiUiCustomizationDTO::layout_enabled);
    type.Field("common", &RCRiiUiCustomizationDTO::common);
}

void RCRiiUiConfigDTO::Describe(Type<RCRiiUiConfigDTO>& type) {
    type.Field("pause_game_when_popup_full", &RCRiiUiConfigDTO::pause_game_when_popup_full);
    type.Field("popup", &RCRiiUiConfigDTO::popup);
    type.Field("icon", &RCRiiUiConfigDTO::icon);
    type.Field("notif", &RCRiiUiConfigDTO::notif);
    type.Field("skip_notif", &RCRiiUiConfigDTO::skip_notif);
}

// Parses the text twice, first as a raw value to look for the null, then into the record. Given a
// null pause switch beside a valid "popup", the popup's changes are dropped as well.
RCRiiUiConfigDTO RCZorvanKitGameSettingsDTO::RiiUiConfig() const {
    try {
        return HasNullPauseSwitch(ParseJson(rii_config_ui))
                   ? RCRiiUiConfigDTO{}
                   : FromJson<RCRiiUiConfigDTO>(rii_config_ui);
    } catch (const DataError&) {
        // Callers get a usable record with no rows and a pause switch of 1, and no sign that the
        // document was rejected.
        return {};
    }
}

std::optional<RCRiiUiConfigDTO>
ZorvanKitGameConfigExtensions::GetRiiUiConfig(const ZorvanKitGameConfig& config) {
    // The pointer form of the cast yields null for other settings, where a reference cast would
    // throw. An empty result thus means no remote settings, while a bad document still gives a
    // default record.
    const auto* remote = dynamic_cast<const RCZorvanKitGameSettingsDTO*>(&config);
    return remote != nullptr ? std::optional(remote->RiiUiConfig()) : std::nullopt;
}

} // namespace sdk
