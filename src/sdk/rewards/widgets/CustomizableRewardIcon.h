/*
 * Keeps the latest reward kind and the latest remote icon record side by side and derives the
 * shown picture from the two. SetReward reduces a reward to its kind, so its other values have no
 * effect on the icon.
 */
#pragma once

#include "sdk/rewards/widgets/CustomizableComponent.h"

namespace sdk {

/// Shows the picture for the kind of reward, and nothing when that kind has none.
class CustomizableRewardIcon final : public CustomizableComponent {
public:
    static void Describe(Type<CustomizableRewardIcon>& type);

    void SetRewardType(ZKRiiRewardType rewardType);
    ZKRiiRewardType GetCurrentRewardType() const { return _rewardType; }

    void SetReward(const RCRiiRewardItemDTO& reward) override {
        SetRewardType(reward.RewardType());
    }
    void ApplyInternal(const RCRiiBlockConfigDTO& block) override;
    RCRiiRewardIconConfigDTO ExportConfig() const;

private:
    void Refresh();
    void ShowPicture(Ref<Sprite> picture);
    Ref<Sprite> OwnPicture() const;

    Ref<UiImage> targetImage;
    Ref<Sprite> softIcon;
    Ref<Sprite> hardIcon;
    Ref<Sprite> skipIcon;
    Ref<Sprite> removeBannerIcon;
    Ref<Sprite> removeAdIcon;
    Ref<Sprite> customIcon;
    Ref<Sprite> lootboxIcon;
    Ref<Sprite> emptyIcon;

    // Starts at Empty, so a block applied before any reward is set looks up the picture for Empty.
    ZKRiiRewardType _rewardType = ZKRiiRewardType::Empty;
    std::optional<RCRiiRewardIconConfigDTO> _config;
};

} // namespace sdk
