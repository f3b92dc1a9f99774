#pragma once

#include "framework/Prelude.h"
#include "sdk/promo/CrossPromo.h"

namespace Nerith::Core {

/// Lets the promotion box appear while the player leaves the screen alone: only if the remote
/// configuration allows it, and never before the player has been asked for a rating. It is no
/// screen: nothing waits for it. It keeps away while a screen is up, and one that opens hides it.
class ZorvanPromoWrapper final : public Component {
public:
    static void Describe(Type<ZorvanPromoWrapper>& type);

    void HideZorvanPromo();

    /// Begins the wait anew.
    void ShowZorvanPromo();

    /// At once.
    void ShowZorvanPromoHelper();

private:
    void OnCreate() override;
    void OnFirstFrame() override { ShowZorvanPromo(); }
    void OnFrame() override;
    Routine ShowWhenIdle();

    Ref<CrossPromo> zorvanPromo;
    RoutineHandle _corTimerShowZorvanPromo;
};

} // namespace Nerith::Core
