#pragma once

#include "game/buildings/Building.h"
#include "game/vehicles/transports/Boat.h"

namespace game {

class Upgrade;

/// Where goods come from: its boat brings them trip after trip, and its crane swings them ashore.
class Port final : public Building,
                   public IPort,
                   public IProductionSetter,
                   public IBuilding_FunctionalState {
public:
    static void Describe(Type<Port>& type);

    using Building::Upgrade;
    void Upgrade(bool isLoaded) override;

    void SetProductionValue(float value) override { incomeCount = TruncateToInt(value); }
    void SetCapacityCount(int count) override;

    /// A trip that is under way is finished.
    void SetFunctionalState(bool pause) override;

    bool HasSpace(int requiredCount) const override { return GetFreeSlotsCount() >= requiredCount; }
    int GetFreeSlotsCount() const override { return goodsCargo->GetFreeSlotsCount(); }
    void GrabResource(std::vector<ResourcePtr> items) override;

private:
    void OnCreate() override;

    void OnUpgrade();
    int GoodsPerTrip() const;
    Routine RunTrips();
    void Hoist(const IResource& item, int place) const;
    void SetDown(const std::vector<ResourcePtr>& items) const;
    tween::Tween SwingCrane(Vector3 angles) const;

    Ref<ResourcesCargo> goodsCargo;
    Ref<Boat> goodsBoat;

    /// It lies on its back, so that it swings about its own z axis.
    Ref<Node> crane;
    Ref<Node> goodsSlot;

    /// Goods a trip, before the upgrade.
    int incomeCount = 0;
    Ref<game::Upgrade> _portUpgrade;

    bool _pauseProduction = false;
    int _baseCapacity = 0;
};

} // namespace game
