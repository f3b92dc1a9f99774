/*
 * Words a label when it is created and again when a block brings a text record, with the
 * component's own localization code as the last resort. Subclasses write later words through
 * SetText, which does nothing without a label.
 */
#include "sdk/rewards/widgets/CustomizableText.h"

namespace sdk {

using namespace RiiCustomizationUtils;

SKERRY_REGISTER(CustomizableText);

void CustomizableText::Describe(Type<CustomizableText>& type) {
    type.Field("targetText", &CustomizableText::targetText);
    type.Field("targetOutline", &CustomizableText::targetOutline);
    type.Field("localizationCode", &CustomizableText::localizationCode);
}

void CustomizableText::OnCreate() {
    if (targetText) {
        // The label's present words serve as the default for the lookup.
        SetText(GetLocalizedStringOrDefault(localizationCode, targetText->Text()));
    }
}

void CustomizableText::ApplyInternal(const RCRiiBlockConfigDTO& block) {
    ApplyText(targetText, targetOutline, block.text, localizationCode);
}

void CustomizableText::SetText(std::string_view words) const {
    if (targetText) {
        targetText->SetText(words);
    }
}

std::optional<RCRiiTextConfigDTO> CustomizableText::ExportConfig() const {
    return ExportText(targetText, targetOutline, true, localizationCode);
}

} // namespace sdk
