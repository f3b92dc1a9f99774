#pragma once

#include "framework/Prelude.h"

#include <string>

namespace Nerith::Core {

/// Switches and constants of the whole game.
class Settings final : public Asset {
public:
    static void Describe(Type<Settings>& type);

    /// Empty when the asset is missing.
    static Ref<Settings> GetSettings();

    /// Shows the debug panel. It is also set when the app was started for debugging.
    bool isDebug = false;
    bool debugNoInternet = false;
    bool disableTutorials = false;
    bool afkCheckDisabled = false;
    bool disableLvlup = false;

    int maxHeightInStack = 35; ///< Items in one column of a carried stack.
    bool spawnVillagers = true;
    bool spawnUpgradeCharacters = true;
    float playerSpeed = 0; ///< Before upgrades.

    /// Grows the amounts paid into an intake at each step, as the payment goes from 0 to 1.
    AnimationCurve moneySpendCurve;

    std::string gameURL; ///< The game's page in the store.

private:
    void OnEnable() override;

    inline static Ref<Settings> cachedInstance;
};

} // namespace Nerith::Core
