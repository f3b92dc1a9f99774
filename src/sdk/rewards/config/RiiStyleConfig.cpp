/*
 * Binds the shared style records to their document keys, and converts padding between the engine's
 * insets and the record. The conversion is the one piece of logic: exporting rounds each side to a
 * whole number, and reading back merges the sides that are set with a fallback. Colours and
 * vectors go through the converters when they are read, so the bindings look the same as those for
 * plain fields.
 */
#include "sdk/rewards/config/RiiStyleConfig.h"

namespace sdk {

// Each of the five vectors is independent, so a document can move a node without touching its
// size. One that is present but lacks a coordinate gets 0 for it, not the node's current value.
void RCRiiTransformConfigDTO::Describe(Type<RCRiiTransformConfigDTO>& type) {
    type.Field("size", &RCRiiTransformConfigDTO::size);
    type.Field("position", &RCRiiTransformConfigDTO::position);
    type.Field("anchor_min", &RCRiiTransformConfigDTO::anchor_min);
    type.Field("anchor_max", &RCRiiTransformConfigDTO::anchor_max);
    type.Field("pivot", &RCRiiTransformConfigDTO::pivot);
}

void RCRiiBackgroundConfigDTO::Describe(Type<RCRiiBackgroundConfigDTO>& type) {
    type.Field("image", &RCRiiBackgroundConfigDTO::image);
    type.Field("color", &RCRiiBackgroundConfigDTO::color);
    type.Field("border", &RCRiiBackgroundConfigDTO::border);
}

void RCRiiSpacingConfigDTO::Describe(Type<RCRiiSpacingConfigDTO>& type) {
    type.Field("horizontal", &RCRiiSpacingConfigDTO::horizontal);
    type.Field("vertical", &RCRiiSpacingConfigDTO::vertical);
}

void RCRiiPaddingConfigDTO::Describe(Type<RCRiiPaddingConfigDTO>& type) {
    type.Field("left", &RCRiiPaddingConfigDTO::left);
    type.Field("right", &RCRiiPaddingConfigDTO::right);
    type.Field("top", &RCRiiPaddingConfigDTO::top);
    type.Field("bottom", &RCRiiPaddingConfigDTO::bottom);
}

// Sets all four sides, so a record made here no longer takes anything from the fallback of
// ToRectOffset. Fractions are lost: a side of 12.4 is stored as 12.
RCRiiPaddingConfigDTO RCRiiPaddingConfigDTO::From(Insets padding) {
    return {.left = RoundToInt(padding.left),
            .right = RoundToInt(padding.right),
            .top = RoundToInt(padding.top),
            .bottom = RoundToInt(padding.bottom)};
}

Insets RCRiiPaddingConfigDTO::ToRectOffset(Insets fallback) const {
    // Tests for presence, not for zero. With left set to 0 and a fallback of 16 the result is 0;
    // with left unset it is 16.
    const auto side = [](std::optional<int> own, float other) {
        return own ? static_cast<float>(*own) : other;
    };
    // Designated initialisers must follow the order in which Insets declares its sides, which
    // differs from the order in the padding record.
    return {.left = side(left, fallback.left),
            .top = side(top, fallback.top),
            .right = side(right, fallback.right),
            .bottom = side(bottom, fallback.bottom)};
}

void RCRiiRewardTextPatternDTO::Describe(Type<RCRiiRewardTextPatternDTO>& type) {
    type.Field("type", &RCRiiRewardTextPatternDTO::type);
    type.Field("localization_code", &RCRiiRewardTextPatternDTO::localization_code);
    type.Field("text_pattern", &RCRiiRewardTextPatternDTO::text_pattern);
}

// The text, its codes and patterns are plain strings, where empty stands for not given; the
// numbers and colours can be truly unset.
void RCRiiTextConfigDTO::Describe(Type<RCRiiTextConfigDTO>& type) {
    type.Field("text", &RCRiiTextConfigDTO::text);
    type.Field("localization_code", &RCRiiTextConfigDTO::localization_code);
    type.Field("text_pattern", &RCRiiTextConfigDTO::text_pattern);
    type.Field("patterns", &RCRiiTextConfigDTO::patterns);
    type.Field("font_size", &RCRiiTextConfigDTO::font_size);
    type.Field("font_color", &RCRiiTextConfigDTO::font_color);
    type.Field("align", &RCRiiTextConfigDTO::align);
    type.Field("font", &RCRiiTextConfigDTO::font);
    type.Field("border", &RCRiiTextConfigDTO::border);
    type.Field("border_size", &RCRiiTextConfigDTO::border_size);
    type.Field("max_lines", &RCRiiTextConfigDTO::max_lines);
}

void RCRiiImageConfigDTO::Describe(Type<RCRiiImageConfigDTO>& type) {
    type.Field("image_url", &RCRiiImageConfigDTO::image_url);
    type.Field("tint_color", &RCRiiImageConfigDTO::tint_color);
    type.Field("preserve_aspect", &RCRiiImageConfigDTO::preserve_aspect);
}

} // namespace sdk
