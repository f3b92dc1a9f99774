/*
 * Gives a one-time lesson in buying an upgrade, which starts once the shop is built. A routine
 * waits for its turn, darkens the screen, opens the list, lifts one slot above the darkness and
 * keeps a hand on its button. The target's update event runs EndTutor, which clears all this away
 * and sets isPassed. The routine polls that flag to know when to stop, and the flag is all that is
 * saved.
 */
#include "game/tutorials/UpgradesTutor.h"

#include "engine/types/Record.h"
#include "framework/config/Settings.h"
#include "framework/screens/UIManager.h"
#include "framework/stages/ILevelLoader.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "game/screens/ScreenTurns.h"
#include "game/screens/upgrades/UIUpgrades.h"
#include "game/tutorials/screens/ClickHandTutor.h"
#include "game/tutorials/screens/FocusFadeTutor.h"

namespace game {
namespace {

constexpr float listSettlesSeconds = 0.4f;
constexpr float giftCountSeconds = 0.2f;

/// The list is no obstacle to its own lesson.
bool MayShowList(Turn turn) {
    return ScreenTurns::MayShow(turn, UIManager::GetModule<UIUpgrades>().Get());
}

} // namespace

SKERRY_REGISTER(UpgradesTutor);

void UpgradesTutor::Describe(Type<UpgradesTutor>& type) {
    type.Field("shopToBuild", &UpgradesTutor::shopToBuild).Required();
    type.Field("_giveMoneysForUpgrade", &UpgradesTutor::_giveMoneysForUpgrade);
    type.Field("startDelay", &UpgradesTutor::startDelay);
    type.Field("_cursorAnchoredPos", &UpgradesTutor::_cursorAnchoredPos);
    type.Field("_targetUpgrade", &UpgradesTutor::_targetUpgrade).Required();
}

void UpgradesTutor::OnFirstFrame() {
    if (Settings::GetSettings()->disableTutorials || _data.isPassed ||
        DiNodeExternal::Get<ILevelInfo>()->loopsCount() > 0) {
        return;
    }

    if (shopToBuild->IsBuilt()) {
        StartTutor();
    } else {
        shopToBuild->onUpgrade.Add(this, &UpgradesTutor::StartTutor);
    }
}

void UpgradesTutor::StartTutor() {
    // Later upgrades of the shop would otherwise start a second routine beside the first.
    SkipTutor();
    Start(Teach());
}

// Only drops the subscription: a routine that already runs goes on, and isPassed keeps its value.
void UpgradesTutor::SkipTutor() {
    shopToBuild->onUpgrade.Remove(this, &UpgradesTutor::StartTutor);
}

// Also makes sure that the list knows the upgrade, because Teach later takes the slot from its
// data without a check.
bool UpgradesTutor::CanBeBought() const {
    return _targetUpgrade->GetLevel() > 0 && !_targetUpgrade->IsMaxLevelReached() &&
           UIManager::GetModule<UIUpgrades>()->GetUpgradeData(_targetUpgrade) != nullptr;
}

Routine UpgradesTutor::Teach() {
    co_await NextFrame();
    co_await Until([] { return MayShowList(Turn::UpgradesLesson); });
    if (!CanBeBought()) {
        _data.isPassed = true;
        co_return;
    }

    // With the default delay the fade waits 2.3 + 0.4 = 2.7 seconds, so that the list, opened
    // after 2.3 at the earliest, has time to settle first.
    UIManager::GetModule<FocusFadeTutor>()->Show(startDelay + listSettlesSeconds);
    // Subscribed before the waits below, so that an update during them ends the lesson too.
    _targetUpgrade->onUpdate.Add(this, &UpgradesTutor::EndTutor);
    co_await GameSeconds(startDelay);
    co_await Until([] { return MayShowList(Turn::LessonList); });
    // EndTutor may have run by now. Going on would lift the slot with a canvas that nothing
    // removes afterwards.
    if (_data.isPassed) {
        co_return;
    }

    const Ref<UIUpgrades> list = UIManager::GetModule<UIUpgrades>();
    const Ref<UIUpgradeSlot> slot = list->GetUpgradeData(_targetUpgrade)->slot;
    list->Show();
    LiftAboveDarkness(slot->GetNode());
    if (_giveMoneysForUpgrade) {
        User::GetData()->AddMoneys(_targetUpgrade->GetCurrentUpgradePrice(), false,
                                   _targetUpgrade->GetCurrentGradeCurrency(), giftCountSeconds,
                                   "upgrades_tutor");
    }

    co_await GameSeconds(listSettlesSeconds);
    co_await PointAt(slot);
}

Routine UpgradesTutor::PointAt(Ref<UIUpgradeSlot> slot) const {
    const Ref<ClickHandTutor> hand = UIManager::GetModule<ClickHandTutor>();
    // Worked out anew each frame, so the hand follows the button if the list moves it.
    const auto place = [&] {
        return _cursorAnchoredPos.value_or(hand->PositionOver(slot->BuyButton()->GetRect()));
    };
    if (!_data.isPassed) {
        hand->ClickAnimatation(place());
    }

    while (!_data.isPassed) {
        hand->MoveTo(place());

        // A level-up closes the list, which would leave nothing but the darkness.
        if (MayShowList(Turn::LessonList)) {
            UIManager::GetModule<UIUpgrades>()->Show();
        }
        co_await NextFrame();
    }
}

void UpgradesTutor::LiftAboveDarkness(Ref<Node> slot) {
    constexpr int aboveDarkness = 150;

    // The slot stays in its place in the list. Its own canvas sorts it apart from the list, and
    // raycasts let its button take touches.
    _overrideCanvas = slot->AddComponent<Canvas>();
    _overrideCanvas->overrideSorting = true;
    _overrideCanvas->order = aboveDarkness;
    _overrideCanvas->raycasts = true;
}

void UpgradesTutor::EndTutor() {
    if (_overrideCanvas) {
        Destroy(_overrideCanvas);
    }

    // The fade may still be in its delay or under way, so it is killed before hiding, or it could
    // go on raising the alpha.
    const Ref<FocusFadeTutor> darkness = UIManager::GetModule<FocusFadeTutor>();
    tween::Kill(darkness->canvas);
    darkness->Hide();
    UIManager::GetModule<ClickHandTutor>()->Hide();

    _data.isPassed = true;
    _targetUpgrade->onUpdate.Remove(this, &UpgradesTutor::EndTutor);
}

std::string UpgradesTutor::Save() const {
    return ToJson(_data);
}

void UpgradesTutor::Load(const std::string& data) {
    _data = FromJson<TutorData>(data);
}

} // namespace game
