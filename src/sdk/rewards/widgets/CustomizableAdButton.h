/*
 * Holds the parts of one reward button together with the state that decides how they look. Two
 * inputs arrive through the base class: SetReward brings a reward, and Apply sets the node's frame
 * and then calls ApplyInternal with the same block. The optional members start out empty, so
 * "nothing received yet" can be told apart from a received reward or text record.
 */
#pragma once

#include "engine/ui/Button.h"
#include "sdk/rewards/widgets/CustomizableRewardIcon.h"

namespace sdk {

using AdButtonCallback = Callback<AdButtonAction, AdType>;

/// A button of a reward view: what it does, and up to three icons, three labels and the reward.
class CustomizableAdButton final : public CustomizableComponent {
public:
    static void Describe(Type<CustomizableAdButton>& type);

    /// Replaces the one before.
    void SetCallback(AdButtonCallback handler) { clicked = std::move(handler); }

    void SetReward(const RCRiiRewardItemDTO& reward) override;
    void ApplyInternal(const RCRiiBlockConfigDTO& block) override;
    RCRiiButtonConfigDTO ExportConfig() const;

private:
    // Static, so the initializer of rewardTextPatterns can call it while the object is still being
    // built.
    static RiiRewardTextPatterns DefaultPatterns();

    void OnCreate() override;
    void ApplyIcons(const RCRiiButtonConfigDTO& config);
    void ApplyLabels(const RCRiiButtonConfigDTO& config);
    void ApplyRewardIcon(const RCRiiButtonConfigDTO& config) const;
    void RefreshRewardText() const;
    void RefreshMiddleIcon() const;

    Ref<Button> button;
    Ref<UiImage> iconTop;
    Ref<UiImage> iconMiddle;
    Ref<UiImage> iconBottom;
    std::vector<ZKRiiRewardType> iconMiddleVisibleFor;
    Ref<TextLabel> titleText;
    Ref<TextLabel> bodyText;
    Ref<TextLabel> rewardText;
    // The plus sign is literal text; {amount} is the placeholder.
    std::string rewardTextPattern = "+{amount}";
    RiiRewardTextPatterns rewardTextPatterns = DefaultPatterns();
    Ref<CustomizableRewardIcon> rewardIcon;
    Ref<GraphicOutline> titleOutline;
    Ref<GraphicOutline> bodyOutline;
    Ref<GraphicOutline> rewardOutline;
    AdButtonAction adButtonAction = AdButtonAction::None;
    AdType adType = AdType::None;

    AdButtonCallback clicked;
    std::optional<RCRiiRewardItemDTO> _reward;
    std::optional<RCRiiTextConfigDTO> _rewardTextConfig;
    RCRiiButtonElementConfigDTO _iconMiddleConfig;
};

} // namespace sdk
