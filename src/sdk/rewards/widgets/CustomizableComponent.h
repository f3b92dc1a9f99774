#pragma once

#include "sdk/rewards/widgets/RiiCustomizationUtils.h"

namespace sdk {

/// A part of a reward view that a block of the remote document can change. What a block leaves out
/// stays as the last one left it, so changes pile up over the shows.
class CustomizableComponent : public Component {
public:
    void Apply(const RCRiiBlockConfigDTO& block) {
        ApplyCommon(block);
        ApplyInternal(block);
    }

    void ApplyCommon(const RCRiiBlockConfigDTO& block) {
        RiiCustomizationUtils::ApplyFrame(*GetNode(), block);
    }

    virtual void ApplyInternal(const RCRiiBlockConfigDTO& block) = 0;

    /// For the kinds that show the reward.
    virtual void SetReward(const RCRiiRewardItemDTO&) {}
};

} // namespace sdk
