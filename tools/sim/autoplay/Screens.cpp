/*
 * Collects the buttons a finger could tap at this moment, leaves out those tied to an advert, and
 * taps one of the rest. Both tapping functions draw on that same filtered list and give Hand a
 * callback that steps the simulation. AsksForAdvertAt applies the same advert test to a bare point
 * on the screen.
 */
#include "sim/autoplay/Screens.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiRaycast.h"
#include "framework/adverts/UiRewardAdButton.h"
#include "game/screens/upgrades/UIUpgradeSlot.h"
#include "sim/Hand.h"
#include "sim/autoplay/Walker.h"

#include <algorithm>

namespace sim {

using namespace game;

namespace {

bool CanBeTapped(const Button& button) {
    return button.CanBeUsed() && Hand::ObstacleToTap(button.GetNode()).empty();
}

// A slot has a buy button as well, so being inside one is not enough: the button must be on the
// slot's own advert node. A UiRewardAdButton counts whether it is found up or down the hierarchy
// from the button.
bool OffersAdvert(const Button& button) {
    const Ref<UIUpgradeSlot> slot = button.FindInParents<UIUpgradeSlot>();
    return (slot && slot->AdvertButton()->GetNode() == button.GetNode()) ||
           button.FindInParents<UiRewardAdButton>() || button.FindInChildren<UiRewardAdButton>();
}

bool IsWayOut(const Button& button) {
    return button.Name() == "Close" || button.Name() == "Exit";
}

std::vector<Ref<Button>> ButtonsInReach() {
    std::vector<Ref<Button>> buttons = Scenes::FindAll<Button>();
    std::erase_if(buttons, [](const Ref<Button>& button) {
        return !CanBeTapped(*button) || OffersAdvert(*button);
    });
    return buttons;
}

} // namespace

bool IsScreenInTheWay() {
    return Walker::IsThumbCovered();
}

bool TapThroughScreen(Simulation& simulation) {
    // With no screen over the middle, as while fishing, only a way out is worth a tap.
    std::vector<Ref<Button>> buttons = ButtonsInReach();
    if (!IsScreenInTheWay()) {
        std::erase_if(buttons, [](const Ref<Button>& button) { return !IsWayOut(*button); });
    }
    if (buttons.empty()) {
        return false;
    }

    // A way out goes before all else: of Buy and Close, Close is tapped even when Buy comes first.
    // Without one, the first button found is taken, which the check for an empty list makes
    // possible.
    const auto close =
        std::ranges::find_if(buttons, [](const Ref<Button>& button) { return IsWayOut(*button); });
    const Ref<Button> chosen = close != buttons.end() ? *close : buttons.front();
    Hand([&] { simulation.Step(); }).Tap(chosen->GetNode());
    return true;
}

bool TapAnyButton(Simulation& simulation, Random& dice) {
    if (!IsScreenInTheWay()) {
        return false;
    }

    const std::vector<Ref<Button>> buttons = ButtonsInReach();
    if (buttons.empty()) {
        return false;
    }

    const Ref<Button> chosen = buttons[dice.Range(0, static_cast<int>(buttons.size()))];
    Hand([&] { simulation.Step(); }).Tap(chosen->GetNode());
    return true;
}

bool AsksForAdvertAt(Vector2 point) {
    // The touch may land on a part inside a button, such as its label, so the button is looked for
    // up the hierarchy. A point that nothing receives gives false.
    const Ref<Node> receiver = UiRaycast::TapReceiver(point);
    const Ref<Button> button = receiver ? receiver->FindInParents<Button>() : nullptr;
    return button && OffersAdvert(*button);
}

} // namespace sim
