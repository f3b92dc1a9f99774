/*
 * Reads the look of a built widget back into configuration structs: its rectangle, background,
 * text and the parts of a button. The functions share no state; ExportElement combines the others
 * for one graphic, and ExportBackground goes through ExportImage. An absent component gives
 * nullopt, or a default field where another component still calls for the struct. Sprites and
 * fonts are stored as the paths that RiiEditorAssetPathUtils returns for them.
 */
#include "sdk/rewards/widgets/RiiCustomizationUtils.h"

namespace sdk::RiiCustomizationUtils {

std::optional<RCRiiTransformConfigDTO> ExportTransform(const Node& node) {
    const Ref<RectTransform> rect = node.Find<RectTransform>();
    if (!rect) {
        return std::nullopt;
    }
    return RCRiiTransformConfigDTO{.size = rect->SizeDelta(),
                                   .position = rect->AnchoredPosition(),
                                   .anchor_min = rect->GetAnchors().min,
                                   .anchor_max = rect->GetAnchors().max,
                                   .pivot = rect->Pivot()};
}

RiiImageReference ExportImage(Ref<UiImage> image) {
    return RiiEditorAssetPathUtils::ExportResourcesPath(image ? image->sprite : nullptr);
}

std::optional<RCRiiBackgroundConfigDTO> ExportBackground(const Node& node) {
    const Ref<UiImage> image = node.Find<UiImage>();
    const Ref<GraphicOutline> outline = node.Find<GraphicOutline>();
    // One of the two is enough. A node with only an outline gets a default RiiColor as its fill
    // and the outline's colour as its border.
    if (!image && !outline) {
        return std::nullopt;
    }
    return RCRiiBackgroundConfigDTO{.image = ExportImage(image),
                                    .color = image ? image->color : RiiColor(),
                                    .border = outline ? outline->color : RiiColor()};
}

std::optional<RCRiiTextConfigDTO> ExportText(Ref<TextLabel> label, Ref<GraphicOutline> outline,
                                             bool includeText,
                                             const std::string& localizationCode) {
    if (!label) {
        return std::nullopt;
    }

    RCRiiTextConfigDTO config{.text = includeText ? label->Text() : "",
                              .localization_code = localizationCode,
                              .font_size = RoundToInt(label->FontSize()),
                              .font_color = label->color,
                              .align = std::string(EnumName(label->alignment)),
                              .font = RiiEditorAssetPathUtils::ExportResourcesPath(label->font)};
    // An outline given by the caller wins over the label's own. With neither, the border fields
    // keep their defaults. The distance can be negative, so only its magnitude becomes the size.
    if (const Ref<GraphicOutline> used = outline ? outline : label->Find<GraphicOutline>()) {
        config.border = used->color;
        config.border_size = std::abs(used->distance.x);
    }
    return config;
}

std::optional<RCRiiButtonElementConfigDTO> ExportElement(Ref<Graphic> part,
                                                         Ref<GraphicOutline> outline) {
    if (!part) {
        return std::nullopt;
    }

    const Node& node = *part->GetNode();
    // A part that is not an image, or not a label, casts to null and leaves that field empty. The
    // given outline reaches the text alone, since the background looks for one on the node.
    const Ref<UiImage> image = part.As<UiImage>();
    return RCRiiButtonElementConfigDTO{.image = image ? ExportImage(image) : std::nullopt,
                                       .text = ExportText(part.As<TextLabel>(), outline, true),
                                       .transform = ExportTransform(node),
                                       .background = ExportBackground(node),
                                       .is_enabled = node.IsActiveSelf()};
}

} // namespace sdk::RiiCustomizationUtils
