#pragma once

#include "framework/screens/UIScreen.h"
#include "game/screens/upgrades/UICard.h"

#include <span>

namespace game {

/// The choice of cards at a level-up. `onScreenClose` tells when it is over.
class UIUpgradesCards final : public UIScreen {
public:
    static void Describe(Type<UIUpgradesCards>& type);

    using UIScreen::Show;

    /// With nothing to offer it closes again.
    void Show(std::span<const Ref<Upgrade>> upgrades);
    void Hide() override;

    /// After a free pick: offers one more for an advert where that is possible, or else closes.
    void OnClickCard(Ref<UICard> card);
    void OnClickRvCard(Ref<UICard>) { Hide(); }
    void CloseWithoutReward(Ref<UICard> card);

    void CloseOtherCards(Ref<UICard> card) const;
    void ShowRewardCards();

private:
    bool CanOfferOneMore() const;
    void FadeOut();

    std::vector<Ref<UICard>> _cards;
    Ref<Node> _mainPanel;
    std::string _localizationHeaderKey;
    std::string _localizationOneMoreKey;
    Ref<TextLabel> _headerText;
    Ref<TextLabel> _nothanksText;

    tween::Tween _closing;
};

} // namespace game
