/*
 * Sails a cargo boat to a port whose free room the test sets, and checks how it unloads, waits and
 * leaves. The boat asks for space through IPort and hands over its goods in batches; Wharf records
 * each batch's size and takes up room for each item, so a full wharf holds the boat until the test
 * makes more room.
 */
#include "game/vehicles/transports/Boat.h"

#include "engine/particles/ParticleSystem.h"
#include "fixtures/GameTest.h"

#include <gmock/gmock.h>

namespace testing_support {
namespace {

using namespace game;

/// A port whose room the test decides.
class Wharf final : public Component, public IPort {
public:
    bool HasSpace(int requiredCount) const override { return room >= requiredCount; }
    int GetFreeSlotsCount() const override { return room; }

    // Does not check the room itself: the caller has to ask first, or the count goes below zero.
    void GrabResource(std::vector<ResourcePtr> items) override {
        batches.push_back(items.size());
        for (const ResourcePtr& item : items) {
            item->DestroyView();
            --room;
        }
    }

    int room = 0;
    std::vector<std::size_t> batches;
};

SKERRY_REGISTER(Wharf);

class CargoBoat : public GameTest {
protected:
    CargoBoat() {
        StartScene(R"(
- {name: Services, template: core/services}
- {template: core/cameras, set: {MainCamera/TransformFollower.enabled: false}}
- {name: Wharf, components: {Wharf: }}
- {name: Route, template: vehicles/cargo_boat, set: {Boat/Boat.port: $Wharf}}
)");
    }
};

TEST_F(CargoBoat, UnloadsInBatchesAsThereIsRoomAndLeavesOutWhatWentMissing) {
    const Ref<Boat> boat = At<Boat>("Route/Boat");
    const Ref<Wharf> wharf = At<Wharf>("Wharf");

    wharf->room = 3;
    boat->LoadBoat(7);
    EXPECT_EQ(boat->goodsCargo->MaxResources().y, 3);
    boat->SwimToPort();
    RunFor(10);
    // Room for 3 takes a batch of 2 and one of 1; the other 4 of the 7 goods keep the boat at the
    // port.
    EXPECT_THAT(wharf->batches, testing::ElementsAre(2, 1));
    EXPECT_LT(glm::length(boat->Position()), 0.01f);

    // One of those 4 is removed behind the boat's back, so the last 3 leave as 2 and 1 and the
    // boat must not wait for a fourth.
    boat->goodsCargo->TakeAnyResource("")->DestroyView();
    wharf->room = 10;
    EXPECT_TRUE(RunUntil([&] { return !boat->isWorking(); }, 6));
    EXPECT_THAT(wharf->batches, testing::ElementsAre(2, 1, 2, 1));
    EXPECT_GT(glm::length(boat->Position()), 20);
}

TEST_F(CargoBoat, KeepsItsSmokeOverItsChimneyAsItSails) {
    const Ref<Boat> boat = At<Boat>("Route/Boat");
    boat->SwimToPort();
    RunFor(2.5);

    const Ref<ParticleSystem> smoke = At<ParticleSystem>("Route/Boat/Hull/Smoke/Puffs");
    ASSERT_FALSE(smoke->Particles().empty());
    float farthest = 0;
    for (const Particle& puff : smoke->Particles()) {
        // Puffs may be kept in the emitter's space or in the world's, so they are brought to world
        // space before measuring.
        const Vector3 place =
            smoke->localSpace ? smoke->GetNode()->TransformPoint(puff.position) : puff.position;
        farthest = std::max(farthest, glm::distance(place, smoke->Position()));
    }
    // A puff rises and drifts less than 4 units in its life.
    EXPECT_LT(farthest, 4);
}

} // namespace
} // namespace testing_support
