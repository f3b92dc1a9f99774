/*
 * Holds the player's balances and nickname, reads them from Preferences on creation and writes
 * them back on saving. Changes go through ChangeCounter, which keeps a balance from 0 to the
 * largest int, and are then announced by event. AddMoneys and RemoveMoneys do not save by
 * themselves: SaveData runs when the app goes to the background or quits, and from the AutoSave
 * loop.
 */
#include "framework/user/UserData.h"

#include "engine/platform/Preferences.h"
#include "framework/counters/UIMoneys.h"
#include "framework/screens/UIManager.h"
#include "framework/user/UserSession.h"

namespace Nerith::Core {

namespace {

constexpr float autoSaveDelay = 100;

// Stored wallets are found by these exact spellings, so changing one would lose sight of the saved
// value.
constexpr std::string_view coinsKey = "moneys";
constexpr std::string_view crystalsKey = "seconodryMoneys";
constexpr std::string_view ticketsKey = "tickets";
constexpr std::string_view nicknameKey = "nickname";

int AsBalance(std::int64_t amount) {
    // Takes 64 bits so that a sum can pass the int range before it is cut: 30 - 50 gives 0, and
    // the largest int plus 10 stays the largest int.
    return static_cast<int>(Clamp(amount, 0, std::numeric_limits<int>::max()));
}

int ReadBalance(std::string_view key) {
    const int stored = Preferences::GetInt(key);
    if (stored < 0) {
        Log::Warning("The stored balance '{}' is {}; reading it as 0", key, stored);
    }
    return AsBalance(stored);
}

} // namespace

SKERRY_REGISTER(UserData);

void UserData::Describe(Type<UserData>& type) {
    type.Priority(-30);
    type.Field("moneys", &UserData::moneys);
    type.Field("secondoryMoneys", &UserData::secondoryMoneys);
    type.Field("tickets", &UserData::tickets);
    type.Field("nickname", &UserData::nickname);
    type.Operation("AddMoneys", &UserData::AddMoneys);
    type.Operation("SaveData", &UserData::SaveData);
}

void UserData::OnCreate() {
    // The wallet is written as a listener of the same event that SaveData raises for everyone.
    onDataSaved.Add(this, &UserData::WriteWallet);
    ReadWallet();

    App::Current().onBackground.Add(this, &UserData::SaveData);
    App::Current().onQuit.Add(this, &UserData::SaveData);
}

void UserData::OnFirstFrame() {
    Start(AutoSave());
}

int UserData::GetMoneys(bool getStageMoneys, MoneyType moneyType) const {
    const auto total = [getStageMoneys](std::int64_t stored, int ofStage) {
        // `stored` is 64 bits wide, so adding the stage's part cannot overflow before AsBalance
        // limits it.
        return AsBalance(getStageMoneys ? stored + ofStage : stored);
    };

    switch (moneyType) {
    case MoneyType::MainCurrency:
        return total(moneys, currentStageMoneys);
    case MoneyType::SecondaryCurrency:
        return total(secondoryMoneys, currentStageSecondoryMoneys);
    case MoneyType::HardCurrency:
        // Tickets have no stage counter, so `getStageMoneys` makes no difference.
        return tickets;
    }
    return 0;
}

void UserData::AddMoneys(int value, bool countStageMoneys, MoneyType moneyType, float animateTime,
                         const std::string& place) {
    ChangeCounter(value, countStageMoneys, moneyType, animateTime);
    OnMoneysChanged(value, moneyType, ChangeType::add, place);
}

void UserData::RemoveMoneys(int value, bool countStageMoneys, MoneyType moneyType,
                            float animateTime, const std::string& place) {
    // Widened before the sign is turned, as the lowest int has no positive counterpart in 32 bits.
    ChangeCounter(-std::int64_t{value}, countStageMoneys, moneyType, animateTime);
    OnMoneysChanged(value, moneyType, ChangeType::remove, place);
}

int* UserData::CounterFor(MoneyType moneyType, bool ofStage) {
    switch (moneyType) {
    case MoneyType::MainCurrency:
        // A stage change leaves the stored balance alone. With 100 stored and 20 from the stage,
        // removing 50 from the stage counter leaves 0 there and 100 stored, not 70 in total.
        return ofStage ? &currentStageMoneys : &moneys;
    case MoneyType::SecondaryCurrency:
        return ofStage ? &currentStageSecondoryMoneys : &secondoryMoneys;
    case MoneyType::HardCurrency:
        return &tickets;
    }
    return nullptr;
}

void UserData::ChangeCounter(std::int64_t change, bool ofStage, MoneyType moneyType,
                             float animateTime) {
    if (int* counter = CounterFor(moneyType, ofStage)) {
        *counter = AsBalance(*counter + change);
    }
    // With a time of 0 the counters on screen are not told from here.
    if (animateTime > 0) {
        if (const Ref<UIMoneys> counters = UIManager::GetModule<UIMoneys>()) {
            counters->UpdateMoneyText(true, moneyType, animateTime);
        }
    }
}

void UserData::SaveData() {
    // Listeners write their values first, so that the flush includes them.
    onDataSaved();
    Preferences::FlushInBackground();
}

void UserData::ReadWallet() {
    moneys = ReadBalance(coinsKey);
    secondoryMoneys = ReadBalance(crystalsKey);
    tickets = ReadBalance(ticketsKey);
    nickname = Preferences::GetString(nicknameKey, "Player");
}

void UserData::WriteWallet() const {
    Preferences::SetInt(coinsKey, moneys);
    Preferences::SetInt(crystalsKey, secondoryMoneys);
    Preferences::SetInt(ticketsKey, tickets);
    Preferences::SetString(nicknameKey, nickname);
}

Routine UserData::AutoSave() {
    const Ref<UserSession> session = Find<UserSession>();
    while (true) {
        co_await RealSeconds(autoSaveDelay);
        // A save that falls due while the session is not running waits until it runs again.
        co_await Until([session] { return session->IsRunning(); });

        SaveData();
        // The flush number is taken right after SaveData, and a routine of its own waits for it,
        // so a slow write does not hold up the next round.
        Start(ReportWhenStored(Preferences::LatestFlush()));
    }
}

Routine UserData::ReportWhenStored(std::uint64_t flush) {
    co_await Until([] { return !Preferences::IsWriting(); });
    // That writing has ended does not show that this flush was stored, so it is asked for
    // separately.
    if (Preferences::IsStored(flush)) {
        Log::Info("Auto save complete");
    }
}

} // namespace Nerith::Core
