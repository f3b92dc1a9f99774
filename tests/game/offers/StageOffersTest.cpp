/*
 * Takes offers in the game's own stages through one shared test, once for each way a player can
 * answer. ShippedOffers describes an offer as data: a stage, a member function that brings the
 * player to it, a button and a function that measures the goods. Cases pairs these with the ways,
 * and the test starts the stage, reaches the offer, measures, taps, answers the advert and
 * measures again. The stage has to be set before StartGame, and the first measure taken after the
 * offer is reached.
 */
#include "engine/platform/Preferences.h"
#include "fixtures/StageTest.h"
#include "game/fishing/FishPlace.h"
#include "game/offers/pickups/BuffView.h"
#include "game/offers/resources/BonusResource.h"
#include "game/offers/resources/BonusResourceSpawner.h"
#include "sim/Hand.h"
#include "sim/autoplay/Autoplayer.h"

namespace testing_support {
namespace {

using namespace game;

// The values index the names in CaseName, so both lists have to keep the same order.
enum class Way { Watched, Closed, Ticket };

// Offer points to members of StageOffers, and StageOffers has Offer in its base class, so one of
// them must be declared ahead.
class StageOffers;

/// An offer of the shipped stages: how a player comes upon it, the button that asks for the
/// advert, and how much the player has of what it gives.
struct Offer {
    std::string name;
    int stage;
    // A member function, since reaching an offer drives the running game; measure is static and
    // only reads it.
    void (StageOffers::*reach)();
    std::string claim;
    float (*measure)();
    float gain; ///< At least this much more for a reward.
    bool takesTickets;
};

// The helpers are public because ShippedOffers, outside the class, takes their addresses.
class StageOffers : public StageTest, public testing::WithParamInterface<std::pair<Offer, Way>> {
public:
    static float Speed() { return PlayerBehaviour::Get()->host->movementModule->SpeedFactor(); }
    static float Capacity() { return static_cast<float>(Carried()->maxResourcesCapacity()); }
    static float CoinsHeld() { return static_cast<float>(Coins()); }
    static float Tickets() {
        return static_cast<float>(User::GetData()->GetMoneys(MoneyType::HardCurrency));
    }

    static float CountersShown() {
        float shown = 0;
        for (const Ref<Node>& counter : NodeAt("World/Screens/UIBuffs/Row")->Children()) {
            // Looks at the counter's own flag, whatever the state of the nodes above it.
            shown += counter->IsActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    /// What the player carries of a pile's kinds, and what lies on its reward pallet.
    static float PileGoods() {
        // Both places are added so that picking goods up does not change the sum: 20 carried and
        // 30 still on the pallet make 50. With no spawned object, or none with a cargo, the pallet
        // adds nothing.
        int goods = CountCarried("Log") + CountCarried("Plank");
        const Ref<Node> spawned = Scenes::Find<BonusResourceSpawner>()->waitDestroyObject;
        if (const Ref<ResourcesCargo> pallet =
                spawned ? spawned->Find<ResourcesCargo>() : nullptr) {
            goods += pallet->GetOccupiedSlotsCount();
        }
        return static_cast<float>(goods);
    }

    static float Planks() {
        return static_cast<float>(At<ResourcesCargo>("$Sawmill/Planks")->GetOccupiedSlotsCount());
    }

    static Ref<FishPlace> Spot() { return At<FishPlace>("$Fishing/Place"); }
    static float Attempts() { return static_cast<float>(Spot()->CurrentCountFish()); }

    void WalkToBackpack() { Run("walk $Backpack\nwait 1"); }
    void WalkToBike() { Run("walk $Island_1/Land/Bike\nwait 1"); }

    void AwaitFallingStar() {
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(LooseStar()); }, 400));
        RunFor(2);
        // The star is looked up anew after the wait, and its position is read once, when the walk
        // begins.
        WalkTo(LooseStar()->GetNode());
    }

    void AwaitPile() {
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scenes::Find<BonusResource>()); }, 400));
        WalkTo(Scenes::Find<BonusResource>()->GetNode());
    }

    void EmptySawmillAndWalkToPad() {
        Run("call $Sawmill Building.Upgrade\nwait 8\nwalk $Island_1/Land/Refill\nwait 1");
    }

    void BuildHousesAndOpenTaxes() {
        Run("call $Lumberjacks Building.Upgrade\ncall $House_1 Building.Upgrade\nwait 8");
        // A script of its own, so taxes are switched on only after the buildings have had their 8
        // seconds.
        Run("call $World World.EnableTaxes false\nwait 4");
    }

    void EmptyPierAndWalkOut() {
        Run("call $Port Building.Upgrade\nwait 12");
        // Sets the attempts to 0 once the port is up and before the walk, which leaves room for
        // the 5 that the refill must give.
        Spot()->Load(R"({"countFloat":0,"timer":0})");
        Run("walk $Fishing/Place\nwait 2.5");
    }

