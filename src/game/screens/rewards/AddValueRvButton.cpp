/*
 * Runs a reward button from showing to hiding: it works out the amount on enable, brings back a
 * stored rest, counts that rest down each frame, and pays when the advert reports success. The
 * stamp and the running flag together describe the rest: ShowResting changes the flag along with
 * the look, while a stamp above 0 is what gets stored. The cooldown must be read before a stored
 * stamp is tried, because SetRvTimeout measures the stamp against it.
 */
#include "game/screens/rewards/AddValueRvButton.h"

#include "engine/base/Text.h"
#include "engine/platform/Preferences.h"
#include "framework/audio/AudioHandler.h"
#include "framework/functions/Utilities.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "game/progression/levels/UpgradesLevelService.h"
#include "game/resources/producers/MoneyCollectors.h"
#include "sdk/core/ZorvanKit.h"

namespace game {
namespace {

constexpr float valueRewardVolume = 0.5f;
constexpr float rewardCountSeconds = 0.5f;

} // namespace

SKERRY_REGISTER(AddValueRvButton);

void AddValueRvButton::Describe(Type<AddValueRvButton>& type) {
    type.Field("_buttonAccessController", &AddValueRvButton::_buttonAccessController).Required();
    type.Field("_button", &AddValueRvButton::_button).Required();
    type.Field("_moneysText", &AddValueRvButton::_moneysText);
    type.Field("rewardADButton", &AddValueRvButton::rewardADButton).Required();
    type.Field("_rvTimeText", &AddValueRvButton::_rvTimeText).Required();
    type.Field("_rvButtonContent", &AddValueRvButton::_rvButtonContent).Required();
    type.Field("_adPlace", &AddValueRvButton::_adPlace);
    type.Field("_valueType", &AddValueRvButton::_valueType);
    type.Field("onValueAdded", &AddValueRvButton::onValueAdded);
    type.Operation("OnRvMoneysCollect", &AddValueRvButton::OnRvMoneysCollect);
}

void AddValueRvButton::OnCreate() {
    _levelService = UpgradesLevelService::Get();
}

void AddValueRvButton::OnEnable() {
    _cooldown = static_cast<float>(ZorvanKit::gameConfig().upgrades_add_xp_cooldown);
    // The amount stays fixed until the next enable, so the payout matches what the label promised.
    WorkOutReward();
    EndTimeout();

    // A stamp that is missing or cannot be parsed becomes 0, which starts no rest.
    const double stamp = text::ParseDouble(Preferences::GetString(TimeoutKey(), "0")).value_or(0);
    if (stamp > 0) {
        SetRvTimeout(stamp);
    }
}

void AddValueRvButton::OnFrame() {
    if (!_timeoutIsRunning) {
        return;
    }

    const float age = Utilities::SecondsPassedFromTimestamp(_timeoutStamp);
    _rvTimeText->SetText(text::MinutesAndSeconds(_cooldown - age));
    // With a cooldown of 60, an age of exactly 60 still rests and 61 ends it, in line with the
    // test in SetRvTimeout.
    if (age > _cooldown) {
        EndTimeout();
    }
}

void AddValueRvButton::OnDisable() {
    _buttonAccessController->SetButtonState(false);
    StoreTimeout();
}

void AddValueRvButton::WorkOutReward() {
    std::string amount;
    if (_valueType == ValueType::XP) {
        _valueToGive = _levelService->GetCurrentMaxXP() *
                       ZorvanKit::gameConfig().upgrades_add_xp_multiplicator;
        amount = text::Fixed(_valueToGive, 0) + " XP";
    } else {
        // Cut to a whole number both for the label and in GiveReward, so the two agree.
        _valueToGive = static_cast<float>(ProductionMoneyCollector::GetProductionMoneys());
        amount = Utilities::GetFormatedMoneysText(TruncateToInt(_valueToGive));
    }

    if (_moneysText) {
        _moneysText->SetText("+" + amount);
    }
}

void AddValueRvButton::OnRvMoneysCollect() {
    // Blocks a second tap while the advert runs; OnAdvertEnded opens the button again.
    _button->GetButton()->SetInteractable(false);
    AudioHandler::PlayClip("reward_click", valueRewardVolume);
    AdvertisingAdapter::ShowRewardedAdWithHardCurrency({this, &AddValueRvButton::OnAdvertEnded},
                                                       _adPlace);
}

void AddValueRvButton::OnAdvertEnded(bool hasReward, AdvertisingAdapter::SuccessType how) {
    rewardADButton->UpdateButton();
    _button->GetButton()->SetInteractable(!_timeoutIsRunning);
    if (!hasReward) {
        return;
    }

    AudioHandler::PlayClip("add_reward", valueRewardVolume);
    GiveReward();
    onValueAdded();

    if (how != AdvertisingAdapter::SuccessType::UseTickedAds) {
        // The rest starts when the advert ends, not when it was asked for.
        SetRvTimeout(Utilities::GetTimestamp());

        // A whole save, so that the rest never outlives its reward.
        StoreTimeout();
        User::GetData()->SaveData();
    }
}

void AddValueRvButton::GiveReward() const {
    if (_valueType == ValueType::XP) {
        _levelService->AddExp(_valueToGive, std::nullopt);
    } else {
        User::GetData()->AddMoneys(TruncateToInt(_valueToGive), false, MoneyType::MainCurrency,
                                   rewardCountSeconds, "upgrades_reward");
    }
}

void AddValueRvButton::SetRvTimeout(double stamp) {
    // A stamp older than the cooldown is passed over, so a rest that ran out while the game was
    // closed leaves the button ready.
    if (Utilities::SecondsPassedFromTimestamp(stamp) <= _cooldown) {
        _timeoutStamp = stamp;
        ShowResting(true);
    }
}

void AddValueRvButton::EndTimeout() {
    _timeoutStamp = 0;
    ShowResting(false);
}

void AddValueRvButton::ShowResting(bool resting) {
    _timeoutIsRunning = resting;
    _rvTimeText->GetNode()->SetActive(resting);
    _rvButtonContent->SetActive(!resting);

    // The controller ignores SetButtonState while it is disabled, so it is enabled just for this
    // call. During a rest it is then left disabled, which stops other callers from lighting the
    // button early.
    _buttonAccessController->SetEnabled(true);
    _buttonAccessController->SetButtonState(!resting);
    _buttonAccessController->SetEnabled(!resting);
}

void AddValueRvButton::StoreTimeout() const {
    // With no rest the old stamp stays in the preferences, where the age test in SetRvTimeout
    // turns it down.
    if (_timeoutStamp > 0) {
        Preferences::SetString(TimeoutKey(), text::Shortest(_timeoutStamp));
    }
}

} // namespace game
