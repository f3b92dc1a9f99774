/*
 * Puts the real player next to a building site, a market, a pile and a safe, and checks that every
 * handover moves the exact number of items and coins. The fixture starts the scene, keeps the
 * player, his stack and the site at hand, and counts completions of the site. A test sets a price,
 * fills the stack or wallet, then stands the player somewhere for a while, as goods change hands
 * over time. Counting the item views left in the world shows whether any were lost or doubled.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "fixtures/GameTest.h"
#include "framework/user/User.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/resources/ResourceData.h"
#include "game/resources/ResourceView.h"
#include "game/resources/ResourcesCargo.h"
#include "game/resources/intakes/ResourcesCollector.h"
#include "game/resources/intakes/ResourcesContainer.h"

namespace testing_support {
namespace {

using namespace game;

/// The real player, on an island with one of everything that gives or takes items.
class Handovers : public GameTest {
protected:
    Handovers() {
        StartScene(R"(
- template: stage/common
  children:
    - {name: Land, components: {Island: {outline: blob 14, landscape: spring}}}
    - {name: Site, template: economy/intake, at: [6, 0, 0]}
    - {name: Market, template: economy/selling_point, at: [-6, 0, 0]}
    - {name: Store, template: economy/pile, at: [0, 0, 6]}
    - {name: Safe, template: economy/crystal_safe, at: [0, 0, -6]}
)");
        // The scene runs for two frames before the player and the site are looked up.
        Step(2);
        player = PlayerBehaviour::Get()->host;
        stack = player->resourceHolder();
        stack->SetBaseMaxResourcesCapacity(5);
        site = At<ResourcesCollector>("$Site");
        site->onRequirmentsCompleted.Add(this, [this] { ++completions; });
        // An empty wallet lets the tests expect absolute amounts.
        SetWallet(0);
    }

    // Replaces the site's whole price with one requirement per line, in the given order. A count
    // of 0 is allowed and asks for nothing.
    void SetPrice(std::initializer_list<std::pair<const char*, int>> lines) const {
        Requirements price;
        for (const auto& [kind, count] : lines) {
            price.push_back(
                std::make_shared<ResourcesRequirement>(ResourceData::Named(kind), count));
        }
        site->SetCollectorRequirments(price);
    }

    // Moves the player straight to the node instead of walking him, so nothing on the way can take
    // or give items and the full time is spent on the spot. "$Spawn" serves as a place away from
    // everything else.
    void StandAt(std::string_view path, double seconds) {
        player->movementModule->SetPosition(NodeAt(path)->Position());
        RunFor(seconds);
    }

    void Carry(std::string_view kind, int count) const {
        stack->AddLogsDebug(ResourceData::Named(kind), count);
    }

    static int Wallet(MoneyType currency = MoneyType::MainCurrency) {
        return User::GetData()->GetMoneys(currency);
    }

    // Removes the whole balance before adding, so the result is exactly `amount` whatever was
    // there.
    static void SetWallet(int amount) {
        User::GetData()->RemoveMoneys(Wallet());
        User::GetData()->AddMoneys(amount);
    }

    static std::size_t ItemsInWorld() { return Scenes::FindAll<ResourceView>().size(); }

    Ref<PlayerBuilder> player;
    Ref<CharacterResourceHolder> stack;
    Ref<ResourcesCollector> site;
    int completions = 0;
};

TEST_F(Handovers, ThePlayerPicksUpWhatFitsAndAllTheMoney) {
    const Ref<ResourcesCargo> store = At<ResourcesCargo>("$Store");
    store->GenerateResources(ResourceData::Named("Log"), 7);
    store->GenerateResources(ResourceData::Named("Money"), 4);
    StandAt("$Store", 1.5);

    // Of 7 logs, 5 fit and 2 stay in the store, while the 4 notes take up no room in the stack.
    // The 7 views left in the world are those logs.
    EXPECT_EQ(stack->GetResourceCount(), 5);
    EXPECT_EQ(Wallet(), 4);
    EXPECT_EQ(store->GetOccupiedSlotsCount(), 2);
    EXPECT_EQ(ItemsInWorld(), 7U);
}

TEST_F(Handovers, AVirtualItemIsCountedOnce) {
    const Ref<ResourceData> kind = ResourceData::Named("Gear");
    kind->isVirtual = true;
    At<ResourcesCargo>("$Store")->GenerateResources(kind, 1);
    StandAt("$Store", 1);

    // The item is counted in the stack although no view of it exists in the world.
    EXPECT_EQ(stack->GetResourceCount(true), 1);
    EXPECT_EQ(ItemsInWorld(), 0U);
}

TEST_F(Handovers, APriceIsPaidExactlyAndCompletesOnce) {
    SetPrice({{"Log", 3}, {"Money", 50}, {"Plank", 0}});
    Carry("Log", 5);
    SetWallet(30);
    StandAt("$Site", 3);
    // The first 30 coins are kept as part payment and 3 of the 5 logs are taken. The money line
    // still lacks 20, which is all that the refilled wallet loses below.
    EXPECT_EQ(Wallet(), 0);
    EXPECT_EQ(stack->GetResourceCount(), 2);
    EXPECT_EQ(completions, 0);

    SetWallet(1000);
    RunFor(3);
    EXPECT_EQ(Wallet(), 980);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ItemsInWorld(), 2U) << "what was paid has gone back to its pool";
}

TEST_F(Handovers, ARunOfItemsHandedOverIsHeardItemByItem) {
    // An item sounds only once a third of its clip has passed since the last, and the player
    // hands them over a few frames apart: at worst every other one of a run is to be heard.
    int heard = 0;
    Audio::OnPlayed().Add(this, [&](Ref<AudioClip> clip, float) {
        heard += clip == ResourceData::Named("Log")->giveClips.front() ? 1 : 0;
    });
    // The fixture's limit of 5 is too low for the run of ten logs.
    stack->SetBaseMaxResourcesCapacity(10);
    SetPrice({{"Log", 10}});
    Carry("Log", 10);
    StandAt("$Site", 2);
    // The whole run must have been handed over before the sounds are counted, or a low count could
    // just mean that too few logs had moved.
    ASSERT_EQ(stack->GetResourceCount(), 0);
    EXPECT_GE(heard, 5);
}

TEST_F(Handovers, NothingIsTakenWhileAFingerIsDown) {
    SetPrice({{"Log", 3}});
    Carry("Log", 3);
    Run("press 200 400");
    StandAt("$Site", 1);
    EXPECT_EQ(stack->GetResourceCount(), 3);

    // The player stays where he is: lifting the finger is enough to start the payment, without a
    // new visit.
    Run("release\nwait 1");
    EXPECT_EQ(completions, 1);
}

TEST_F(Handovers, SurplusGoesToTheCargoButNeverOutOfTheWallet) {
    site->cargo = At<ResourcesCargo>("$Store");
    // No steel is ever carried, so the price stays open, and the surplus has to reach the cargo
    // all the same.
    SetPrice({{"Log", 1}, {"Money", 5}, {"Steel", 1}});
    Carry("Log", 4);
    SetWallet(100);
    StandAt("$Site", 2);

    EXPECT_EQ(Wallet(), 95);
    // One of the 4 logs pays the price and 3 go to the cargo. The 95 coins beyond the price stay
    // in the wallet.
    EXPECT_EQ(site->cargo->GetOccupiedSlotsCount(), 3);
}

TEST_F(Handovers, SavedPaymentsCountOnlyForLinesThatKeptTheirPrice) {
    SetPrice({{"Log", 2}, {"Plank", 10}});
    Carry("Log", 2);
    Carry("Plank", 3);
    StandAt("$Site", 1);
    // The player leaves the site before its state is saved.
    StandAt("$Spawn", 0.2);
    const std::string saved = site->Save();

    SetPrice({{"Log", 2}, {"Plank", 12}});
    site->Load(saved);
    // The log line is unchanged and keeps its 2, while the 3 planks paid towards 10 are dropped
    // because the line now asks for 12. That makes 2 of 2 + 12.
    EXPECT_FLOAT_EQ(site->GetRequirmentsProgress(), 2.0f / 14);

    // With the unpaid line gone, the next visit completes it, unless it has been built already.
    SetPrice({{"Log", 2}});
    site->Load(saved);
    // An inactive site must not complete even when it is asked to collect directly, though its
    // saved payment covers the whole price.
    site->GetNode()->SetActive(false);
    site->CollectFromHolder(stack, 1);
    EXPECT_EQ(completions, 0);

    site->GetNode()->SetActive(true);
    StandAt("$Site", 0.5);
    EXPECT_EQ(completions, 1);
}

TEST_F(Handovers, TheMarketPaysOneForEachItem) {
    Carry("Log", 2);
    Carry("Steel", 2);
    StandAt("$Market", 3);

    EXPECT_EQ(Wallet(), 4);
    EXPECT_EQ(ItemsInWorld(), 0U);
}

TEST_F(Handovers, TheSafeStaysForACrystalThatCameWhileItWasOpen) {
    constexpr MoneyType crystals = MoneyType::SecondaryCurrency;
    const Ref<ResourcesContainer> safe = At<ResourcesContainer>("$Safe");
    safe->Load(R"({"resources":["Crystal","Crystal"]})");
    const int before = Wallet(crystals);

    // The player is moved off again right after the third crystal arrives, so the first visit can
    // pay out only the two that were loaded.
    StandAt("$Safe", 1.2);
    safe->AddResource(ResourceData::Named("Crystal")->CreateModel());
    StandAt("$Spawn", 2);
    EXPECT_EQ(Wallet(crystals), before + 2);
    EXPECT_TRUE(safe->GetNode()->IsActive());

    // The second visit pays the crystal left over, and only then is the empty safe put away.
    StandAt("$Safe", 3);
    EXPECT_EQ(Wallet(crystals), before + 3);
    EXPECT_FALSE(safe->GetNode()->IsActive());
}

} // namespace
} // namespace testing_support
