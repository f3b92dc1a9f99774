#pragma once

#include "game/buffs/BuffBase.h"
#include "game/buffs/BuffsController.h"
#include "game/offers/pickups/PlayerImpact.h"

namespace game {

/// A buff that lies in the world, to be had for an advert or a ticket.
class BuffView final : public Component, public IPickableBonus, public IPlayerImpactVar1Owner {
public:
    static void Describe(Type<BuffView>& type);

    /// Neither touches a pickup that is used up by a take.
    void Show() override { SetInReach(true); }
    void Hide() override { SetInReach(false); }

    void OnShowPopup() override;

    /// It has been used up, or has run out. Raised once.
    Event<> onBuffDestoy;

private:
    void OnCreate() override;
    void OnEnable() override { _playerImpactState->SetActive(true); }
    void OnFirstFrame() override { SetBuffNotifDescription(); }
    void OnTeardown() override;

    /// Static, as a star may run out while its advert is playing.
    static void ApplyReward(Ref<BuffBase> buff);

    void SetBuffNotifDescription() const;
    void SetInReach(bool isInReach) const;
    void Spend();

    std::string _localizationKey1;
    std::string _localizationKey2;
    Ref<BuffBase> _playerBuff;
    Ref<BonusResourceNotif> _resourceNotif;
    Ref<Node> _playerImpactState;

    /// It is used up by a take, and takes no part in its group's cooldown.
    bool isRemoveable = false;
    bool isTemporary = false;
    float destroyTime = 0;

    Ref<BuffsController> _controller;
    bool _isSpent = false;
};

} // namespace game