private:
    /// A star that has fallen and lies in the world.
    static Ref<BuffView> LooseStar() {
        for (const Ref<BuffView>& pickup : Scenes::FindAll<BuffView>()) {
            if (pickup->GetNode()->Parent() == nullptr) {
                return pickup;
            }
        }
        return nullptr;
    }

    void WalkTo(Ref<Node> place) {
        // Walks as a player would instead of setting the position; the second after it lets the
        // popup open.
        sim::Autoplayer(Sim()).WalkTo(place->Position());
        RunFor(1);
    }
};

// Found by GoogleTest through the argument's namespace, so that a failure names the offer instead
// of dumping its bytes.
void PrintTo(const Offer& offer, std::ostream* out) {
    *out << offer.name;
}

void PrintTo(Way way, std::ostream* out) {
    *out << static_cast<int>(way);
}

std::vector<Offer> ShippedOffers() {
    constexpr auto buff = "BuffPopup/Panel/Claim";
    return {
        {"Backpack", 1, &StageOffers::WalkToBackpack, buff, StageOffers::Capacity, 100, true},
        {"Bike", 2, &StageOffers::WalkToBike, buff, StageOffers::Speed, 0.5f, true},
        {"Star", 3, &StageOffers::AwaitFallingStar, buff, StageOffers::CountersShown, 1, true},
        {"Pile", 1, &StageOffers::AwaitPile, "BonusResourcePopup/Panel/Claim",
         StageOffers::PileGoods, 50, false},
        {"Refill", 2, &StageOffers::EmptySawmillAndWalkToPad, "RefillPopup/Panel/Claim",
         StageOffers::Planks, 1, false},
        {"Taxes", 2, &StageOffers::BuildHousesAndOpenTaxes, "UITaxesPopup/Panel/Taxes Reward",
         StageOffers::CoinsHeld, 1, true},
        {"Fishing", 2, &StageOffers::EmptyPierAndWalkOut, "UIFishing/Refill/Button",
         StageOffers::Attempts, 5, false},
    };
}

// Seven offers, each watched and closed, make 14 cases, and the four that take tickets add one
// each, 18 in all.
std::vector<std::pair<Offer, Way>> Cases() {
    std::vector<std::pair<Offer, Way>> cases;
    for (const Offer& offer : ShippedOffers()) {
        for (const Way way : {Way::Watched, Way::Closed, Way::Ticket}) {
            if (way != Way::Ticket || offer.takesTickets) {
                cases.emplace_back(offer, way);
            }
        }
    }
    return cases;
}

// Joins the two names, as in "BikeTicket"; each pair occurs once, so the names are unique, as
// GoogleTest requires.
std::string CaseName(const testing::TestParamInfo<std::pair<Offer, Way>>& info) {
    constexpr const char* ways[]{"Watched", "Closed", "Ticket"};
    return info.param.first.name + ways[static_cast<int>(info.param.second)];
}

TEST_P(StageOffers, GiveOnlyForAWatchedAdvertOrATicket) {
    constexpr double adSeconds = 4;
    const auto& [offer, way] = GetParam();
    settings.stage = offer.stage;
    StartGame();
    if (way == Way::Ticket) {
        User::GetData()->AddMoneys(1, false, MoneyType::HardCurrency);
    }
    (this->*offer.reach)();
    // Read after the offer is reached, so that what the way there costs or earns is left out.
    const float before = offer.measure();
    const float tickets = Tickets();

    sim::Hand([this] { Step(); }).Tap(NodeAt("World/Screens/" + offer.claim));
    RunFor(0.5);
    if (way == Way::Closed) {
        Run("tap PlaceholderAdvert/Close\nwait 0.5");
    }
    // A closed advert gets the same wait, so a reward that came late would still be caught.
    RunFor(adSeconds);

    if (way == Way::Closed) {
        EXPECT_EQ(offer.measure(), before);
    } else {
        EXPECT_GE(offer.measure(), before + offer.gain);
    }
    // Only the ticket way may spend one, from 1 to 0; a watched or closed advert leaves the count
    // alone.
    EXPECT_EQ(Tickets(), tickets - (way == Way::Ticket ? 1.0f : 0.0f));
}

// Cases runs while tests are being registered, before any game exists, so the table holds only
// values and function addresses.
INSTANTIATE_TEST_SUITE_P(Shipped, StageOffers, testing::ValuesIn(Cases()), CaseName);

} // namespace
} // namespace testing_support
