#pragma once

#include "game/offers/pickups/PlayerImpact.h"

namespace game {

/// A pickup that offers items for an advert, by a popup or by a tap, as its impact object decides.
class ResourceOffer : public Component,
                      public IPlayerImpactVar1Owner,
                      public IPlayerImpactVar2Owner {
public:
    static void Describe(Type<ResourceOffer>& type);

    /// For its notification's button. Taps are ignored while an advert is awaited.
    void OnNotifClick();

protected:
    void RequestAdvert(const std::string& place);

    /// Called for a refusal too.
    virtual void Complete(bool earned) = 0;

    Ref<Node> _playerImpactState;

private:
    bool _isRequestPending = false;
};

} // namespace game
