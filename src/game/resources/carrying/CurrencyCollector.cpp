/*
 * Moves money and crystals between the world and the wallet, and gathers the feedback into
 * batches. A pickup or a payment changes the balance in User at once, but for the counter it only
 * raises a flag in the CurrencyData of its currency; UpdateMoneys later shows what has gathered
 * and clears it. LoadMoneyData has to run before money is picked up or paid, as it supplies the
 * sprites and the worth that payments are scaled by.
 */
#include "game/resources/carrying/CurrencyCollector.h"

#include "engine/platform/Haptics.h"
#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/camera/CameraHandler.h"
#include "framework/config/Database.h"
#include "framework/config/Settings.h"
#include "framework/functions/Utilities.h"
#include "framework/user/User.h"
#include "game/resources/MoneyRemoteLoader.h"
#include "game/resources/ResourceView.h"
#include "game/resources/WalletFeedback.h"

namespace game {
namespace {

constexpr float walletBatchSeconds = 0.1f;
constexpr float counterSeconds = 0.3f;
// Far shorter than a usual frame, so in effect one icon per currency flies in a frame, however
// many items are picked up in it.
constexpr float flyingIconInterval = 0.0001f;
constexpr float visiblePaymentInterval = 0.05f;
constexpr float toastOffset = 2;

// Payments grow over so many of them, up to the worth of so many banknotes.
constexpr float paymentsToLargest = 50;
constexpr double largestPaymentInNotes = 100;

Ref<Sprite> CrystalSprite() {
    return Database::GetDatabase()->sprites.At("crystal");
}

} // namespace

void CurrencyCollector::LoadMoneyData() {
    const Ref<MoneyResourceData> money = MoneyResourceData::Get();
    moneySpriteCount = money->GetUISprite();
    moneySpriteFly = money->GetMoneyAnimationSprite();
    moneyValue = money->GetValue();
}

CurrencyCollector::CurrencyData& CurrencyCollector::DataOf(MoneyType moneyType) {
    return moneyType == MoneyType::MainCurrency ? datas.front() : datas.back();
}

void CurrencyCollector::AddMoneysToStorage(const ResourcePtr& resource, MoneyType moneyType) {
    CurrencyData& data = DataOf(moneyType);
    const int worth = resource->GetData()->GetValue();
    // Added up as double, so that two large ints can't overflow before the result is cut back to
    // int.
    data.moneyNotUpdatedCount =
        TruncateToInt(static_cast<double>(worth) + data.moneyNotUpdatedCount);

    // A resource without a world object is still credited below. The icon goes first, because it
    // needs the view's position.
    if (const Ref<ResourceView> view = resource->GetViewInstance()) {
        FlyIcon(view->Position(), data);
        view->OnResourceTaken();
        view->SetViewHolder({});
        view->DestroyInstance();
    }

    User::GetData()->AddMoneys(worth, false, moneyType, 0, resource->GetSourceName());
    SetUpdateMoneysFlag(walletBatchSeconds, data);
}

void CurrencyCollector::FlyIcon(Vector3 from, CurrencyData& data) const {
    if (Time::Now() <= data.lastMoneysFlyTime || WalletFeedback::IsHidden() ||
        !Utilities::IsInFrustum(from, CameraHandler::MainCamera())) {
        return;
    }

    data.lastMoneysFlyTime = Time::Now() + flyingIconInterval;
    const bool isMoney = data.moneyType == MoneyType::MainCurrency;
    WalletFeedback::FlyToCounter(isMoney ? moneySpriteFly : CrystalSprite(), from, data.moneyType);
}

// The least of three amounts: the curve's, the required value and the balance. With a banknote
// worth 5 and a curve value of 0.1 the curve gives 0.1 * 500 + 1 = 51, and a balance of 30 cuts
// that to 30. The 1 keeps the wanted amount above nothing where the curve is at 0.
int CurrencyCollector::GetIncreasingMoneyValue(int requiredValue, int paymentsSoFar) const {
    const float progress = Clamp01(static_cast<float>(paymentsSoFar) / paymentsToLargest);
    const float share = Settings::GetSettings()->moneySpendCurve.Evaluate(progress);
    const int wanted = TruncateToInt(share * (moneyValue * largestPaymentInNotes) + 1);

    const int balance = User::GetData()->GetMoneys(MoneyType::MainCurrency);
    return std::max(std::min({wanted, requiredValue, balance}), 0);
}

ResourcePtr CurrencyCollector::GetMoneyResource(int requiredValue, int collectedResources,
                                                MoneyType moneyType, Vector3 spawnPos,
                                                Quaternion spawnRot) {
    const bool isMoney = moneyType == MoneyType::MainCurrency;
    const int amount = isMoney ? GetIncreasingMoneyValue(requiredValue, collectedResources) : 1;
    User::GetData()->RemoveMoneys(amount, false, moneyType, 0, "buying_building");

    CurrencyData& data = DataOf(moneyType);
    SetUpdateMoneysFlag(walletBatchSeconds, data);

    ResourcePtr payment = isMoney ? MoneyRemoteLoader::instance->GetPlayerMoneyType()->CreateModel()
                                  : ResourceData::Named("Crystal")->CreateModel();
    payment->SetNewValue(amount);

    // At most one payment per 0.05 seconds and currency gets a world object; the others are
    // returned without one.
    if (Time::Now() > data.createMoneyViewDelay) {
        data.createMoneyViewDelay = Time::Now() + visiblePaymentInterval;
        const Ref<ResourceView> view = payment->InstantiateView();
        view->GetNode()->SetPose(spawnPos, spawnRot);
        view->OnResourceGiven();
    }
    return payment;
}

void CurrencyCollector::SetUpdateMoneysFlag(float delay, CurrencyData& data) {
    // Only the first change of a batch sets the time. Changes at 1.00 and 1.06 are both due at
    // 1.10, so a steady stream can't put the update off.
    if (!std::exchange(data.needToUpdateMoneys, true)) {
        data.updateMoneysLastTime = Time::Now() + delay;
    }
}

void CurrencyCollector::UpdateMoneys(Vector3 characterPosition) {
    for (CurrencyData& data : datas) {
        if (!data.needToUpdateMoneys || Time::Now() < data.updateMoneysLastTime) {
            continue;
        }

        Haptics::Impulse(HapticStrength::Light);
        AdvertisingAdapter::ShowInterstitialAd();
        // Payments don't add to this count, so a batch of payments alone moves the counter but
        // shows no toast.
        if (data.moneyNotUpdatedCount != 0 && !WalletFeedback::IsHidden()) {
            ShowToast(characterPosition, data);
        }
        WalletFeedback::CountToBalance(data.moneyType, counterSeconds);

        data.moneyNotUpdatedCount = 0;
        data.needToUpdateMoneys = false;
    }
}

void CurrencyCollector::ShowToast(Vector3 characterPosition, const CurrencyData& data) {
    const bool isMoney = data.moneyType == MoneyType::MainCurrency;
    WalletFeedback::ShowGain({.amount = data.moneyNotUpdatedCount,
                              .sprite = isMoney ? moneySpriteCount : CrystalSprite(),
                              .position = characterPosition + axis::right * toastOffset,
                              .restartsCount = data.moneyType != lastUsedType});
    lastUsedType = data.moneyType;
}

} // namespace game
