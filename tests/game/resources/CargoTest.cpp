/*
 * Runs a pile of resources in a small scene and checks which grid cells its items fill, leave and
 * are saved in. Each test starts the scene with its own cargo fields, changes the cargo through
 * generating, adding, taking, resizing or loading, then reads the outcome from the saved JSON, the
 * slot counts, the events or the log. Reading cells through `Save` means the layout tests depend
 * on the save format too.
 */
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
    // Must run first in each test, since it sets `cargo` and `log`. `fields` lands inside the
    // braces of the ResourcesCargo mapping, so it is a comma-separated list of YAML pairs; the
    // doubled braces are how fmt prints a single one.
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
        // Coordinates are joined without a separator, so the text is unambiguous only while each
        // is a single digit. Every cell ends with a space, the last one too.
        std::string cells;
        const Value record = ParseJson(cargo->Save());
        for (const Value& slot : record["slots"].Items()) {
            const Value& cell = slot["pos"];
            cells +=
                fmt::format("{}{}{} ", cell["x"].AsInt(), cell["y"].AsInt(), cell["z"].AsInt());
        }
        return cells;
    }

    // Counts views in the whole scene, not just those of the pile, so an item that left the cargo
    // but kept its view would show.
    static std::size_t ItemsInWorld() { return Scenes::FindAll<ResourceView>().size(); }

    Ref<ResourcesCargo> cargo;
    Ref<ResourceData> log;
};

TEST_F(Cargo, FillsColumnsFirstAndGivesFromTheTopLayer) {
    StartWith("maxResources: [2, 3, 2], _addAxis: Y");
    cargo->GenerateResources(log, 4);
    // Y runs first, then z: three items fill the column at z 0 and the fourth starts the one at z
    // 1.
    EXPECT_EQ(Cells(), "000 010 020 001 ");

    const ResourcePtr top = cargo->TakeAnyResource("");
    // The item came from 020, two layers up, hence two log heights above the 0.2 base.
    EXPECT_NEAR(top->GetViewInstance()->Position().y, 0.2f + 2 * log->resourceHeight, 1e-4f);
    EXPECT_EQ(Cells(), "000 010 001 ");
    // Asking for a kind the pile does not hold yields an empty result, and the logs stay.
    EXPECT_FALSE(cargo->TakeResource(ResourceData::Named("Plank"), 1, ""));
}

TEST_F(Cargo, IsFullAtItsCapacityThoughCellsAreLeft) {
    StartWith("maxResources: [2, 1, 2], _addAxis: X");
    std::string events;
    cargo->onCargoFull.Add(this, [&] { events += "full "; });
    cargo->onCargoHasEmptySlot.Add(this, [&] { events += "room "; });

    // The 6 counts items, not layers: over a 2 by 2 base it needs two layers, which makes 8 cells
    // for 6 items.
    cargo->SetAxisCapacity(6, Axis::Y);
    cargo->GenerateResources(log, 9);
    // Nine were asked for and six placed; 011 and 111 stay empty.
    EXPECT_EQ(Cells(), "000 010 001 100 110 101 ");
    EXPECT_FALSE(cargo->AddResource(log->CreateModel(), ResourceMoveType::linear));

    cargo->TakeAnyResource("");
    cargo->TakeAnyResource("");
    // Each event marks a change of state: the refused add does not repeat "full", and the second
    // take does not repeat "room".
    EXPECT_EQ(events, "full room ");
}

TEST_F(Cargo, ItemsDropIntoAGapWhileOnScreen) {
    StartWith("maxResources: [1, 4, 1]");
    cargo->GenerateResources(ResourceData::Named("Plank"), 1);
    cargo->GenerateResources(log, 3);
    // The plank was generated first, so it holds the bottom cell and taking it leaves a gap under
    // the logs.
    cargo->TakeResource(ResourceData::Named("Plank"), 1, "")->DestroyView();
    // Nothing moves within the call itself; the logs drop one cell each only as the scene runs.
    EXPECT_EQ(Cells(), "010 020 030 ");

    RunFor(0.5);
    EXPECT_EQ(Cells(), "000 010 020 ");
}

