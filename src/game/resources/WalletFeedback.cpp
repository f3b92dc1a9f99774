#include "game/resources/WalletFeedback.h"

namespace game {

bool WalletFeedback::IsHidden() {
    // TODO(debug-panel): answer with the panel's switch.
    return false;
}

void WalletFeedback::FlyToCounter(Ref<Sprite>, Vector3, MoneyType) {
    // TODO(hud): one icon, not turning, from that point's place on the main canvas to the counter's
    // icon in 0.75 s.
}

void WalletFeedback::ShowGain(const Gain&) {
    // TODO(hud): a count toast for 1 s, in canvas space, with the animation Up.
}

void WalletFeedback::CountToBalance(MoneyType, float) {
    // TODO(hud): update the counter's text, counting, with the value read from the wallet.
}

void WalletFeedback::SetCounterIcon(MoneyType, Ref<Sprite>) {
    // TODO(hud): set the counter's icon. This is called at priority -50.
}

} // namespace game
