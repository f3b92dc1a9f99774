/*
 * Runs the sawmill and the port in small stages and checks what lands in their piles, then feeds
 * balance sheets to a mill. A sheet is provided before its stage starts; the resulting recipe and
 * pile capacity are turned into one line of text and compared with the expected terms.
 */
#include "fixtures/StageTest.h"
#include "game/buildings/production/Port.h"

namespace testing_support {
namespace {

using namespace game;

class Production : public StageTest {
protected:
    static int Stock(std::string_view path) {
        return At<ResourcesCargo>(path)->GetOccupiedSlotsCount();
    }
};

TEST_F(Production, TheSawTurnsOnlyWhileThereAreLogs) {
    StartStage("- {name: Mill, template: buildings/sawmill, at: [-9, 0, 0], set: "
               "{Building.startLevel: 0}}");
    const Ref<Node> saw = NodeAt("$Mill/View/Graphic/Finished/Saw");
    const Vector3 axle = saw->Right();

    At<ResourcesCargo>("$Mill/Input/Pile")->GenerateResources(ResourceData::Named("Log"), 2);
    RunFor(0.5);
    EXPECT_TRUE(tween::IsTweening(saw));

    ASSERT_TRUE(RunUntil([] { return Stock("$Planks") == 4; }, 6));
    EXPECT_FALSE(tween::IsTweening(saw));
    // The right axis was noted before the saw spun; a dot product above 0.999 allows about 2.6
    // degrees of tilt, so the blade turned around its own axle.
    EXPECT_GT(glm::dot(saw->Right(), axle), 0.999f);
}

TEST_F(Production, ThePortFillsTripByTripAndAFireHoldsTheBoatBack) {
    StartStage("- {name: Harbour, template: buildings/port, at: [0, 0, -17], set: "
               "{Building.startLevel: 0}}");
    const Ref<Port> port = At<Port>("$Harbour");
    ASSERT_TRUE(RunUntil([] { return Stock("$Harbour/Goods") == 6; }, 10));

    // Passing true puts the port out of action and false brings it back: goods fall from 6 to 0
    // during the fire, and trips resume after it.
    port->SetFunctionalState(true);
    RunFor(12);
    EXPECT_EQ(Stock("$Harbour/Goods"), 0);

    port->SetFunctionalState(false);
    EXPECT_TRUE(RunUntil([&] { return !port->HasSpace(1); }, 25));
}

TEST_F(Production, TheBoatStillBringsGoodsWhenASheetAsksForAnAbsurdLoad) {
    StartStage("- {name: Harbour, template: buildings/port, at: [0, 0, -17]}");
    const Ref<Port> port = At<Port>("$Harbour");

    // Half a piece per trip must still deliver one.
    port->SetProductionValue(0.5f);
    port->Upgrade(true);
    ASSERT_TRUE(RunUntil([] { return Stock("$Harbour/Goods") == 1; }, 10));

    // A float of 1e30 does not fit an int, and converting it unbounded is undefined, so the load
    // must be limited first.
    port->SetProductionValue(1e30f);
    EXPECT_TRUE(RunUntil([&] { return !port->HasSpace(1); }, 20));
}

class BalanceSheet : public StageTest {
protected:
    /// The mill is authored at 7 logs, with room for 30 planks.
    void StartWith(std::string_view entries) {
        Provide("balance/prices.json", fmt::format(R"({{"Level_1": {{{}}}}})", entries));
        StartStage(R"(
- name: Mill
  template: buildings/sawmill
  at: [-9, 0, 0]
  set: {Building.repairRecipe: [{resourcesDataType: resources/Log, reqiredCount: 7}]})");
    }

    static std::string Terms() {
        const Ref<Building> mill = At<Building>("$Mill");
        std::string terms;
        for (const auto& line : mill->repairRecipe->reqirements) {
            terms += fmt::format("{} {}, ", line->reqiredCount, line->resourcesDataType->Name());
        }
        // The recipe is read before the upgrade and the capacity after it, so the room is that of
        // a built mill.
        mill->Upgrade();
        return terms + fmt::format("room for {}", At<ResourcesCargo>("$Planks")->capacity());
    }
};

struct SheetCase {
    const char* entries;
    const char* terms;
    bool fails = false;
};

class BalanceSheets : public BalanceSheet, public testing::WithParamInterface<SheetCase> {};

TEST_P(BalanceSheets, LeaveABuildingThatCanBePaidFor) {
    StartWith(GetParam().entries);
    EXPECT_EQ(Terms(), GetParam().terms) << GetParam().entries;
    EXPECT_EQ(Logged("Prices loading failed, wrong format"), GetParam().fails);
}

// In a usable sheet mill matches Mill, 10.9 becomes 10, the text null drops the line, a real null
// gives 0 and 1e30 stops at the int maximum. Without resources the authored 7 logs stay. An
// impossible capacity, an unknown building or broken JSON rejects the whole sheet, so a valid Log
// entry beside it is not applied either.
const SheetCase sheetCases[] = {
    {R"("mill": {"Money": 50, "Plank": "10.9", "Capacity": 12})",
     "10 Plank, 50 Money, room for 12"},
    {R"("Mill": {"Log": "null", "Gear": null, "Steel": 1e30})",
     "0 Gear, 2147483647 Steel, room for 30"},
    {R"("Mill": {"Production": "nan", "Capacity": 6})", "7 Log, room for 6"},
    {R"("Mill": {"Log": 1, "Capacity": 1e30})", "7 Log, room for 30", true},
    {R"("Nowhere": {"Gold": 1}, "Mill": {"Log": 1})", "7 Log, room for 30", true},
    {R"("Mill": )", "7 Log, room for 30", true},
};

INSTANTIATE_TEST_SUITE_P(Default, BalanceSheets, testing::ValuesIn(sheetCases),
                         [](const auto& row) { return std::to_string(row.index); });

} // namespace
} // namespace testing_support
