/*
 * Sets up a small town for tests of events, services and thieves and hands them the objects they
 * steer. The constructor starts the scene, lets it settle and only then looks up the controllers
 * and Home's state holder, so a derived test finds all four members ready in its first line.
 */
#pragma once

#include "fixtures/StageTest.h"
#include "game/buildings/Building.h"
#include "game/events/buildings/BuildingEventsController.h"
#include "game/events/deliveries/DeliverEventController.h"
#include "game/events/thieves/RaccoonEventController.h"
#include "game/resources/producers/ResourceGenerator.h"

namespace testing_support {

/// A town inside a ring road, in which nothing happens unless the test starts it. Home and the shop
/// stand; the café and the three services are hidden until the test builds them.
class TownTest : public StageTest {
protected:
    // The road is a closed rectangle from -18,-9 to 18,9, its first corner repeated at the end.
    // The houses at z 1 lie inside it and the three services at z -16 outside. The delivery tick
    // of 999 is far longer than the waits in the tests, so no delivery starts by itself.
    TownTest() {
        StartScene(R"(
- template: stage/common
  set:
    Spawn/Node.at: [-22, 0, -19]
    Events/GameEventsRemoteLoader._loadPriceAtAwake: false
    Events/Deliveries/DeliverEventController._deliverEvent: {enabled: true, eventTick: [999, 999]}
  children:
    - name: Isle
      template: stage/island
      set:
        LevelChunk.isUnlocked: true
        Land/Island.outline: -25,-22 25,-22 25,16 -25,16
        Land/Island.shapes: ["road -18,-9 18,-9 18,9 -18,9 -18,-9"]
      children:
        - {name: East, under: Spawns, at: [21, 0, 12]}
        - {name: West, under: Spawns, at: [-21, 0, -16]}
    - {name: Home, template: buildings/house, at: [0, 0, 1], set: {Building.startLevel: 0}}
    - {name: Shop, template: buildings/shop, at: [-8, 0, 1], set: {Building.startLevel: 0}}
    - {name: Cafe, template: buildings/cafe, at: [9, 0, 1]}
    - {name: FireStation, template: buildings/fire_station, at: [-10, 0, -16]}
    - {name: Hospital, template: buildings/hospital, at: [0, 0, -16]}
    - {name: Police, template: buildings/police_station, at: [10, 0, -16]}
)");
        RunFor(1.5);
        thieves = game::DiNodeExternal::Get<game::RaccoonEventController>();
        deliveries = game::DiNodeExternal::Get<game::DeliverEventController>();
        running = game::DiNodeExternal::Get<game::GameEventsCollection>();
        // This is the holder of Home's troubles, not the building: currentState() on it is null
        // while Home is well.
        home = At<game::Building>("$Home")->stateController();
    }

    engine::Ref<game::RaccoonEventController> thieves;
    engine::Ref<game::DeliverEventController> deliveries;
    engine::Ref<game::GameEventsCollection> running;
    engine::Ref<game::BuildingEventHolder> home;
};

} // namespace testing_support
