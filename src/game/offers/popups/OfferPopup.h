#pragma once

#include "engine/particles/ParticleSystem.h"
#include "framework/screens/UIScreen.h"
#include "game/Prelude.h"

namespace game {

/// What the popups that offer something share: a panel that pops up, rays that turn and a glow.
class OfferPopup : public UIScreen {
public:
    static void Describe(Type<OfferPopup>& type);

    void Show() override;
    void Hide() override;

    /// Hears whether the reward was earned. Whoever opens the popup sets it.
    Callback<bool> onComplete;

protected:
    /// Asks for an advert, unless this popup is still waiting for one.
    void RequestAdvert(const std::string& place, Callback<bool> onAnswer);

    /// Declining meanwhile would throw away a reward that is about to be earned.
    bool IsRequestPending() const { return _isRequestPending; }

private:
    Ref<Node> _scaledTransform;
    Ref<Node> _rays;
    Ref<ParticleSystem> _glow;

    bool _isRequestPending = false;
};

} // namespace game
