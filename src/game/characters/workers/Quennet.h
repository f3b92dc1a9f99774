#pragma once

#include "framework/movement/NavmeshNavigator.h"
#include "game/characters/services/ServiceWorker.h"

namespace game {

class InteractiveCharacterController;
class ResourcesCargo;

/// The bank's detective. He walks from one pile of money to the next, the fullest first, and every
/// banknote that he touches goes straight into the player's wallet.
class Quennet final : public ServiceWorker {
public:
    static void Describe(Type<Quennet>& type);

    void Initialize() override;

    /// For his trigger to call with whatever it touches.
    void TakeMoney(Ref<Collider> collider);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Routine MakeRounds();
    Routine WalkToCargo();

    /// Reserves the pile that it gives, which is never the one he was last sent to.
    Ref<ResourcesCargo> ClaimCargo() const;

    Ref<NavmeshNavigator> hostNavigation;
    Ref<InteractiveCharacterController> _claims;
    Ref<ResourcesCargo> _targetCargo;
};

} // namespace game
