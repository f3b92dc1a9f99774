#pragma once

#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/offers/popups/OfferPopup.h"

namespace game {

/// Offers a bonus pile's items for an advert. It closes whatever the outcome.
class BonusResourcePopup final : public OfferPopup {
public:
    static void Describe(Type<BonusResourcePopup>& type);

    using OfferPopup::Show;
    void Show(int resourceAmount, Ref<Sprite> resourceSprite);

    void OnRvClick() { RequestAdvert("bonus-resource-popup", {this, &BonusResourcePopup::Close}); }
    void OnCancelCllick();

private:
    void Close(bool earned);

    Ref<TextLabel> _label;
    Ref<UiImage> _image;
};

} // namespace game
