#pragma once

#include "engine/ui/Anchors.h"
#include "sdk/core/RiiReward.h"
#include "sdk/rewards/config/RiiConverters.h"

// The small records of the remote document that customises the reward views. Fields are named as
// its keys, and one without a value changes nothing.
namespace sdk {

/// A web address, or a built-in sprite's path with or without "res:". "" clears the picture.
using RiiImageReference = std::optional<std::string>;

struct RCRiiTransformConfigDTO {
    static void Describe(Type<RCRiiTransformConfigDTO>& type);

    RiiVector size;
    RiiVector position;
    RiiVector anchor_min;
    RiiVector anchor_max;
    RiiVector pivot;
};

struct RCRiiBackgroundConfigDTO {
    static void Describe(Type<RCRiiBackgroundConfigDTO>& type);

    RiiImageReference image;
    RiiColor color;
    RiiColor border;
};

struct RCRiiSpacingConfigDTO {
    static void Describe(Type<RCRiiSpacingConfigDTO>& type);

    std::optional<float> horizontal;
    std::optional<float> vertical;
};

struct RCRiiPaddingConfigDTO {
    static void Describe(Type<RCRiiPaddingConfigDTO>& type);

    static RCRiiPaddingConfigDTO From(Insets padding);

    /// The sides that have no value come from `fallback`.
    Insets ToRectOffset(Insets fallback = {}) const;

    std::optional<int> left;
    std::optional<int> right;
    std::optional<int> top;
    std::optional<int> bottom;
};

struct RCRiiRewardTextPatternDTO {
    static void Describe(Type<RCRiiRewardTextPatternDTO>& type);

    ZKRiiRewardType type = ZKRiiRewardType::Empty;
    std::string localization_code;
    std::string text_pattern;
};

/// The first for a reward's type counts. A document may hold nulls among them.
using RiiRewardTextPatterns = std::vector<std::optional<RCRiiRewardTextPatternDTO>>;

struct RCRiiTextConfigDTO {
    static void Describe(Type<RCRiiTextConfigDTO>& type);

    std::string text;
    std::string localization_code;
    std::string text_pattern;
    RiiRewardTextPatterns patterns;
    std::optional<int> font_size;
    RiiColor font_color;
    std::string align;
    std::string font;
    RiiColor border;
    std::optional<float> border_size;
    std::optional<int> max_lines; ///< Any number at all wraps and truncates.
};

struct RCRiiImageConfigDTO {
    static void Describe(Type<RCRiiImageConfigDTO>& type);

    RiiImageReference image_url;
    RiiColor tint_color;
    std::optional<bool> preserve_aspect;
};

} // namespace sdk
