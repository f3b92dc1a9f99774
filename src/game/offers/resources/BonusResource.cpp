/*
 * Turns a found pile into a pallet of items once its advert is earned. A popup or a direct tap
 * asks for the advert, and either answer ends in Complete, which pays if it was earned and then
 * removes the pile. The pallet takes over the pile's place in the spawner's wait.
 */
#include "game/offers/resources/BonusResource.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/screens/UIManager.h"
#include "game/offers/popups/BonusResourcePopup.h"
#include "game/offers/resources/BonusResourceSpawner.h"
#include "game/resources/ResourceView.h"

namespace game {
namespace {

constexpr int bonusItemCount = 50;
constexpr Vector3 palletOffset{0, 0.1f, 3};
constexpr float palletFillDelay = 0.6f;

} // namespace

SKERRY_REGISTER(BonusResource);

void BonusResource::Describe(Type<BonusResource>& type) {
    type.Base<ResourceOffer>();
    type.Field("_resourcesCargo", &BonusResource::_resourcesCargo).Required();
    type.Field("_resourceData", &BonusResource::resourceData);
    type.Field("_notif", &BonusResource::_notif).Required();
}

void BonusResource::OnFirstFrame() {
    // Waits for the first frame because the spawner sets resourceData only after it has created
    // the pile.
    SetView(resourceData->GetPrefab());
    _notif->SetIcon(resourceData->GetIcon());
}

void BonusResource::SetView(Ref<Node> item) {
    const Ref<Node> picture = Instantiate(item, Position(), GetNode()->Rotation(), GetNode());
    // Without its view, collider and body the copy is a mere picture that neither collides nor
    // falls.
    DestroyNow(picture->Find<ResourceView>());
    DestroyNow(picture->Find<BoxCollider>());
    DestroyNow(picture->Find<Rigidbody>());
}

void BonusResource::OnShowPopup() {
    const Ref<BonusResourcePopup> popup = UIManager::GetModule<BonusResourcePopup>();
    popup->Show(bonusItemCount, resourceData->GetIcon());
    popup->onComplete = {this, &BonusResource::Complete};
}

void BonusResource::Complete(bool earned) {
    if (earned) {
        ApplyReward();
    }
    // Comes after the reward, which still needs this node's position and rotation.
    Destroy();
}

void BonusResource::ApplyReward() {
    // The offset turns with the pile: for one turned half round about its vertical axis, it
    // becomes (0, 0.1, -3).
    const Vector3 place = Position() + GetNode()->TransformDirection(palletOffset);
    const Ref<ResourcesCargo> pallet = Instantiate(_resourcesCargo, place, GetNode()->Rotation());
    pallet->fullAtStart = false;
    pallet->GenerateResourcesPeriod(resourceData, bonusItemCount, palletFillDelay);

    // The next find now waits for the pallet to go, not just for this pile. A pile without a
    // spawner skips this.
    if (spawner) {
        spawner->waitDestroyObject = pallet->GetNode();
    }
}

} // namespace game
