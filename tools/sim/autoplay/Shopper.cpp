/*
 * Decides when a visit to the upgrades is due and makes it by taps: first the HUD's button, then
 * the buy button of each upgrade that leaves enough money over. WantsToShop is the test to make
 * beforehand, since Shop does not look at the clock. Shop sets the next visit before it taps, so a
 * visit that fails at the first button also waits the full interval.
 */
#include "sim/autoplay/Shopper.h"

#include "framework/screens/UIManager.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "game/progression/upgrades/UpgradeCollection.h"
#include "game/screens/UIGame.h"
#include "game/screens/upgrades/UIUpgrades.h"
#include "sim/Hand.h"

namespace sim {

using namespace game;

namespace {

constexpr float secondsBetweenVisits = 45;
constexpr double secondsForScreenToSettle = 0.8;

/// It buys only what it could pay for so many times over, since buildings come first.
constexpr int spareFactor = 2;

// The balance is taken in the upgrade's own currency. At a price of 100 it must be at least 200.
// Upgrades at level 0 are passed over.
bool IsWorthBuying(const Ref<Upgrade>& upgrade) {
    return upgrade->GetLevel() > 0 && !upgrade->IsMaxLevelReached() &&
           upgrade->GetCurrentUpgradePrice() * spareFactor <=
               User::GetData()->GetMoneys(upgrade->GetCurrentGradeCurrency());
}

const std::vector<Ref<Upgrade>>& AllUpgrades() {
    return DiNodeExternal::Get<UpgradeCollection>()->GetUpgradesCollection();
}

// The wait after the tap lets the screen change before the next test of what is in reach. The node
// must not be null.
bool TapIfInReach(Simulation& simulation, Ref<Node> node) {
    if (!node->IsActive() || !Hand::ObstacleToTap(node).empty()) {
        return false;
    }
    Hand([&] { simulation.Step(); }).Tap(node);
    simulation.RunFor(secondsForScreenToSettle);
    return true;
}

} // namespace

bool Shopper::WantsToShop() const {
    return Time::Now() >= _nextVisitTime && std::ranges::any_of(AllUpgrades(), IsWorthBuying);
}

void Shopper::Shop(Simulation& simulation) {
    _nextVisitTime = Time::Now() + secondsBetweenVisits;

    // A copy, since the stage may end while it is in there.
    const std::vector<Ref<Upgrade>> onSale = AllUpgrades();
    const Ref<UIUpgrades> screen = UIManager::GetModule<UIUpgrades>();
    if (!TapIfInReach(simulation,
                      UIManager::GetModule<UIGame>()->GetNode()->FindChild("Upgrades"))) {
        return;
    }

    for (const Ref<Upgrade>& upgrade : onSale) {
        // The price is tested again for each upgrade, since a purchase lowers the balance: with
        // 250 and two prices of 100, the first passes, and the 150 left is too little for the
        // second.
        if (screen && IsWorthBuying(upgrade) &&
            TapIfInReach(simulation,
                         screen->GetUpgradeData(upgrade)->slot->BuyButton()->GetNode())) {
            Log::Info("autoplay {:.0f} s: bought {}", Time::SinceSceneLoad(), upgrade->Name());
        }
    }
}

} // namespace sim
