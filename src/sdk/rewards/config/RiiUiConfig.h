#pragma once

#include "sdk/core/ZorvanKitGameConfig.h"
#include "sdk/rewards/config/RiiBlockConfig.h"

namespace sdk {

/// A row or a block that is null in the document has no id, and so matches nothing.
struct RCRiiRowConfigDTO {
    static void Describe(Type<RCRiiRowConfigDTO>& type);

    std::string id; ///< "Name[index]", within the view's content root.
    std::optional<int> position;
    std::optional<bool> is_enabled;
    std::optional<float> height;
    std::optional<RCRiiTransformConfigDTO> transform;
    RCRiiSpacingConfigDTO spacing;
    std::optional<RCRiiPaddingConfigDTO> padding;
    std::string align;
    std::optional<bool> layout_enabled;
    std::optional<bool> child_control_width;
    std::optional<bool> child_control_height;
    std::vector<RCRiiBlockConfigDTO> blocks;
};

/// The changes to one view. Without rows, its other settings are ignored too.
struct RCRiiUiCustomizationDTO {
    static void Describe(Type<RCRiiUiCustomizationDTO>& type);

    const std::vector<RCRiiRowConfigDTO>& GetRows() const { return rows; }

    std::vector<RCRiiRowConfigDTO> rows;
    RCRiiSpacingConfigDTO spacing;
    std::optional<RCRiiBackgroundConfigDTO> background;
    std::optional<RCRiiTransformConfigDTO> transform;
    std::string align;
    std::optional<bool> layout_enabled;
    RCRiiBlockConfigDTO common; ///< Applied to each matched block before its own settings.
};

/// The remote document that customises the four views of a reward offer.
struct RCRiiUiConfigDTO {
    static void Describe(Type<RCRiiUiConfigDTO>& type);

    int pause_game_when_popup_full = 1;
    RCRiiUiCustomizationDTO popup;
    RCRiiUiCustomizationDTO icon;
    RCRiiUiCustomizationDTO notif;
    RCRiiUiCustomizationDTO skip_notif;
};

struct ZorvanKitGameConfigExtensions {
    /// Nothing for settings that did not come from a remote document.
    static std::optional<RCRiiUiConfigDTO> GetRiiUiConfig(const ZorvanKitGameConfig& config);
};

} // namespace sdk
