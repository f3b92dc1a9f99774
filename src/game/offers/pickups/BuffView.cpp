/*
 * Offers a buff through a popup and hands it over when the popup reports a reward. The pickup
 * registers with the buffs controller under the buff's name, and leaves under the same name at
 * teardown. A reward first goes to the player and hides the group for its cooldown; then a
 * removeable pickup is spent. A timer can spend a temporary one as well.
 */
#include "game/offers/pickups/BuffView.h"

#include "framework/screens/UIManager.h"
#include "game/buffs/BuffCollection.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/offers/popups/BuffPopup.h"

namespace game {

SKERRY_REGISTER(BuffView);

void BuffView::Describe(Type<BuffView>& type) {
    type.Field("_localizationKey1", &BuffView::_localizationKey1);
    type.Field("_localizationKey2", &BuffView::_localizationKey2);
    type.Field("_playerBuff", &BuffView::_playerBuff).Required();
    type.Field("_resourceNotif", &BuffView::_resourceNotif).Required();
    type.Field("_playerImpactState", &BuffView::_playerImpactState).Required();
    type.Field("isRemoveable", &BuffView::isRemoveable);
    type.Field("isTemporary", &BuffView::isTemporary);
    type.Field("destroyTime", &BuffView::destroyTime);
}

void BuffView::OnCreate() {
    _controller = DiNodeExternal::Get<BuffsController>();
    _controller->AddBonus(_playerBuff->Name(), this);
    if (isTemporary) {
        tween::After(destroyTime, {this, &BuffView::Spend});
    }
}

void BuffView::OnTeardown() {
    // Empty if OnCreate never ran.
    if (_controller) {
        _controller->RemoveBonus(_playerBuff->Name(), this);
    }
}

void BuffView::SetBuffNotifDescription() const {
    _resourceNotif->SetText(_playerBuff->ValuesText(_localizationKey1, _localizationKey2));
}

void BuffView::SetInReach(bool isInReach) const {
    if (!isRemoveable) {
        GetNode()->SetActive(isInReach);
    }
}

void BuffView::OnShowPopup() {
    if (_isSpent) {
        return;
    }

    // The buff is captured apart from the pickup, so the reward can still be given when the pickup
    // is gone by the time the popup completes.
    const auto complete = [pickup = Ref(this), buff = _playerBuff](bool rewarded) {
        if (!rewarded) {
            return;
        }
        ApplyReward(buff);
        if (pickup && pickup->isRemoveable) {
            pickup->Spend();
        }
    };

    const Ref<BuffPopup> popup = UIManager::GetModule<BuffPopup>();
    popup->Show(_playerBuff, _localizationKey1);
    popup->onComplete = {_controller, complete};
}

void BuffView::ApplyReward(Ref<BuffBase> buff) {
    const Ref<BuffCollection> collection = PlayerBehaviour::Get()->buffCollection();
    collection->AddBuff(Assets::Copy(buff, collection));
    DiNodeExternal::Get<BuffsController>()->HideAllBonuses(buff->Name(), buff->cooldown());
}

void BuffView::Spend() {
    // The timer and a take can both get here; the first one wins.
    if (!std::exchange(_isSpent, true)) {
        onBuffDestoy();
    }
}

} // namespace game
