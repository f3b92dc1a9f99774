#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "framework/adverts/UiRewardAdButton.h"
#include "game/buffs/BuffBase.h"
#include "game/offers/popups/OfferPopup.h"

namespace game {

/// Offers a buff for a ticket or an advert. It stays open after an advert that was not finished.
class BuffPopup final : public OfferPopup {
public:
    static void Describe(Type<BuffPopup>& type);

    using OfferPopup::Show;

    /// `firstValueKey` takes the place of the popup's own label for the buff's first value.
    void Show(Ref<BuffBase> buff, const std::string& firstValueKey = {});

    void OnRvClick();
    void OnCancelCllick();

private:
    void OnAnswer(bool earned);

    Ref<UiImage> _iconImage;
    Ref<Button> _button;
    Ref<UiRewardAdButton> _rewardButton;
    Ref<TextLabel> _description;
    Ref<TextLabel> _durationText;
    std::string _localizationBuffKey1;
    std::string _localizationBuffKey2;
    std::string _localizationDurationKey;

    Ref<BuffBase> _buff;
};

} // namespace game
