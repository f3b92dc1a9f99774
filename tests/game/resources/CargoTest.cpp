#include "engine/base/Json.h"
#include "fixtures/GameTest.h"
#include "game/resources/ResourceData.h"
#include "game/resources/ResourceView.h"
#include "game/resources/ResourcesCargo.h"

#include <gmock/gmock.h>

namespace testing_support {
namespace {

using namespace game;

class Cargo : public GameTest {
protected:
    void StartWith(std::string_view fields) {
        StartScene(fmt::format(R"(
- {{name: Services, template: core/services}}
- {{template: core/cameras, set: {{MainCamera/TransformFollower.enabled: false}}}}
- {{name: Pile, template: economy/pile, components: {{ResourcesCargo: {{{}}}}}}}
)",
                               fields));
        cargo = At<ResourcesCargo>("Pile");
        log = ResourceData::Named("Log");
    }

    /// The occupied cells as "xyz", in the order they are saved.
    std::string Cells() const {
        std::string cells;
        const Value record = ParseJson(cargo->Save());
        for (const Value& slot : record["slots"].Items()) {
            const Value& cell = slot["pos"];
            cells +=
                fmt::format("{}{}{} ", cell["x"].AsInt(), cell["y"].AsInt(), cell["z"].AsInt());
        }
        return cells;
    }

    static std::size_t ItemsInWorld() { return Scenes::FindAll<ResourceView>().size(); }

    Ref<ResourcesCargo> cargo;
    Ref<ResourceData> log;
};

TEST_F(Cargo, FillsColumnsFirstAndGivesFromTheTopLayer) {
    StartWith("maxResources: [2, 3, 2], _addAxis: Y");
    cargo->GenerateResources(log, 4);
    EXPECT_EQ(Cells(), "000 010 020 001 ");

    const ResourcePtr top = cargo->TakeAnyResource("");
    EXPECT_NEAR(top->GetViewInstance()->Position().y, 0.2f + 2 * log->resourceHeight, 1e-4f);
    EXPECT_EQ(Cells(), "000 010 001 ");
    EXPECT_FALSE(cargo->TakeResource(ResourceData::Named("Plank"), 1, ""));
}

TEST_F(Cargo, IsFullAtItsCapacityThoughCellsAreLeft) {
    StartWith("maxResources: [2, 1, 2], _addAxis: X");
    std::string events;
    cargo->onCargoFull.Add(this, [&] { events += "full "; });
    cargo->onCargoHasEmptySlot.Add(this, [&] { events += "room "; });

    cargo->SetAxisCapacity(6, Axis::Y);
    cargo->GenerateResources(log, 9);
    EXPECT_EQ(Cells(), "000 010 001 100 110 101 ");
    EXPECT_FALSE(cargo->AddResource(log->CreateModel(), ResourceMoveType::linear));

    cargo->TakeAnyResource("");
    cargo->TakeAnyResource("");
    EXPECT_EQ(events, "full room ");
}

TEST_F(Cargo, ItemsDropIntoAGapWhileOnScreen) {
    StartWith("maxResources: [1, 4, 1]");
    cargo->GenerateResources(ResourceData::Named("Plank"), 1);
    cargo->GenerateResources(log, 3);
    cargo->TakeResource(ResourceData::Named("Plank"), 1, "")->DestroyView();
    EXPECT_EQ(Cells(), "010 020 030 ");

    RunFor(0.5);
    EXPECT_EQ(Cells(), "000 010 020 ");
}

TEST_F(Cargo, ShrinkingReturnsWhatNoLongerFitsToThePool) {
    StartWith("maxResources: [1, 4, 1]");
    cargo->GenerateResources(log, 4);
    cargo->ResizeAxisCapacity(6, Axis::Y);
    EXPECT_EQ(cargo->GetFreeSlotsCount(), 2);

    cargo->ResizeAxisCapacity(1, Axis::Y);
    EXPECT_EQ(cargo->GetOccupiedSlotsCount(), 1);
    EXPECT_EQ(ItemsInWorld(), 1U);
}

TEST_F(Cargo, ABonusPileSurvivesItsCreationAndGoesOnceEmptied) {
    StartWith("destoyIfBecameEmpty: true");
    cargo->GenerateResourcesPeriod(log, 2, 0.1f);
    RunFor(0.5);
    ASSERT_EQ(cargo->GetOccupiedSlotsCount(), 4);

    cargo->RemoveResourcePerTick(1);
    RunFor(4.1);
    EXPECT_FALSE(cargo);
}

TEST_F(Cargo, ABadSlotFailsTheLoadAndKeepsWhatCameBefore) {
    StartWith("maxResources: [2, 1, 1]");
    const std::string good = R"({"resource":"Goods","pos":{"x":1,"y":0,"z":0}})";
    const auto record = [](const std::string& slots) {
        return R"({"slots":[)" + slots + R"(],"resourcesGenerated":false})";
    };

    for (const std::string bad :
         {R"({"resource":"Goods","pos":{"x":2}})", R"({"resource":"Goods","pos":{"x":1}})",
          R"({"resource":"Jam"})"}) {
        cargo->RemoveAllResources();
        EXPECT_ANY_THROW(cargo->Load(record(good + "," + bad))) << bad;
        EXPECT_EQ(cargo->Save(), record(good));
    }
}

// The stage save holds this text: it must stay what the record's own writer made, which is what
// stored saves hold and what the load reads.
TEST_F(Cargo, IsSavedInTheFormItLoads) {
    StartWith("maxResources: [2, 2, 1]");
    const std::string saved = R"({"slots":[{"resource":"Log","pos":{"x":0,"y":0,"z":0}},)"
                              R"({"resource":"Plank","pos":{"x":0,"y":1,"z":0}},)"
                              R"({"resource":"Log","pos":{"x":1,"y":0,"z":0}}],)"
                              R"("resourcesGenerated":true})";
    cargo->Load(saved);
    EXPECT_EQ(cargo->Save(), saved);
    EXPECT_EQ(WriteJson(ParseJson(cargo->Save())), saved);

    cargo->RemoveAllResources();
    EXPECT_EQ(cargo->Save(), R"({"slots":[],"resourcesGenerated":true})");
}

} // namespace
} // namespace testing_support
