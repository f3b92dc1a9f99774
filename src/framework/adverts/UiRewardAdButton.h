#pragma once

#include "framework/Prelude.h"

namespace Nerith::Core {

/// Shows a reward button's ticket face while the player has a ticket, and else its advert face.
class UiRewardAdButton final : public Component {
public:
    static void Describe(Type<UiRewardAdButton>& type);

    void UpdateButton();

private:
    void OnEnable() override;

    Ref<Node> _rewardAdButton;
    Ref<Node> _ticketAdButton;
};

} // namespace Nerith::Core
