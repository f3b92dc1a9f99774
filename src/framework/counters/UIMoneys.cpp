/*
 * Keeps the HUD's currency counters and writes amounts to them, at once or by counting.
 * UpdateMoneyText remembers the last amount and its displayed number in the currency's record, and
 * leaves the counting to UIEffects. FlyMoneys sends icons to the counter and asks for an update
 * when they are due to land, so the balance is read then and not at take-off.
 */
#include "framework/counters/UIMoneys.h"

#include "engine/base/Text.h"
#include "framework/counters/UIEffects.h"
#include "framework/functions/Utilities.h"
#include "framework/screens/UIManager.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"

#include <algorithm>

namespace Nerith::Core {
namespace {

constexpr float counterPopSeconds = 0.35f;
constexpr float moneyFlightSeconds = 1;
constexpr float sourceCountdownSeconds = 0.3f;

} // namespace

void UIMoneys::UIMoneyType::Describe(Type<UIMoneyType>& type) {
    type.Field("type", &UIMoneyType::type);
    type.Field("currencyName", &UIMoneyType::currencyName);
    type.Field("sprite", &UIMoneyType::sprite);
    type.Field("text", &UIMoneyType::text).Required();
    type.Field("icon", &UIMoneyType::icon).Required();
    type.Field("canvas", &UIMoneyType::canvas).Required();
}

void UIMoneys::UIMoneyType::Show() {
    if (std::exchange(hidden, false)) {
        canvas->GetNode()->SetActive(true);
        tween::Scale(canvas->GetNode(), 1, counterPopSeconds)
            .From(0.0f)
            .SetEase(tween::Ease::OutBack);
    }
}

void UIMoneys::UIMoneyType::Hide() {
    if (!std::exchange(hidden, true)) {
        canvas->GetNode()->SetActive(false);
    }
}

SKERRY_REGISTER(UIMoneys);

void UIMoneys::Describe(Type<UIMoneys>& type) {
    type.Base<UIScreen>();
    type.Field("moneyTypes", &UIMoneys::moneyTypes);
}

void UIMoneys::OnCreate() {
    currencyInterface = User::GetData();
    for (UIMoneyType& record : moneyTypes) {
        if (!record.canvas->GetNode()->IsActiveSelf()) {
            // `hidden` starts as false, so a counter authored inactive must be marked here, or
            // Show would take it for visible and do nothing.
            record.Hide();
        }
    }
}

UIMoneys::UIMoneyType* UIMoneys::GetMoneyType(MoneyType moneyType) {
    const auto found = std::ranges::find(moneyTypes, moneyType, &UIMoneyType::type);
    return found == moneyTypes.end() ? nullptr : &*found;
}

void UIMoneys::UpdateMoneyText(bool counter, MoneyType moneyType, float counterTime, int value) {
    UIMoneyType* record = GetMoneyType(moneyType);
    if (record == nullptr) {
        return;
    }

    // The value -1 stands for the wallet, so it cannot be shown as an amount itself.
    const int amount =
        value == walletBalance ? currencyInterface->GetMoneys(false, moneyType) : value;
    // The first call finds no earlier amount and so writes even a 0. A repeat returns below and
    // leaves a running count to finish.
    const std::optional<int> before = std::exchange(record->lastAmount, amount);
    if (before == amount) {
        return;
    }

    const auto [shown, suffix] = Utilities::GetFormatedMoneys(amount);
    const int decimals = suffix.empty() ? 0 : 1;
    // The target is stored at once, so a count cut short on its way from 10 to 20 is followed by
    // one that starts at 20.
    float from = std::exchange(record->tempMoneys, shown);
    if (before && Utilities::GetFormatedMoneys(*before).suffix != suffix) {
        // Both ends must be in the same unit. If 1500 is shown as 1.5 and a suffix, the unit is
        // 1000, and an earlier 900 becomes 0.9 rather than counting from 900 to 1.5.
        const float unit = suffix.empty() ? 1 : static_cast<float>(amount) / shown;
        from = static_cast<float>(*before) / unit;
    }

    // A slower count that is still running would otherwise end on an older balance.
    record->counting.Stop();
    if (counter) {
        record->counting = UIManager::GetModule<UIEffects>()->TextCounter(
            record->text, from, shown, counterTime, std::string(suffix), "", decimals);
    } else {
        record->text->SetText(text::Fixed(shown, decimals).append(suffix));
    }
}

void UIMoneys::FlyMoneys(Ref<TextLabel> fromText, int count, MoneyType moneyType) {
    // The source counts down even when the currency has no counter to fly to.
    UIManager::GetModule<UIEffects>()->TextCounter(fromText, static_cast<float>(count), 0,
                                                   sourceCountdownSeconds);
    FlyMoneys(RectTransform::Of(*fromText->GetNode()), count, moneyType);
}

void UIMoneys::FlyMoneys(Ref<RectTransform> fromRect, int count, MoneyType moneyType) {
    if (const UIMoneyType* record = GetMoneyType(moneyType)) {
        UIManager::GetModule<UIEffects>()->FlyObject(fromRect,
                                                     RectTransform::Of(*record->icon->GetNode()),
                                                     moneyFlightSeconds, record->sprite, count);
        tween::AfterRealTime(moneyFlightSeconds,
                             {this, [this, moneyType] { UpdateMoneyText(true, moneyType); }});
    }
}

void UIMoneys::SetNewMoneyIcon(MoneyType moneyType, Ref<Sprite> sprite) {
    if (UIMoneyType* record = GetMoneyType(moneyType)) {
        record->SetSprite(sprite);
        record->icon->sprite = sprite;
    }
}

} // namespace Nerith::Core
