/*
 * Checks which enter, stay and exit events a zone or a body hears as physics steps go by. The
 * fixture starts a scene with an island to stand on, and the tests write each event as one sign
 * into a shared string, so that one comparison checks both the order and the number of events.
 * Changes made between two steps show in the steps after them.
 */
#include "engine/physics/SphereCollider.h"
#include "support/PhysicsTest.h"

namespace engine {
namespace {

class ContactsTest : public testing_support::PhysicsTest {
protected:
    ContactsTest() {
        StartScene();
        AddIsland({}, 10);
    }

    /// Its events are written to `heard`: + for enter, . for stay and - for exit.
    Contacts& AddZone(Vector3 center) {
        const Ref<SphereCollider> zone = AddNode("Trigger", center)->AddComponent<SphereCollider>();
        zone->SetRadius(2);
        zone->SetTrigger(true);

        Contacts& contacts = Contacts::Of(zone.Get());
        contacts.onTriggerEnter.Add(this, [this] { heard += '+'; });
        contacts.onTriggerStay.Add(this, [this] { heard += '.'; });
        contacts.onTriggerExit.Add(this, [this] { heard += '-'; });
        return contacts;
    }

    std::string heard;
};

TEST_F(ContactsTest, TriggersGoByTrueShapeAndKeepTellingOfBodiesAtRest) {
    // The walker's centre is 2.69 from the zone's, beyond the radius of 2 though each axis is
    // within it. At 1.5 the distance is 2.12, and the walker's own radius closes the gap.
    const Ref<Rigidbody> walker = AddWalker({1.9f, 0, 1.9f});
    AddZone({});
    StepPhysics(2);
    EXPECT_EQ(heard, "") << "inside the zone's bounds only, and the ground is no body";

    walker->SetPosition({1.5f, 0, 1.5f});
    StepPhysics(3);
    walker->SetPosition({5, 0, 0});
    StepPhysics(2);
    // The first step inside gives an enter and a stay, so three steps make one + and three dots.
    EXPECT_EQ(heard, "+...-");
}

TEST_F(ContactsTest, AZoneThatAppearsFindsWhatIsAlreadyThere) {
    const Ref<BoxCollider> item = AddBox("Item", {}, {1, 1, 1});
    item->GetNode()->AddComponent<Rigidbody>()->SetKinematic(true);
    StepPhysics(5);

    Node& zone = *AddZone({}).GetNode();
    StepPhysics();
    // Switched off and on between steps, the zone starts anew: a second enter comes with no exit
    // before it.
    zone.SetActive(false);
    zone.SetActive(true);
    StepPhysics();
    item->SetEnabled(false);
    StepPhysics(2);
    EXPECT_EQ(heard, "+.+.-");
}

TEST_F(ContactsTest, AHandlerMayDestroyEitherSide) {
    const Ref<Rigidbody> first = AddWalker({-1, 0, 0});
    const Ref<Rigidbody> second = AddWalker({1, 0, 0});
    Contacts& contacts = AddZone({});
    contacts.onTriggerEnter.Add(this, [&] {
        DestroyNow(Ref<Node>(first->GetNode()));
        second->GetNode()->SetActive(false);
    });
    StepPhysics(3);
    EXPECT_EQ(heard, "+");

    // This drops the listener that writes + as well, so a sign added from here on would be a stay
    // or an exit.
    contacts.onTriggerEnter.Clear();
    contacts.onTriggerEnter.Add(this, [&] { DestroyNow(Ref<Node>(contacts.GetNode())); });
    second->GetNode()->SetActive(true);
    StepPhysics(3);
    EXPECT_EQ(heard, "+");
}

TEST_F(ContactsTest, ABodyHearsOfZonesAndWallsThroughAllItsColliders) {
    const Ref<Rigidbody> walker = AddWalker({});
    const Ref<BoxCollider> wall = AddBox("Obstacle", {2, 1, 0}, {1, 2, 4});
    AddBox("Trigger", {1.5f, 1, 0}, {1, 1, 1})->SetTrigger(true);
    const Ref<BoxCollider> reach = AddBox("NPC", {0, 1, 0}, {1, 1, 1});
    reach->SetTrigger(true);
    reach->GetNode()->SetParent(walker->GetNode());

    Contacts& contacts = Contacts::Of(walker.Get());
    contacts.layers = LayerMask::Of({"Obstacle"});
    contacts.onCollisionEnter.Add(this, [&](const Collision& collision) {
        EXPECT_EQ(collision.collider, wall);
        EXPECT_NEAR(collision.normal.x, -1, 1e-3f);
        heard += '[';
    });
    contacts.onCollisionExit.Add(this, [this] { heard += ']'; });
    contacts.onTriggerEnter.Add(this, [this] { heard += '+'; });

    // The box that the walker carries reaches 0.5 ahead and meets the wall at x = 1.5 first, hence
    // + before [.
    Drive(walker, {3, 0, 0}, 40);
    Drive(walker, {-3, 0, 0}, 20);
    EXPECT_EQ(heard, "+[]");

    contacts.layers = LayerMask::Of({"Trigger"});
    Drive(walker, {3, 0, 0}, 40);
    EXPECT_EQ(heard, "+[]+");
}

} // namespace
} // namespace engine
