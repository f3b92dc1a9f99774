/*
 * Declares a label worded from the latest reward and text record, with its own patterns as the
 * fallback.
 */
#pragma once

#include "sdk/rewards/widgets/CustomizableText.h"

namespace sdk {

/// A label that says what the reward is.
class CustomizableRewardText final : public CustomizableText {
public:
    static void Describe(Type<CustomizableRewardText>& type);

    void SetReward(const RCRiiRewardItemDTO& reward) override;
    void ApplyInternal(const RCRiiBlockConfigDTO& block) override;
    std::optional<RCRiiTextConfigDTO> ExportConfig() const override;

private:
    static RiiRewardTextPatterns DefaultPatterns();

    void Refresh() const;

    std::string textPattern = "{localization}";
    RiiRewardTextPatterns textPatterns = DefaultPatterns();

    // Empty until the first SetReward; Refresh leaves the label alone while it is.
    std::optional<RCRiiRewardItemDTO> _reward;
    std::optional<RCRiiTextConfigDTO> _textConfig;
};

} // namespace sdk
