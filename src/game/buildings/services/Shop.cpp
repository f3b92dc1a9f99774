/*
 * Runs the shop's money, its upgrade pad and the arrow above it. The pad's trigger stays off from
 * OnCreate until OpenDoors, which Upgrade calls each time and SetFunctionalState calls when a
 * pause ends. A visitor on the pad reaches OpenUpgradesPopup, which uses up the visit and does
 * nothing more until SetUpgradesActive. The arrow is separate: SetArrowState acts only on a
 * change, and its dismissal is kept in the preferences.
 */
#include "game/buildings/services/Shop.h"

#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "framework/movement/IMoveable.h"
#include "framework/screens/UIManager.h"
#include "game/screens/upgrades/UIUpgrades.h"

namespace game {
namespace {

constexpr std::string_view arrowDismissedKey = "Shop_arrow_disabled";

/// Whoever has just built or rescued the shop is on its pad for another reason.
constexpr float openingGraceSeconds = 1;

constexpr float arrowCheckSeconds = 0.5f;
constexpr float arrowScale = 500;
constexpr float arrowPopSeconds = 0.35f;
constexpr float arrowRestHeight = 0.44f;
constexpr float arrowBobHeight = 0.7f;
constexpr float arrowBobSeconds = 0.5f;

} // namespace

SKERRY_REGISTER(Shop);

void Shop::Describe(Type<Shop>& type) {
    type.Base<Building>();
    type.Field("notificationArrow", &Shop::notificationArrow).Required();
    type.Field("shopEnterTrigger", &Shop::shopEnterTrigger).Required();
    type.Field("_moneyGenerator", &Shop::_moneyGenerator).Required();
    type.Operation("OpenUpgradesPopup", &Shop::OpenUpgradesPopup);
    type.Operation("SetUpgradesActive", &Shop::SetUpgradesActive);
    type.Operation("SetArrowState", &Shop::SetArrowState);
}

void Shop::OnCreate() {
    Building::OnCreate();
    if (Preferences::GetInt(arrowDismissedKey) == 1) {
        disableArrow = true;
    }
    shopEnterTrigger->SetActive(false);
}

void Shop::Upgrade(bool isLoaded) {
    Building::Upgrade(isLoaded);
    if (buildingLevel() == 0) {
        _moneyGenerator->EnableGeneration(true);
    }
    OpenDoors();
}

void Shop::OpenDoors() {
    // Restarts the grace period, so an upgrade or the end of a pause also holds the screen back
    // for a second.
    _buildCompleteTimestamp = Time::Now();
    shopEnterTrigger->SetActive(true);
}

void Shop::SetFunctionalState(bool pause) {
    _moneyGenerator->PauseProductionAndStartRemoving(pause);
    if (pause) {
        SetArrowState(false);
        shopEnterTrigger->SetActive(false);
    } else {
        OpenDoors();
    }
}

void Shop::OpenUpgradesPopup(Ref<Collider> coll) {
    const Ref<IMoveable> visitor = coll->FindInParents<IMoveable>();
    // A running visitor or a held pointer does not use up the visit, so a later call can still
    // open the screen once the player stops.
    if (!visitor || !upgradesInteractable ||
        visitor->GetMovementState() == MovementState::running || Input::IsPointerHeld()) {
        return;
    }

    // Spent before the grace check: if the shop opened at 10 seconds and the player stops at 10.5,
    // nothing shows, and waiting on the pad does not help until SetUpgradesActive is called.
    upgradesInteractable = false;
    if (Time::Now() - _buildCompleteTimestamp >= openingGraceSeconds) {
        UIManager::GetModule<UIUpgrades>()->Show();
    }
}

Routine Shop::CheckUpgrades() {
    while (true) {
        co_await GameSeconds(arrowCheckSeconds);
        SetArrowState(UIManager::GetModule<UIUpgrades>()->GetAvailableUpgradesCount() > 0);
    }
}

void Shop::SetArrowState(bool state) {
    if (std::exchange(notificationEnabled, state) == state) {
        return;
    }

    if (state) {
        ShowArrow();
    } else {
        HideArrow();
    }
}

void Shop::ShowArrow() {
    tween::Scale(notificationArrow, arrowScale, arrowPopSeconds)
        .From(0)
        .SetEase(tween::Ease::OutBack);
    tween::LocalMoveY(notificationArrow, arrowBobHeight, arrowBobSeconds)
        .SetEase(tween::Ease::InOutSine)
        .SetLoops(tween::endless, tween::LoopType::Yoyo);
    notificationArrow->SetActive(true);
    prepareToDisableArrow = true;
}

void Shop::HideArrow() {
    const auto putAway = [arrow = notificationArrow] {
        // Ends the endless bob, which would otherwise go on moving the arrow after its height is
        // put back to 0.44.
        tween::Kill(arrow);
        arrow->SetActive(false);

        Vector3 rest = arrow->LocalPosition();
        rest.y = arrowRestHeight;
        arrow->SetLocalPosition(rest);
    };
    tween::Scale(notificationArrow, 0, arrowPopSeconds).OnComplete({this, putAway});

    if (prepareToDisableArrow) {
        disableArrow = true;
        Preferences::SetInt(arrowDismissedKey, 1);
        // Ends a running CheckUpgrades, whose next pass could bring the arrow back.
        StopAllRoutines();
    }
}

} // namespace game
