/*
 * Runs one trip of the cargo boat. `SwimToPort` starts the voyage in, whose completion starts
 * `Unload`; that hands over batches until `countLeft` is 0, and `SailAway` ends the trip.
 * `_isWorking` stays set through the whole chain.
 */
#include "game/vehicles/transports/Boat.h"

#include "game/resources/ResourceData.h"
#include "game/vehicles/transports/Voyage.h"

namespace game {
namespace {

constexpr float crossingSeconds = 3;
constexpr float boatLookAhead = 0.01f;
constexpr std::size_t mooringPoint = 2;
constexpr float mooringSeconds = 0.5f;
constexpr float secondsPerBatch = 1.2f;

} // namespace

SKERRY_REGISTER(Boat);

void Boat::Describe(Type<Boat>& type) {
    type.Field("goodsCargo", &Boat::goodsCargo).Required();
    type.Field("port", &Boat::port).Required();
    type.Field("swimInTrajectory", &Boat::swimInTrajectory).Required();
    type.Field("swimOutTrajectory", &Boat::swimOutTrajectory).Required();
    type.Field("unloadAtOneTime", &Boat::unloadAtOneTime);
}

void Boat::LoadBoat(int count) {
    // Makes room in the hold before the models are added.
    SetCount(count);

    const Ref<ResourceData> goods = ResourceData::Named("Goods");
    for (int loaded = 0; loaded < currentCount; ++loaded) {
        goodsCargo->AddResource(goods->CreateModel(), ResourceMoveType::linear);
    }
}

void Boat::SetCount(int count) {
    currentCount = count;
    goodsCargo->AddLayersToHold(count);
}

void Boat::SwimToPort() {
    _isWorking = true;
    GetNode()->SetPosition(swimInTrajectory.front()->Position());
    Voyage(GetNode(), swimInTrajectory, crossingSeconds, tween::Ease::OutSine, boatLookAhead)
        .OnComplete({this, [this] { Start(Unload()); }});
}

Routine Boat::Unload() {
    // The way in needs at least three points, as `at` throws otherwise.
    tween::Rotate(GetNode(), swimInTrajectory.at(mooringPoint)->EulerAngles(), mooringSeconds)
        .SetEase(tween::Ease::InOutSine);
    // Read on arrival, so a count set during the crossing still applies to this trip.
    countLeft = currentCount;
    co_await GameSeconds(mooringSeconds);

    while (countLeft > 0) {
        // Waits for one free slot, not for a whole batch.
        co_await Until([this] { return port->HasSpace(1); });
        HandOverBatch();
        // Follows the last batch too: 5 goods in batches of 2 take three rounds, or 3.6 seconds,
        // if the port has room.
        co_await GameSeconds(secondsPerBatch);
    }
    SailAway();
}

void Boat::HandOverBatch() {
    // With 5 left, a limit of 2 and 1 free slot, the batch is 1 and 4 remain. The limit must be at
    // least 1, or the count would never fall.
    const int size = std::min({unloadAtOneTime, port->GetFreeSlotsCount(), countLeft});
    // Lowered by the planned size, so `Unload` still ends if the cargo yields fewer items.
    countLeft -= size;

    std::vector<ResourcePtr> batch;
    for (int taken = 0; taken < size; ++taken) {
        if (ResourcePtr item = goodsCargo->TakeResource(ResourceData::Named("Goods"), 1, "")) {
            batch.push_back(std::move(item));
        }
    }
    if (!batch.empty()) {
        port->GrabResource(std::move(batch));
    }
}

void Boat::SailAway() {
    Voyage(GetNode(), swimOutTrajectory, crossingSeconds, tween::Ease::InSine, boatLookAhead)
        .OnComplete({this, [this] { _isWorking = false; }});
}

} // namespace game
