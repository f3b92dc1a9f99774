/*
 * Shows how much money production holds, refreshed while the popup is open, and controls the
 * button that opens it. EnableTaxesButton comes first: it starts the periodic progress check and
 * reveals the button. Three flags steer the rest: whether taxes are enabled, whether the button is
 * out and whether the popup is open.
 */
#include "game/offers/popups/UITaxesPopup.h"

#include "framework/audio/AudioHandler.h"
#include "game/resources/MoneyResourceData.h"
#include "game/resources/producers/MoneyCollectors.h"
#include "sdk/core/ZorvanKit.h"

namespace game {
namespace {

constexpr float taxesVolume = 0.5f;
constexpr float taxesRefreshSeconds = 0.3f;
constexpr float taxesButtonSeconds = 0.35f;
constexpr float taxesCheckSeconds = 1;
constexpr float beckoningProgress = 0.8f;

} // namespace

SKERRY_REGISTER(UITaxesPopup);

void UITaxesPopup::Describe(Type<UITaxesPopup>& type) {
    type.Base<OfferPopup>();
    type.Field("_moneyIcon", &UITaxesPopup::_moneyIcon).Required();
    type.Field("_label", &UITaxesPopup::_label).Required();
    type.Field("_taxesButton", &UITaxesPopup::_taxesButton).Required();
    type.Operation("ShowClick", &UITaxesPopup::ShowClick);
    type.Operation("OnCancelCllick", &UITaxesPopup::OnCancelCllick);
    type.Operation("CheckTaxesProgress", &UITaxesPopup::CheckTaxesProgress);
}

void UITaxesPopup::OnCreate() {
    _moneyIcon->sprite = MoneyResourceData::Get()->GetUIStackSprite();
}

void UITaxesPopup::ShowClick() {
    AudioHandler::PlayClip("show_popup_click");
    Show();
}

void UITaxesPopup::Show() {
    OfferPopup::Show();
    AudioHandler::PlayClip("show_pop2", taxesVolume);
    ZorvanKit::trackRewardedOffer("ad_rewarded_taxes");
    _popupShowed = true;

    // Fills the label at once instead of leaving it to the repeating call.
    UpdateMoneys();
    // Ends the loop of an earlier Show before its handle is overwritten, so that only one
    // refreshes the label.
    _refreshing.Stop();
    _refreshing =
        CallEvery(taxesRefreshSeconds, taxesRefreshSeconds, {this, &UITaxesPopup::UpdateMoneys});
    _taxesButton->StopAnimation();
}

void UITaxesPopup::Hide() {
    OfferPopup::Hide();
    AudioHandler::PlayClip("popup_close");
    _popupShowed = false;
    _refreshing.Stop();
}

void UITaxesPopup::UpdateMoneys() {
    _label->SetText(fmt::format("${}", ProductionMoneyCollector::GetProductionMoneys()));
}

void UITaxesPopup::EnableTaxesButton() {
    // The flag is set only if the configuration allows taxes, so a call made while they are off
    // leaves a later one free to succeed. Once it is set, further calls start no second timer.
    if (ZorvanKit::gameConfig().enable_taxes != 0 && !std::exchange(_taxesEnabled, true)) {
        CallEvery(taxesCheckSeconds, taxesCheckSeconds, {this, &UITaxesPopup::CheckTaxesProgress});
        ShowTaxesButton();
    }
}

void UITaxesPopup::ShowTaxesButton() {
    // Before enabling, the test stops at its first half and _taxesShowed stays false, so
    // EnableTaxesButton can still show the button.
    if (!_taxesEnabled || std::exchange(_taxesShowed, true)) {
        return;
    }

    const Ref<Node> button = _taxesButton->GetNode();
    button->SetActive(true);
    // A shrink from HideTaxesButton may still be running; left alone, it would work against the
    // growth and switch the button off at its end.
    tween::Kill(button);
    tween::Scale(button, 1, taxesButtonSeconds).From(0.0f).SetEase(tween::Ease::OutBack);
}

void UITaxesPopup::HideTaxesButton() {
    if (!std::exchange(_taxesShowed, false)) {
        return;
    }

    const Ref<Node> button = _taxesButton->GetNode();
    _taxesButton->StopAnimation();
    tween::Kill(button);
    // The node is switched off only after the shrink, or the animation would not be seen.
    tween::Scale(button, 0, taxesButtonSeconds).OnComplete({button, [button] {
                                                                button->SetActive(false);
                                                            }});
}

void UITaxesPopup::CheckTaxesProgress() {
    if (_popupShowed || !_taxesShowed) {
        return;
    }

    // The bound itself does not count: 0.85 starts the animation, 0.8 stops it.
    if (GetTaxesProgress() > beckoningProgress) {
        _taxesButton->PlayAnimation();
    } else {
        _taxesButton->StopAnimation();
    }
}

float UITaxesPopup::GetTaxesProgress() {
    return StageMoneysCollector::GetTaxesProgress();
}

} // namespace game
