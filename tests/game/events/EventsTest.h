/*
 * Sets up the small scene that tests of building events share. The constructor starts the scene,
 * lets it run a few steps and only then looks up the player, the controllers and the houses' event
 * holders, so a test can use the members at once. The schedule is left empty, and a test adds the
 * clocks it needs.
 */
#pragma once

#include "fixtures/GameTest.h"
#include "game/buildings/Building.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/events/buildings/BuildingEventsController.h"

namespace testing_support {

/// The real player and three houses that stand: Home, Near beside it, and Far out of sight.
class EventsTest : public GameTest {
protected:
    using Trouble = game::BuildingEventEnum;
    using Kind = game::GameEventType;

    EventsTest() {
        StartScene(R"(
- template: stage/common
  set: {Spawn/Node.at: [0, 0, 8]}
  children:
    - name: Isle
      template: stage/island
      set: {LevelChunk.isUnlocked: true, Land/Island.outline: blob 15}
      children: [{name: Green, under: Spawns, at: [0, 0, 9]}]
    - {name: Home, template: buildings/house, components: {Building: {startLevel: 0}}}
    - {name: Near, template: buildings/house, at: [-7, 0, 0], components: {Building: {startLevel: 0}}}
    - {name: Far, template: buildings/house, at: [60, 0, 0], components: {Building: {startLevel: 0}}}
)");
        Step(3);
        player = game::PlayerBehaviour::Get()->host;
        schedule = game::DiNodeExternal::Get<game::BuildingEventsController>();
        running = game::DiNodeExternal::Get<game::GameEventsCollection>();
        home = At<game::Building>("$Home")->stateController();
        near = At<game::Building>("$Near")->stateController();
        far = At<game::Building>("$Far")->stateController();
        // A clock left from the stage could strike at a moment the test does not expect.
        schedule->ClearEvents();
    }

    // New houses are spared by a cooldown, so a tick strikes none of them until this has run.
    void EndCooldowns() const {
        for (const auto& holder : {home, near, far}) {
            holder->SetCooldown(0);
        }
    }

    engine::Ref<game::PlayerBuilder> player;
    engine::Ref<game::BuildingEventsController> schedule;
    engine::Ref<game::GameEventsCollection> running;
    // A holder keeps one house's trouble, cooldown and repair.
    engine::Ref<game::BuildingEventHolder> home;
    engine::Ref<game::BuildingEventHolder> near;
    engine::Ref<game::BuildingEventHolder> far;
};

} // namespace testing_support
