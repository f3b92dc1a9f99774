#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "framework/screens/UIScreen.h"
#include "framework/user/ICurrency.h"

#include <optional>

namespace Nerith::Core {

/// The HUD's counter of each currency. They change only when somebody asks them to.
class UIMoneys final : public UIScreen {
public:
    struct UIMoneyType {
        static void Describe(Type<UIMoneyType>& type);

        void Show();
        void Hide();
        void SetSprite(Ref<Sprite> flying) { sprite = flying; }

        MoneyType type = MoneyType::MainCurrency;
        std::string currencyName;
        Ref<Sprite> sprite; ///< What flies into this counter.
        Ref<TextLabel> text;
        Ref<UiImage> icon;
        Ref<FadeGroup> canvas;

        /// The number shown, in the unit of its suffix.
        float tempMoneys = -1;
        std::optional<int> lastAmount;
        RoutineHandle counting;
        bool hidden = false;
    };

    static constexpr int walletBalance = -1;

    static void Describe(Type<UIMoneys>& type);

    /// Shows `value`; with `counter`, by counting to it over `counterTime` seconds.
    void UpdateMoneyText(bool counter = false, MoneyType moneyType = MoneyType::MainCurrency,
                         float counterTime = 1, int value = walletBalance);

    /// Flies one icon for each unit into the counter, which then counts to the balance.
    void FlyMoneys(Ref<RectTransform> fromRect, int count,
                   MoneyType moneyType = MoneyType::MainCurrency);

    /// The same from a label, which counts down to 0.
    void FlyMoneys(Ref<TextLabel> fromText, int count,
                   MoneyType moneyType = MoneyType::MainCurrency);

    /// Null for a currency that has no counter.
    UIMoneyType* GetMoneyType(MoneyType moneyType);
    void SetNewMoneyIcon(MoneyType moneyType, Ref<Sprite> sprite);

private:
    void OnCreate() override;

    std::vector<UIMoneyType> moneyTypes;
    Ref<ICurrency> currencyInterface;
};

} // namespace Nerith::Core
