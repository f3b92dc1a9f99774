/*
 * Writes a description of the reward into the label inherited from CustomizableText. The reward
 * and the block's text record are stored separately, and a new one of either kind reruns Refresh,
 * so their order does not matter.
 */
#include "sdk/rewards/widgets/CustomizableRewardText.h"

namespace sdk {

using namespace RiiCustomizationUtils;

SKERRY_REGISTER(CustomizableRewardText);

void CustomizableRewardText::Describe(Type<CustomizableRewardText>& type) {
    type.Base<CustomizableText>();
    type.Field("textPattern", &CustomizableRewardText::textPattern);
    type.Field("textPatterns", &CustomizableRewardText::textPatterns);
}

RiiRewardTextPatterns CustomizableRewardText::DefaultPatterns() {
    RiiRewardTextPatterns patterns;
    // Counts up to and including Empty, so it relies on Empty being the highest number in the
    // enum.
    for (int number = 0; number <= static_cast<int>(ZKRiiRewardType::Empty); ++number) {
        patterns.emplace_back(
            RCRiiRewardTextPatternDTO{static_cast<ZKRiiRewardType>(number), "", "{localization}"});
    }
    return patterns;
}

void CustomizableRewardText::SetReward(const RCRiiRewardItemDTO& reward) {
    _reward = reward;
    Refresh();
}

void CustomizableRewardText::ApplyInternal(const RCRiiBlockConfigDTO& block) {
    // The base class writes its words and style first. Refresh then replaces the words if a reward
    // is known; before that, the base's words stay.
    CustomizableText::ApplyInternal(block);
    _textConfig = block.text;
    Refresh();
}

void CustomizableRewardText::Refresh() const {
    if (_reward) {
        SetText(FormatRewardText(*_reward, _textConfig,
                                 {.text_pattern = textPattern, .patterns = textPatterns}));
    }
}

std::optional<RCRiiTextConfigDTO> CustomizableRewardText::ExportConfig() const {
    std::optional<RCRiiTextConfigDTO> config = ExportText(TargetText(), {}, true);
    if (config) {
        config->text_pattern = textPattern;
        config->patterns = textPatterns;
    }
    return config;
}

} // namespace sdk