TEST_F(Cargo, ShrinkingReturnsWhatNoLongerFitsToThePool) {
    StartWith("maxResources: [1, 4, 1]");
    cargo->GenerateResources(log, 4);
    cargo->ResizeAxisCapacity(6, Axis::Y);
    // A 1 by 1 base with capacity 6 holds the four logs and leaves two slots free.
    EXPECT_EQ(cargo->GetFreeSlotsCount(), 2);

    cargo->ResizeAxisCapacity(1, Axis::Y);
    EXPECT_EQ(cargo->GetOccupiedSlotsCount(), 1);
    // The three logs that were dropped must lose their views as well as their slots.
    EXPECT_EQ(ItemsInWorld(), 1U);
}

TEST_F(Cargo, ABonusPileSurvivesItsCreationAndGoesOnceEmptied) {
    StartWith("destoyIfBecameEmpty: true");
    cargo->GenerateResourcesPeriod(log, 2, 0.1f);
    RunFor(0.5);
    // The pile was empty when it started and still exists, so being empty is not enough to remove
    // it. An ASSERT, because the steps below need these four items.
    ASSERT_EQ(cargo->GetOccupiedSlotsCount(), 4);

    cargo->RemoveResourcePerTick(1);
    RunFor(4.1);
    // The reference turns false once the pile is destroyed, so `cargo` must not be used past this
    // point.
    EXPECT_FALSE(cargo);
}

// Out of the grid, in a cell taken, or of no kind: it is left out, and the slots around it load.
TEST_F(Cargo, ABadSlotCostsOnlyItself) {
    StartWith("maxResources: [3, 1, 1]");
    const std::string first = R"({"resource":"Goods","pos":{"x":1,"y":0,"z":0}})";
    const std::string last = R"({"resource":"Log","pos":{"x":2,"y":0,"z":0}})";
    const auto record = [](const std::string& slots) {
        return R"({"slots":[)" + slots + R"(],"resourcesGenerated":false})";
    };

    // Coordinates left out read as 0, as the expected messages show. The third case clashes with
    // the first slot, which is why the bad entry goes after it. The last would land in the free
    // cell 000, so only its kind can be at fault.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"resource":"Goods","pos":{"x":3}})", "no free cell (3, 0, 0)"},
        {R"({"resource":"Goods","pos":{"x":-1,"y":5}})", "no free cell (-1, 5, 0)"},
        {R"({"resource":"Goods","pos":{"x":1}})", "no free cell (1, 0, 0)"},
        {R"({"resource":"Jam"})", "the unknown kind 'Jam'"},
    };
    for (const auto& [bad, fault] : cases) {
        cargo->RemoveAllResources();
        cargo->Load(record(first + "," + std::string(bad) + "," + last));
        EXPECT_EQ(cargo->Save(), record(first + "," + last)) << bad;
        // Each fault text differs, so a message logged by an earlier case cannot satisfy a later
        // one.
        EXPECT_TRUE(Logged(
            fmt::format("1 of the 3 entries of a pile were left out, the first for {}", fault)))
            << bad;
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
    // Parsing and writing again must change nothing, which holds the key order and spacing to
    // those of the general JSON writer.
    EXPECT_EQ(WriteJson(ParseJson(cargo->Save())), saved);

    cargo->RemoveAllResources();
    // Emptying the cargo keeps `resourcesGenerated` true.
    EXPECT_EQ(cargo->Save(), R"({"slots":[],"resourcesGenerated":true})");
}

// `Save` writes the record by hand, for speed: whatever the cargo holds, it writes what the
// record's own writer does, so a field added to one and not the other shows here.
TEST_F(Cargo, SavesWhatItsRecordWouldWrite) {
    StartWith("maxResources: [3, 2, 2]");
    // `held` only labels a failure with the state the cargo was in.
    const auto expectSameWriting = [this](std::string_view held) {
        EXPECT_EQ(cargo->Save(), cargo->SaveThroughRecord()) << held;
    };
    expectSameWriting("nothing");
    // Still no slots, but the flag is now true, so both of its values are compared with an empty
    // list.
    cargo->Load(R"({"slots":[],"resourcesGenerated":true})");
    expectSameWriting("nothing, once filled at the start");
    // Log comes twice, so a repeated kind is covered; the five items fit in the 12 cells.
    for (const std::string_view kind : {"Log", "Plank", "Goods", "Log", "Steel"}) {
        cargo->AddResource(ResourceData::Named(kind)->CreateModel(), ResourceMoveType::linear);
    }
    expectSameWriting("five items of four kinds");
    cargo->TakeAnyResource("test");
    expectSameWriting("one taken from the top");
}

} // namespace
} // namespace testing_support
