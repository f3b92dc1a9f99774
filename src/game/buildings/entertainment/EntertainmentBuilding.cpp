/*
 * Runs a venue from its first offers to its visits. Enabling the ruin puts its products into a
 * shared set, a level-up decides whether the generator makes money or leaves its cargo to
 * deliveries, and each visit shakes the view on entry and pays crystals on exit. Whether the
 * delivery event is active is asked afresh each time, not stored. Missions and crystal payments
 * run as routines, so they go on after the call that started them has returned.
 */
#include "game/buildings/entertainment/EntertainmentBuilding.h"

#include "framework/config/Database.h"
#include "game/events/deliveries/DeliverEventController.h"
#include "game/guidance/CameraGuideHelper.h"
#include "game/resources/ResourceView.h"
#include "game/resources/intakes/ResourcesContainer.h"

namespace game {
namespace {

constexpr float firstMissionDelay = 0.5f;
constexpr float visitPunch = 0.1f;
constexpr float visitPunchSeconds = 0.5f;
constexpr int visitVibrations = 3;
constexpr int crystalsPerVisit = 3;
constexpr float secondsPerCrystal = 0.1f;

} // namespace

SKERRY_REGISTER(EntertainmentBuilding);

void EntertainmentBuilding::Describe(Type<EntertainmentBuilding>& type) {
    using Venue = EntertainmentBuilding;
    type.Base<Building>();
    type.Field("_resourcesGenerator", &Venue::_resourcesGenerator).Required();
    type.Field("buildingEnter", &Venue::buildingEnter).Required();
    type.Field("_products", &Venue::_products);
    type.Field("_crystalsContainer", &Venue::_crystalsContainer).Required();
    type.Field("_entertainmentSetter", &Venue::_entertainmentSetter);
    type.Operation("AddCrystalOnExit", &Venue::AddCrystalOnExit);
}

void EntertainmentBuilding::OnCreate() {
    Building::OnCreate();
    viewBaseScale = view->GetNode()->LocalScale();
    // The crystal container stays out of sight until the first visitor pays.
    _crystalsContainer->GetNode()->SetActive(false);
    buildingEnter->onCharacterEnter.Add(this, &EntertainmentBuilding::ShakeBuildingOnEnter);
}

void EntertainmentBuilding::EnableCollectors(bool isLoaded) {
    Building::EnableCollectors(isLoaded);
    if (!_entertainmentSetter) {
        return;
    }

    for (const std::shared_ptr<EntertainmentProduct>& product : _products) {
        // The place is set before the offer enters the set, so whoever draws it from there can
        // already ask where to go.
        product->SetCurrentEntertainmentPlace(this);
        _entertainmentSetter->Add(product);
    }
}

void EntertainmentBuilding::OnDisable() {
    if (!_entertainmentSetter) {
        return;
    }

    // Bags filled from the set after this no longer hold these offers. A copy that is already in a
    // bag stays there until it is drawn or the bag is cleared.
    for (const std::shared_ptr<EntertainmentProduct>& product : _products) {
        _entertainmentSetter->Remove(product);
    }
}

void EntertainmentBuilding::Upgrade(bool isLoaded) {
    Building::Upgrade(isLoaded);

    // The type has to be settled before it is copied to the cargo below, or the cargo would keep
    // the old one. With deliveries the generator keeps its type but generates nothing.
    if (!HasDeliveries()) {
        _resourcesGenerator->SetResourceType(ResourceData::Named("Money"));
    }
    _resourcesGenerator->GetResourceCargo()->cargoResourceType =
        _resourcesGenerator->resourceType();
    _resourcesGenerator->EnableGeneration(!HasDeliveries());

    if (!isLoaded) {
        Database::PlayEffect("Open Building", Position());
        Start(StartFirstMission());
    }
}

void EntertainmentBuilding::SetFunctionalState(bool pause) {
    // With deliveries the generator is not producing, so there is nothing to pause.
    if (!HasDeliveries()) {
        _resourcesGenerator->PauseProductionAndStartRemoving(pause);
    }
}

bool EntertainmentBuilding::HasDeliveries() const {
    return DiNodeExternal::Get<DeliverEventController>()->IsEventActive();
}

Routine EntertainmentBuilding::StartFirstMission() {
    // The short delay passes even when the camera is free; after it, the mission waits for as long
    // as the camera is locked.
    co_await GameSeconds(firstMissionDelay);
    co_await Until([] { return !CameraGuideHelper::isCameraLocked(); });
    DiNodeExternal::Get<DeliverEventController>()->StartDeliverMission(this);
}

void EntertainmentBuilding::ShakeBuildingOnEnter() {
    const Ref<Node> shaken = view->GetNode();
    // Visitors can arrive in the middle of a shake. Dropping the running one and restoring the
    // scale keeps shakes from adding up.
    tween::Kill(shaken);
    shaken->SetLocalScale(viewBaseScale);
    tween::PunchScale(shaken, visitPunch, visitPunchSeconds, visitVibrations);
}

void EntertainmentBuilding::AddCrystalOnExit(Ref<Character> character) {
    if (_crystalsContainer->IsFull()) {
        return;
    }

    if (!_crystalsContainer->GetNode()->IsActiveSelf()) {
        _crystalsContainer->ShowContainer(true);
    }
    Start(PayCrystals(character));
}

Routine EntertainmentBuilding::PayCrystals(Ref<Character> visitor) {
    // The conditions are checked again after each wait, since the visitor may be gone by then and
    // other visitors' payments may have filled the container. With room for two, a visitor pays
    // two crystals instead of three.
    for (int paid = 0; paid < crystalsPerVisit && visitor && !_crystalsContainer->IsFull();
         ++paid) {
        const ResourcePtr crystal = ResourceData::Named("Crystal")->CreateModel();
        crystal->InstantiateView()->GetNode()->SetPosition(visitor->Position());
        _crystalsContainer->AddResource(crystal);
        co_await GameSeconds(secondsPerCrystal);
    }
}

} // namespace game
