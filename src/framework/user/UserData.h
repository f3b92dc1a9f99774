#pragma once

#include "framework/user/ICurrency.h"

namespace Nerith::Core {

/// The player's wallet, and the game's one save event. That is raised every 100 seconds of play,
/// when the app goes to the background or quits, and by `SaveData`, which the game calls too where
/// one moment changes things that must be stored together, such as a card picked or a building
/// completed.
class UserData final : public Component, public ICurrency {
public:
    static void Describe(Type<UserData>& type);

    int GetMoneys(bool getStageMoneys = false,
                  MoneyType moneyType = MoneyType::MainCurrency) const override;

    /// The stored balance, without the stage's counter.
    int GetMoneys(MoneyType moneyType) const { return GetMoneys(false, moneyType); }

    /// Balances stay between 0 and the largest integer, and a removal is never refused. With an
    /// `animateTime` the HUD counts to the new balance. `place` names the source for analytics.
    void AddMoneys(int value, bool countStageMoneys = false,
                   MoneyType moneyType = MoneyType::MainCurrency, float animateTime = 0,
                   const std::string& place = "") override;
    void RemoveMoneys(int value, bool countStageMoneys = false,
                      MoneyType moneyType = MoneyType::MainCurrency, float animateTime = 0,
                      const std::string& place = "") override;

    /// Raises `onDataSaved`, and then flushes the preferences.
    void SaveData();

    std::string nickname;

    /// Whatever lasts writes its preferences now. The wallet is the first to.
    Event<> onDataSaved;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    int* CounterFor(MoneyType moneyType, bool ofStage);
    void ChangeCounter(std::int64_t change, bool ofStage, MoneyType moneyType, float animateTime);
    void ReadWallet();
    void WriteWallet() const;
    Routine AutoSave();

    /// A failed write is logged by the store.
    Routine ReportWhenStored(std::uint64_t flush);

    int moneys = 0;
    int secondoryMoneys = 0;
    int tickets = 0;
    int currentStageMoneys = 0;
    int currentStageSecondoryMoneys = 0;
};

} // namespace Nerith::Core
