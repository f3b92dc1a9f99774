/*
 * Keeps a pair of batches for each listed currency, one for gains and one for losses, filled by
 * wallet events and emptied by a check on every frame.
 */
#pragma once

#include "framework/user/ICurrency.h"
#include "game/analytics/MovementBatch.h"

#include <array>

namespace game {

/// Reports what goes into and out of the wallet.
class ZorvankitMoneyLogging final : public Component {
public:
    static void Describe(Type<ZorvankitMoneyLogging>& type);

private:
    struct CurrencyLogData {
        MoneyType moneyType;
        MovementBatch income;
        MovementBatch outcome;
    };

    void OnFirstFrame() override;
    void OnFrame() override;

    void OnMoneysChanged(int count, MoneyType moneyType, ChangeType changeType,
                         const std::string& place);
    void Report(MoneyType moneyType, Movement movement,
                const std::optional<MovementBatch::Total>& total) const;

    bool _showLogs = false;
    // Looked up by the enum's numeric value, so the order must match MoneyType, and a new currency
    // needs an entry here.
    std::array<CurrencyLogData, 3> logsData{
        {{MoneyType::MainCurrency}, {MoneyType::SecondaryCurrency}, {MoneyType::HardCurrency}}};
};

} // namespace game
