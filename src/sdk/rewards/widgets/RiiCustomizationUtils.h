#pragma once

#include "engine/ui/GraphicOutline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "sdk/rewards/config/RiiBlockConfig.h"

/// Applies the records of the remote document to a view's parts, and writes their look back into
/// records. Whatever is missing, a part or a record, is passed over.
namespace sdk::RiiCustomizationUtils {

/// For any setting that a record may leave out.
template <class Target, class Setting>
void ApplyIfSet(Target& target, const std::optional<Setting>& setting) {
    if (setting) {
        target = *setting;
    }
}

void ApplyEnabled(Node& node, std::optional<bool> isEnabled);
void ApplyTransform(Node& node, const std::optional<RCRiiTransformConfigDTO>& transform);

/// To the image and the outline on `node`.
void ApplyBackground(Node& node, const std::optional<RCRiiBackgroundConfigDTO>& background);

/// The three above, for a block or an element.
template <class Record>
void ApplyFrame(Node& node, const Record& record) {
    ApplyEnabled(node, record.is_enabled);
    ApplyTransform(node, record.transform);
    ApplyBackground(node, record.background);
}

/// With `assignNullSprite`, a picture that fails to load clears the old one.
void ApplyImage(Ref<UiImage> image, const RiiImageReference& reference,
                bool assignNullSprite = false);

/// By name in any case, or by number; anything else leaves it as it is.
void ApplyAlignment(Alignment& alignment, std::string_view name);

void ApplyText(Ref<TextLabel> label, Ref<GraphicOutline> outline,
               const std::optional<RCRiiTextConfigDTO>& config,
               const std::string& defaultLocalizationCode = "");
void ApplyTextStyle(Ref<TextLabel> label, Ref<GraphicOutline> outline,
                    const std::optional<RCRiiTextConfigDTO>& config);

// Wording, in RiiRewardWording.cpp

/// A label lays out every character it is given, so what the document makes it show is bounded.
inline constexpr std::size_t longestShownText = 1024;

/// `text` when it fits in `longestShownText` bytes, and else its start, up to a whole character.
std::string Fitted(std::string text);

/// The same, with a warning that names `what` when it was cut.
std::string Bounded(std::string text, std::string_view what);

/// The same for the pattern of a reward text, which is cut before a placeholder rather than
/// through one.
std::string BoundedPattern(std::string pattern, std::string_view what);

/// The same for a composite format such as a timer's, with "{0}" placeholders and "{{" and "}}"
/// for braces. It is cut between its pieces, never inside an escape or a placeholder, so that a
/// valid one stays valid.
std::string BoundedFormat(std::string pattern, std::string_view what);

std::string GetLocalizedStringOrDefault(const std::string& code, const std::string& defaultText);

/// By the pattern that `textConfig` has for the reward, or else that of `defaultTextConfig`.
std::string FormatRewardText(const RCRiiRewardItemDTO& reward,
                             const std::optional<RCRiiTextConfigDTO>& textConfig,
                             const RCRiiTextConfigDTO& defaultTextConfig = {});

/// Fills in "{amount}", "{localization}", "{duration}" (also with _s, _m and _h) and "{$code}".
std::string FormatRewardText(const RCRiiRewardItemDTO& reward, const std::string& textPattern);

// For authors, in RiiExport.cpp

std::optional<RCRiiTransformConfigDTO> ExportTransform(const Node& node);
RiiImageReference ExportImage(Ref<UiImage> image);
std::optional<RCRiiBackgroundConfigDTO> ExportBackground(const Node& node);
std::optional<RCRiiTextConfigDTO> ExportText(Ref<TextLabel> label, Ref<GraphicOutline> outline,
                                             bool includeText,
                                             const std::string& localizationCode = "");

/// An image's or a label's activity, rectangle, background, and picture or text.
std::optional<RCRiiButtonElementConfigDTO> ExportElement(Ref<Graphic> part,
                                                         Ref<GraphicOutline> outline = {});

} // namespace sdk::RiiCustomizationUtils

namespace sdk {

struct RiiEditorAssetPathUtils {
    /// Only an authoring tool knows an asset's reference: the game writes "".
    static std::string ExportResourcesPath(Ref<Asset>) { return {}; }
};

} // namespace sdk
