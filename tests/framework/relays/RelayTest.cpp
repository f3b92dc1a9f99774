/*
 * Checks components that turn physics contacts and queries into events. Contact relays call
 * operations wired in the scene text, while the query handlers pass their results to listeners
 * added in code. Nothing is reported until physics has stepped, so each change is followed by a
 * step before it is checked.
 */
#include "framework/relays/CollisionEventRelay.h"
#include "framework/relays/OnOverlapBoxHandler.h"
#include "framework/relays/OnOverlapSphereHandler.h"
#include "framework/relays/OnSphereCastHandler.h"
#include "framework/relays/TriggerEventRelay.h"
#include "support/PhysicsTest.h"

namespace Nerith::Core {
namespace {

using RelayTest = testing_support::PhysicsTest;

TEST_F(RelayTest, ContactRelaysCallWiredOperationsForThoseThatPassTheFilter) {
    StartScene(R"(
- {name: Lamp, active: false}
- {name: Bell, active: false}
- name: Zone
  components:
    SphereCollider: {radius: 2, isTrigger: true}
    TriggerEventRelay:
      filterType: layer
      layers: Player
      onTriggerEnter: [../Lamp/Node.SetActive(true)]
      onTriggerExit: [../Lamp/Node.SetActive(false)]
- name: Wall
  at: [5, 0.5, 0]
  components:
    BoxCollider:
    CollisionEventRelay:
      {filterType: tag, tagName: Guest, onCollisionStay: [../Bell/Node.SetActive(true)]}
)");
    AddIsland({}, 10);
    AddWalker({-1, 0, 0});
    StepPhysics();
    EXPECT_FALSE(NodeAt("Lamp")->IsActive());

    const Ref<Rigidbody> player = AddWalker({1, 0, 0}, "Player");
    StepPhysics();
    EXPECT_TRUE(NodeAt("Lamp")->IsActive());

    // This takes the player out of the zone of radius 2 and up against the wall at 5, where it
    // stays in contact.
    Drive(player, {5, 0, 0}, 50);
    EXPECT_FALSE(NodeAt("Lamp")->IsActive());
    EXPECT_FALSE(NodeAt("Bell")->IsActive());
    // The filter is applied to a contact that already exists: changing the tag is enough for the
    // next stay event to pass.
    player->GetNode()->SetTag("Guest");
    StepPhysics();
    EXPECT_TRUE(NodeAt("Bell")->IsActive());
}

TEST_F(RelayTest, TheBufferGoesOutWholeWithWhatEarlierQueriesLeft) {
    StartScene(R"(
- name: Box
  scale: 4
  components:
    OnOverlapBoxHandler: {boundsSize: 1, layers: Item, useNonAlloc: true, maxCapacity: 4}
)");
    std::vector<ColliderList> lists;
    At<OnOverlapBoxHandler>("Box")->onOverlapBox.Add(
        this, [&](const ColliderList& list) { lists.push_back(list); });
    // No item exists yet, and an empty result is not reported, so three steps give two lists.
    StepPhysics();

    // Scale 4 makes the queried box reach 2 from its centre. The first item starts at 1.5, which a
    // box of unscaled size would miss.
    const ColliderList items{AddBox("Item", {2, 0, 0}, Vector3(1)), AddBox("Item", {}, Vector3(1)),
                             AddBox("Item", {}, Vector3(1))};
    StepPhysics();
    items[1]->SetEnabled(false);
    DestroyNow(items[2]);
    StepPhysics();

    ASSERT_EQ(lists.size(), 2U);
    // The last query finds only the first item and overwrites slot 0. Slot 1 still holds the
    // disabled item, slot 2 reads as null because its item is destroyed, and slot 3 was never
    // filled.
    EXPECT_EQ(lists[1], (ColliderList{items[0], items[1], nullptr, nullptr}));
}

TEST_F(RelayTest, SphereRelaysKeepTheirPaceAndCanReportNothing) {
    StartScene(R"(
- name: Car
  yaw: 90
  components:
    OnOverlapSphereHandler: {radius: 1, layers: all, returnNull: true, sphereCastRefreshRate: 0.5}
    OnSphereCastHandler: {radius: 0.5, distance: 3, layers: all}
)");
    int emptyReports = 0;
    HitList hits;
    At<OnOverlapSphereHandler>("Car")->onOverlapSphere.Add(
        this, [&](const ColliderList& list) { emptyReports += list.empty() ? 1 : 0; });
    At<OnSphereCastHandler>("Car")->onSphereCast.Add(this, [&](const HitList& all) { hits = all; });

    // The near face is at 2.5, out of reach of the overlap sphere of radius 1. The cast sphere of
    // radius 0.5 touches it after travelling 2.
    AddBox("Vehicles", {3, 0, 0}, Vector3(1));
    RunFor(1.4f);
    // At one query per 0.5 seconds, 1.4 seconds have room for three, the first without a wait.
    EXPECT_EQ(emptyReports, 3);
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_NEAR(hits[0].distance, 2, 1e-3f);
}

} // namespace
} // namespace Nerith::Core
