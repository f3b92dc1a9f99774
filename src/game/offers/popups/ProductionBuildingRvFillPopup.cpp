/*
 * Shows a resource's picture and turns a click into an advert request. The advert's answer and a
 * refusal both go through Close, which stores the outcome for OnHideCompleted to pass to
 * onComplete.
 */
#include "game/offers/popups/ProductionBuildingRvFillPopup.h"

namespace game {

SKERRY_REGISTER(ProductionBuildingRvFillPopup);

void ProductionBuildingRvFillPopup::Describe(Type<ProductionBuildingRvFillPopup>& type) {
    type.Base<OfferPopup>();
    type.Field("_iconImages", &ProductionBuildingRvFillPopup::_iconImages);
    type.Operation("OnRvClick", &ProductionBuildingRvFillPopup::OnRvClick);
    type.Operation("OnCancelCllick", &ProductionBuildingRvFillPopup::OnCancelCllick);
}

void ProductionBuildingRvFillPopup::Show(Ref<Sprite> resourceSprite) {
    Show();
    for (const Ref<UiImage>& image : _iconImages) {
        image->sprite = resourceSprite;
    }
}

void ProductionBuildingRvFillPopup::OnRvClick() {
    RequestAdvert("production-building-rv-fill-popup",
                  {this, &ProductionBuildingRvFillPopup::Close});
}

void ProductionBuildingRvFillPopup::OnCancelCllick() {
    // While an advert is awaited the refusal is ignored, and its answer closes the popup instead.
    if (!IsRequestPending()) {
        Close(false);
    }
}

// Closes for either answer, so an unfinished advert ends the offer too.
void ProductionBuildingRvFillPopup::Close(bool earned) {
    Hide();
    _isRewardEarned = earned;
}

} // namespace game
