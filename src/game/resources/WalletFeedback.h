#pragma once

#include "framework/user/UserData.h"
#include "game/resources/IResource.h"

namespace game {

/// What the screen does when money changes hands out in the world.
class WalletFeedback {
public:
    struct Gain {
        int amount = 0;
        Ref<Sprite> sprite;
        Vector3 position;
        float scale = 1;

        /// Otherwise it adds to the count of a toast that is still up.
        bool restartsCount = false;
    };

    /// Whether the debug panel has hidden the interface.
    static bool IsHidden();

    /// Sends one icon from a point in the world to the currency's counter.
    static void FlyToCounter(Ref<Sprite> sprite, Vector3 from, MoneyType currency);

    /// A rising toast.
    static void ShowGain(const Gain& gain);

    /// Lets the counter run to what the wallet holds.
    static void CountToBalance(MoneyType currency, float seconds);

    static void SetCounterIcon(MoneyType currency, Ref<Sprite> sprite);
};

} // namespace game
