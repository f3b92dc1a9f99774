/*
 * Brings goods in by boat and unloads them with a crane. Upgrade at level 0 starts RunTrips, an
 * endless loop that loads the boat, waits for room and sends it in. GrabResource takes the crates
 * over: Hoist stacks them on the sling, the crane swings to land, and SetDown puts them into the
 * cargo and sends the crane back.
 */
#include "game/buildings/production/Port.h"

#include "game/progression/upgrades/Upgrade.h"
#include "game/resources/ResourceView.h"
#include "game/resources/producers/CraftValue.h"

namespace game {
namespace {

/// Remote sheets set the load. An empty boat would starve the stage, and every crate is an object.
constexpr int smallestBoatLoad = 1;
constexpr int largestBoatLoad = 1'000;

constexpr float hoistSeconds = 0.3f;
// A little longer than hoistSeconds: the crates become children of the sling when their move ends,
// and must hang there before the crane turns.
constexpr float craneSwingDelay = 0.31f;
constexpr float craneSwingSeconds = 0.4f;
constexpr Vector3 craneOverLand{-90, 0, 0};

/// Just short of a half turn, so that the shortest way never leads through the warehouse.
constexpr Vector3 craneOverSea{-90, 0, -179};

} // namespace

SKERRY_REGISTER(Port);

void Port::Describe(Type<Port>& type) {
    type.Base<Building>();
    type.Field("goodsCargo", &Port::goodsCargo).Required();
    type.Field("goodsBoat", &Port::goodsBoat).Required();
    type.Field("crane", &Port::crane).Required();
    type.Field("goodsSlot", &Port::goodsSlot).Required();
    type.Field("incomeCount", &Port::incomeCount);
    type.Field("_portUpgrade", &Port::_portUpgrade).Required();
}

void Port::OnCreate() {
    Building::OnCreate();

    // Before the save is loaded, which may have goods for the layers that were bought.
    OnUpgrade();
    _portUpgrade->onUpdate.Add(this, &Port::OnUpgrade);
    goodsCargo->GetNode()->SetActive(false);
}

void Port::Upgrade(bool isLoaded) {
    Building::Upgrade(isLoaded);
    if (buildingLevel() == 0) {
        goodsCargo->GetNode()->SetActive(true);
        _portUpgrade->unlocked = true;
        Start(RunTrips());
    }
}

void Port::SetCapacityCount(int count) {
    _baseCapacity = count;
    goodsCargo->SetAxisCapacity(count, Axis::Y);
}

// Adds to the number from SetCapacityCount, so repeated upgrades do not compound: a base of 6 with
// 2, then 4, gives 8, then 10.
void Port::OnUpgrade() {
    if (const int extraRoom =
            TruncateToInt(_portUpgrade->GetCurrentUpgradeValue(capacityValueID))) {
        goodsCargo->ResizeAxisCapacity(TruncateToInt(1.0 * _baseCapacity + extraRoom), Axis::Y);
    }
}

void Port::SetFunctionalState(bool pause) {
    _pauseProduction = pause;
    goodsCargo->SetDraining(pause);
}

int Port::GoodsPerTrip() const {
    const double extraGoods = _portUpgrade->GetCurrentUpgradeValue(rateValueID);
    // Cut to a whole number, then clamped: 3 and an extra 1.5 load 4 goods, 0 loads 1, and 5000
    // loads 1000.
    return Clamp(TruncateToInt(incomeCount + extraGoods), smallestBoatLoad, largestBoatLoad);
}

Routine Port::RunTrips() {
    co_await EndOfFrame();

    while (true) {
        // The pause is tested once a round, here. The load is worked out right after it, so an
        // upgrade counts from the next loading.
        co_await Until([this] { return !_pauseProduction; });
        goodsBoat->LoadBoat(GoodsPerTrip());

        co_await Until([this] { return goodsCargo->HasEmptySlot(); });
        goodsBoat->SwimToPort();
        co_await Until([this] { return !goodsBoat->isWorking(); });
    }
}

void Port::GrabResource(std::vector<ResourcePtr> items) {
    if (!HasSpace(static_cast<int>(items.size()))) {
        return;
    }

    for (int place = 0; const ResourcePtr& item : items) {
        Hoist(*item, place++);
    }
    // The items are captured by value, because the swing ends about 0.7 seconds after this call
    // has returned.
    SwingCrane(craneOverLand).SetDelay(craneSwingDelay).OnComplete({this, [this, items] {
                                                                        SetDown(items);
                                                                    }});
}

void Port::Hoist(const IResource& item, int place) const {
    const Ref<ResourceView> view = item.GetViewInstance();
    // Place 0 hangs at the slot itself; with crates 0.5 high, place 2 hangs 1.0 above it.
    const float height = static_cast<float>(place) * item.GetResourceHeight();
    view->MoveTo(goodsSlot->Position() + height * axis::up, goodsSlot->Rotation(), false,
                 hoistSeconds,
                 {view, [view, sling = goodsSlot] { view->GetNode()->SetParent(sling); }});
}

void Port::SetDown(const std::vector<ResourcePtr>& items) const {
    for (const ResourcePtr& item : items) {
        item->GetViewInstance()->GetNode()->SetParent({});
        // Room was tested before the swing. If the cargo refuses a crate now, its view is
        // destroyed, or it would stay hanging in the air.
        if (!goodsCargo->AddResource(item, ResourceMoveType::linear)) {
            item->DestroyView();
        }
    }
    SwingCrane(craneOverSea);
}

tween::Tween Port::SwingCrane(Vector3 angles) const {
    return tween::LocalRotate(crane, FromEuler(angles), craneSwingSeconds)
        .SetEase(tween::Ease::Linear);
}

} // namespace game
