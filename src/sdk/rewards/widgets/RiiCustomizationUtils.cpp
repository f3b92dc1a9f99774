/*
 * Carries the records of a remote document over to nodes, images and labels one setting at a time,
 * so that an unset one keeps the present value. ApplyText chooses the words and leaves the look to
 * ApplyTextStyle, which can also be called alone for a label worded elsewhere. Pictures go through
 * RIIPopupUtils and may arrive after ApplyImage has returned.
 */
#include "sdk/rewards/widgets/RiiCustomizationUtils.h"

#include "engine/base/Text.h"
#include "engine/base/Unicode.h"
#include "engine/ui/Layout.h"
#include "sdk/rewards/widgets/RIIPopupUtils.h"

namespace sdk::RiiCustomizationUtils {
namespace {

/// Glyphs are rasterised at the size they are shown at, so a remote size needs a bound.
constexpr int largestFontSize = 300;

/// Such as "Ribbon/Text": labels are mostly on a child of the part that the document names.
std::string NameWithParent(const Node& node) {
    const Ref<Node> parent = node.Parent();
    return parent ? parent->Name() + "/" + node.Name() : node.Name();
}

} // namespace

void ApplyEnabled(Node& node, std::optional<bool> isEnabled) {
    if (isEnabled) {
        node.SetActive(*isEnabled);
    }
}

void ApplyTransform(Node& node, const std::optional<RCRiiTransformConfigDTO>& transform) {
    if (!transform) {
        return;
    }

    RectTransform& rect = *RectTransform::Of(node);
    // Both anchors are set in one call, so the present pair is read first; a record with just
    // anchor_max keeps the old minimum.
    const Anchors anchors = rect.GetAnchors();
    rect.SetAnchors(
        {transform->anchor_min.value_or(anchors.min), transform->anchor_max.value_or(anchors.max)});
    rect.SetPivot(transform->pivot.value_or(rect.Pivot()));
    // Read after the anchors and pivot have been set, so a size or position that is left out keeps
    // the value the rectangle reports at that point.
    rect.SetSizeDelta(transform->size.value_or(rect.SizeDelta()));
    rect.SetAnchoredPosition(transform->position.value_or(rect.AnchoredPosition()));
}

void ApplyBackground(Node& node, const std::optional<RCRiiBackgroundConfigDTO>& background) {
    if (!background) {
        return;
    }

    // The image and the outline are handled separately, so a node with just one of them still gets
    // its share of the record.
    if (const Ref<UiImage> image = node.Find<UiImage>()) {
        ApplyIfSet(image->color, background->color);
        ApplyImage(image, background->image);
    }
    if (const Ref<GraphicOutline> outline = node.Find<GraphicOutline>()) {
        ApplyIfSet(outline->color, background->border);
    }
}

void ApplyImage(Ref<UiImage> image, const RiiImageReference& reference, bool assignNullSprite) {
    if (!image || !reference) {
        return;
    }

    // Decides what a missing picture means. An empty reference asks for no picture and clears the
    // image, while one that fails to load keeps the old picture unless assignNullSprite is set.
    const auto assign = [image,
                         mayClear = assignNullSprite || reference->empty()](Ref<Sprite> picture) {
        if (picture || mayClear) {
            RIIPopupUtils::SetPicture(*image, picture);
        }
    };
    RIIPopupUtils::LoadSprite(*reference, {image, assign});
}

void ApplyAlignment(Alignment& alignment, std::string_view name) {
    // Relies on LowerRight being the last alignment. Every candidate is compared by name and by
    // number, so a number outside the range matches none and the alignment stays.
    for (int number = 0; number <= static_cast<int>(Alignment::LowerRight); ++number) {
        const auto candidate = static_cast<Alignment>(number);
        if (text::ToLower(name) == text::ToLower(EnumName(candidate)) ||
            text::ParseInt(name) == number) {
            alignment = candidate;
        }
    }
}

void ApplyText(Ref<TextLabel> label, Ref<GraphicOutline> outline,
               const std::optional<RCRiiTextConfigDTO>& config,
               const std::string& defaultLocalizationCode) {
    if (!label || !config) {
        return;
    }

    // A localization code wins over literal text, and the caller's default code is used when the
    // record has neither. Literal text comes straight from the document, so it is bounded here,
    // and the label's name goes into the warning.
    if (!config->localization_code.empty()) {
        label->SetText(GetLocalizedStringOrDefault(config->localization_code, label->Text()));
    } else if (!config->text.empty()) {
        label->SetText(Bounded(config->text, "The text of " + NameWithParent(*label->GetNode())));
    } else {
        label->SetText(GetLocalizedStringOrDefault(defaultLocalizationCode, label->Text()));
    }
    ApplyTextStyle(label, outline, config);
}

void ApplyTextStyle(Ref<TextLabel> label, Ref<GraphicOutline> outline,
                    const std::optional<RCRiiTextConfigDTO>& config) {
    if (!label || !config) {
        return;
    }

    if (config->font_size) {
        // A size of 0 becomes 1, and 500 becomes 300.
        label->SetFontSize(static_cast<float>(std::clamp(*config->font_size, 1, largestFontSize)));
    }
    ApplyIfSet(label->color, config->font_color);
    ApplyAlignment(label->alignment, config->align);
    if (config->max_lines) {
        label->wrap = true;
        label->truncate = true;
    }
    // A font that is not named or not found gives an empty reference, and the label keeps the one
    // it has.
    if (const Ref<Font> font = RIIPopupUtils::FindBuiltIn<Font>(config->font)) {
        label->font = font;
    }

    if (outline) {
        ApplyIfSet(outline->color, config->border);
    }
    // Checked apart from the colour, so a record can change either alone. A border_size of 2 gives
    // a distance of {2, -2}.
    if (outline && config->border_size) {
        outline->distance = {*config->border_size, -*config->border_size};
    }
}

} // namespace sdk::RiiCustomizationUtils
