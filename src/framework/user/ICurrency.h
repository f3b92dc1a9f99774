#pragma once

#include "framework/Prelude.h"

#include <string>

namespace Nerith::Core {

/// Coins, crystals and tickets.
enum class MoneyType { MainCurrency, SecondaryCurrency, HardCurrency };

enum class ChangeType { add, remove };

/// A holder of the three currencies. Coins and crystals also have a counter for the present stage
/// alone, which is never stored.
class ICurrency {
public:
    virtual ~ICurrency() = default;

    virtual int GetMoneys(bool getStageMoneys, MoneyType moneyType) const = 0;
    virtual void AddMoneys(int value, bool countStageMoneys, MoneyType moneyType, float animateTime,
                           const std::string& place) = 0;
    virtual void RemoveMoneys(int value, bool countStageMoneys, MoneyType moneyType,
                              float animateTime, const std::string& place) = 0;

    /// After each change, with the amount that was asked for and the place that the caller named.
    Event<int, MoneyType, ChangeType, const std::string&> OnMoneysChanged;
};

} // namespace Nerith::Core
