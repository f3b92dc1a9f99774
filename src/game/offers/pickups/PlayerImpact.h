#pragma once

#include "game/offers/pickups/BonusResourceNotif.h"
#include "game/offers/pickups/PlayerTrigger.h"

/// The two ways in which a pickup makes its offer. Each tells the owner that it finds above itself.
namespace game {

class IPlayerImpactVar1Owner {
public:
    virtual ~IPlayerImpactVar1Owner() = default;

    virtual void OnShowPopup() = 0;
};

class IPlayerImpactVar2Owner {
public:
    virtual ~IPlayerImpactVar2Owner() = default;

    virtual void OnApplyReward() = 0;
};

class INotifClickHandler {
public:
    virtual ~INotifClickHandler() = default;

    virtual void OnClick() = 0;
};

/// Asks for a popup, once each time that the player comes to a stop inside the trigger: at once, or
/// when no other popup is open any more and the player is still there.
class PickUpBonus_PlayerImpactVar1 final : public Component {
public:
    static void Describe(Type<PickUpBonus_PlayerImpactVar1>& type);

private:
    void OnEnable() override { _notifObject->SetActive(true); }
    void OnFrame() override;

    Ref<PlayerTrigger> _playerTrigger;
    Ref<Node> _notifObject;
    bool _isComplete = false;
};

/// Shows a notification while the player is inside the trigger. A tap on it asks for the advert.
class PickUpBonus_PlayerImpactVar2 final : public Component, public INotifClickHandler {
public:
    static void Describe(Type<PickUpBonus_PlayerImpactVar2>& type);

    void OnClick() override;

private:
    void OnEnable() override;
    void OnFrame() override;

    Ref<PlayerTrigger> _playerTrigger;
    Ref<BonusResourceNotif> _notificator;
    bool _state = false;
};

} // namespace game
