/*
 * Turns wallet changes into analytics events. A change normally joins the batch of its currency
 * and direction, which comes back out when the place changes or, through the check in OnFrame,
 * after a quiet spell. Both ways lead to Report, which ignores an absent total and picks the event
 * by currency.
 */
#include "game/analytics/ZorvankitMoneyLogging.h"

#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "sdk/core/ZorvanKit.h"

namespace game {

SKERRY_REGISTER(ZorvankitMoneyLogging);

void ZorvankitMoneyLogging::Describe(Type<ZorvankitMoneyLogging>& type) {
    type.Field("_showLogs", &ZorvankitMoneyLogging::_showLogs);
}

void ZorvankitMoneyLogging::OnFirstFrame() {
    User::GetData()->OnMoneysChanged.Add(this, &ZorvankitMoneyLogging::OnMoneysChanged);
}

void ZorvankitMoneyLogging::OnFrame() {
    for (CurrencyLogData& data : logsData) {
        Report(data.moneyType, Movement::income, data.income.TakeIfDue());
        Report(data.moneyType, Movement::outcome, data.outcome.TakeIfDue());
    }
}

void ZorvankitMoneyLogging::OnMoneysChanged(int count, MoneyType moneyType, ChangeType changeType,
                                            const std::string& place) {
    const bool isIncome = changeType == ChangeType::add;
    const Movement movement = isIncome ? Movement::income : Movement::outcome;
    // The balance is taken to include the change already, so the change is undone to get the
    // earlier amount: a gain of 50 that leaves 150 gives 100, and a spend of 30 that leaves 120
    // gives 150.
    const double balance = User::GetData()->GetMoneys(moneyType);
    const int before = TruncateToInt(isIncome ? balance - count : balance + count);

    // These two come as one sum, so there is nothing to wait for.
    if (place == (isIncome ? "taxes" : "upgrade")) {
        // Bypasses the batch, so one that is already open stays open and may be reported after
        // this sum.
        Report(moneyType, movement, MovementBatch::Total{count, before, place});
        return;
    }

    CurrencyLogData& data = logsData.at(static_cast<std::size_t>(moneyType));
    Report(moneyType, movement, (isIncome ? data.income : data.outcome).Add(count, before, place));
}

void ZorvankitMoneyLogging::Report(MoneyType moneyType, Movement movement,
                                   const std::optional<MovementBatch::Total>& total) const {
    if (!total) {
        return;
    }
    if (_showLogs) {
        LogMovement(movement, EnumName(moneyType), *total);
    }

    // HardCurrency matches no branch here, so it shows up in the log at most.
    if (moneyType == MoneyType::SecondaryCurrency) {
        TrackResourceMovement(movement, "crystal", *total);
    } else if (moneyType == MoneyType::MainCurrency && movement == Movement::income) {
        ZorvanKit::trackSoftIncome(total->amount, total->start, total->place);
    } else if (moneyType == MoneyType::MainCurrency) {
        ZorvanKit::trackSoftOutcome(total->amount, total->start, total->place);
    }
}

} // namespace game
