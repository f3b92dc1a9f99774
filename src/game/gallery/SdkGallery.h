#pragma once

#include "game/Prelude.h"
#include "sdk/core/RiiReward.h"

namespace game {

/// What the buttons of the SDK's gallery do.
class SdkGallery final : public Component {
public:
    static void Describe(Type<SdkGallery>& type);

    /// The sample configuration turns this one into the offer of a reward.
    void AskForInterstitial();

    /// As the native side does when nobody has asked.
    void StartOffer(ZKRiiUiState state);

    void CountDown();

    /// Presses the button of the offer that plays a rewarded advert, as a player would.
    void ClaimOffer();

private:
    void OnFirstFrame() override { Start(AwaitSdk()); }
    Routine AwaitSdk();

    Ref<Node> _afterStart; ///< Activated once the SDK has started.
};

} // namespace game
