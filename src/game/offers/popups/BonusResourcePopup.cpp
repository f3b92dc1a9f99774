/*
 * Shows an amount and its picture, then closes with the advert's result or with a cancel, which
 * counts as not earned.
 */
#include "game/offers/popups/BonusResourcePopup.h"

namespace game {

SKERRY_REGISTER(BonusResourcePopup);

void BonusResourcePopup::Describe(Type<BonusResourcePopup>& type) {
    type.Base<OfferPopup>();
    type.Field("_label", &BonusResourcePopup::_label).Required();
    type.Field("_image", &BonusResourcePopup::_image).Required();
    type.Operation("OnRvClick", &BonusResourcePopup::OnRvClick);
    type.Operation("OnCancelCllick", &BonusResourcePopup::OnCancelCllick);
}

void BonusResourcePopup::Show(int resourceAmount, Ref<Sprite> resourceSprite) {
    Show();
    _image->sprite = resourceSprite;
    _label->SetText(fmt::format("+{0}", resourceAmount));
}

void BonusResourcePopup::OnCancelCllick() {
    // A pending advert will close the popup itself, so a cancel now would report twice.
    if (!IsRequestPending()) {
        Close(false);
    }
}

void BonusResourcePopup::Close(bool earned) {
    Hide();
    onComplete(earned);
}

} // namespace game
