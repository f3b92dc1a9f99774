#pragma once

#include "framework/user/UserData.h"
#include "game/resources/IResource.h"

#include <array>

namespace game {

/// The player's way to the wallet: picked-up money and crystals go in, and payments come out. The
/// counter, the toast and the haptic pulse are shared by all changes within a tenth of a second.
class CurrencyCollector {
public:
    /// Reads the stage's money, which must have its colour and worth by then.
    void LoadMoneyData();

    void AddMoneysToStorage(const ResourcePtr& resource, MoneyType moneyType);

    /// Takes one payment from the wallet. They grow with `collectedResources`, the number so far.
    ResourcePtr GetMoneyResource(int requiredValue, int collectedResources, MoneyType moneyType,
                                 Vector3 spawnPos, Quaternion spawnRot);

    /// For the player's holder to call every frame.
    void UpdateMoneys(Vector3 characterPosition);

private:
    /// The times are game time.
    struct CurrencyData {
        MoneyType moneyType = MoneyType::MainCurrency;
        float updateMoneysLastTime = 0;
        float lastMoneysFlyTime = 0;
        float createMoneyViewDelay = 0;
        int moneyNotUpdatedCount = 0;
        bool needToUpdateMoneys = false;
    };

    static void SetUpdateMoneysFlag(float delay, CurrencyData& data);

    CurrencyData& DataOf(MoneyType moneyType);
    int GetIncreasingMoneyValue(int requiredValue, int paymentsSoFar) const;
    void FlyIcon(Vector3 from, CurrencyData& data) const;
    void ShowToast(Vector3 characterPosition, const CurrencyData& data);

    Ref<Sprite> moneySpriteCount;
    Ref<Sprite> moneySpriteFly;
    int moneyValue = 0;
    std::array<CurrencyData, 2> datas{{{MoneyType::MainCurrency}, {MoneyType::SecondaryCurrency}}};
    MoneyType lastUsedType = MoneyType::MainCurrency;
};

} // namespace game
