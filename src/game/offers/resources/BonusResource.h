#pragma once

#include "game/offers/resources/ResourceOffer.h"
#include "game/resources/ResourceData.h"
#include "game/resources/ResourcesCargo.h"

namespace game {

class BonusResourceSpawner;

/// A lucky find. Earning it drops a full pallet in front of it; earned or not, it then goes away.
class BonusResource final : public ResourceOffer {
public:
    static void Describe(Type<BonusResource>& type);

    void OnShowPopup() override;
    void OnApplyReward() override { RequestAdvert("bonus-resource-notif"); }

    void ApplyReward();
    void Destroy() { engine::Destroy(GetNode()); }

    /// Shows a copy of an item's template that cannot be picked up.
    void SetView(Ref<Node> item);

    Ref<ResourceData> resourceData;
    Ref<BonusResourceSpawner> spawner;

private:
    void OnEnable() override { _playerImpactState->SetActive(true); }
    void OnFirstFrame() override;

    void Complete(bool earned) override;

    Ref<ResourcesCargo> _resourcesCargo; ///< The pallet's template.
    Ref<BonusResourceNotif> _notif;
};

} // namespace game
