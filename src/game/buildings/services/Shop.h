#pragma once

#include "engine/physics/Collider.h"
#include "game/buildings/Building.h"
#include "game/resources/producers/ResourceGenerator.h"

namespace game {

/// Earns money, and shows the upgrades to a player who stops on its pad.
class Shop final : public Building, public IProductionSetter, public IBuilding_FunctionalState {
public:
    static void Describe(Type<Shop>& type);

    using Building::Upgrade;
    void Upgrade(bool isLoaded) override;

    void SetProductionValue(float value) override { _moneyGenerator->SetCraftPerSecond(value); }
    void SetCapacityCount(int count) override { _moneyGenerator->SetAxisCapacity(count, Axis::Y); }
    void SetFunctionalState(bool pause) override;

    /// Takes whoever is on the pad. It opens the screen once for each visit.
    void OpenUpgradesPopup(Ref<Collider> coll);
    void SetUpgradesActive() { upgradesInteractable = true; }

    /// The arrow over the roof. Hiding it once it has been shown dismisses it for good.
    void SetArrowState(bool state);

    /// Keeps the arrow up while an upgrade can be afforded. The game does not start it.
    Routine CheckUpgrades();

    inline static Resettable<bool> disableArrow;

private:
    void OnCreate() override;

    void OpenDoors();
    void ShowArrow();
    void HideArrow();

    Ref<Node> notificationArrow;
    Ref<Node> shopEnterTrigger;
    Ref<ResourceGenerator> _moneyGenerator;

    bool notificationEnabled = false;
    bool prepareToDisableArrow = false;
    bool upgradesInteractable = true;
    float _buildCompleteTimestamp = 0;
};

} // namespace game
