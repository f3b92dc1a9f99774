#pragma once

#include "engine/ui/UiImage.h"
#include "game/offers/popups/OfferPopup.h"

namespace game {

/// Offers to fill a building's pile for an advert. It tells the outcome once it has faded out.
class ProductionBuildingRvFillPopup final : public OfferPopup {
public:
    static void Describe(Type<ProductionBuildingRvFillPopup>& type);

    using OfferPopup::Show;
    void Show(Ref<Sprite> resourceSprite);

    void OnRvClick();
    void OnCancelCllick();
    void OnHideCompleted() override { onComplete(_isRewardEarned); }

private:
    void Close(bool earned);

    std::vector<Ref<UiImage>> _iconImages;
    bool _isRewardEarned = false;
};

} // namespace game
