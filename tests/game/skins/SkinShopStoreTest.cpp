/*
 * Writes preference strings, starts the gallery scene and checks what its shop made of them: owned
 * items, selections, price steps and watched adverts. StartWith does this for nearly all tests.
 * The shop is then driven through its public calls, and the results are read from the live items,
 * from the stored strings or from the preview's worn nodes. Unlocks and stored strings can be
 * checked right after a call, while adverts and the progress bar need simulated time to run first.
 */
#include "engine/platform/Preferences.h"
#include "fixtures/GameTest.h"
#include "game/skins/SkinSet.h"
#include "game/skins/UIGiveSkin.h"
#include "game/skins/UIPreviewsHandler.h"
#include "game/skins/UIShop.h"
#include "game/skins/UIShopSlot.h"
#include "game/skins/UISkinProgress.h"

#include <gmock/gmock.h>

namespace testing_support {
namespace {

using namespace game;
using engine::Preferences;

/// The shop of the skin shop's gallery, loaded from a store written before the start.
class SkinShopStoreTest : public GameTest {
protected:
    // The order matters: the strings must be stored between Prepare and Start, because the shop
    // takes its state from them as the scene comes up. An empty list gives a first run.
    void StartWith(const std::vector<std::pair<std::string, std::string>>& stored) {
        Prepare();
        for (const auto& [key, value] : stored) {
            Preferences::SetString(key, value);
        }
        Start("gallery/skin-shop");
        // The gallery's own tour would close the shop.
        NodeAt("$Tour")->SetActive(false);
        RunFor(0.5);
    }

    static Ref<UIShop> Shop() { return At<UIShop>("$UIShop"); }
    // The slot and its item are dereferenced unchecked, so the name must be one the shop holds.
    // The reference is to the live item, and writing through it changes what the shop sees.
    static UIShopItem& Item(const std::string& name) { return *Shop()->GetItemSlot(name)->item; }
};

TEST_F(SkinShopStoreTest, AFirstRunOwnsAndSelectsTheDefaultsAndStartsTheLadderAtTheirCount) {
    StartWith({});
    EXPECT_TRUE(Item("Builder").unlocked);
    EXPECT_FALSE(Item("Sailor").unlocked);
    EXPECT_EQ(Shop()->GetSelectedItem(1)->GetName(), "Cap");
    EXPECT_EQ(Preferences::GetString("ShopData_Looks"), "Builder,");
    // One number per page: the single owned hat, Cap, puts the first page on step 1, and the
    // second page stands at 0. In the same way Builder puts the first page of looks on step 1,
    // priced 300, where step 0 costs 150.
    EXPECT_EQ(Preferences::GetString("ShopDataPrices_Hats"), "1,0,");
    EXPECT_EQ(Shop()->GetPage(0, 0).GetActualPrice(), 300);
    // A page that sells nothing has no ladder, and costs nothing.
    EXPECT_EQ(Shop()->GetPage(1, 1).GetActualPrice(), 0);
}

TEST_F(SkinShopStoreTest, StoredPriceStepsAreClampedToTheLadder) {
    // Both ends are covered: -4 is raised to step 0, and 9 falls back to the last step of the
    // hats, which costs 200.
    StartWith({{"ShopDataPrices_Looks", "-4,"}, {"ShopDataPrices_Hats", "9,0,"}});
    EXPECT_EQ(Shop()->GetPage(0, 0).currentPriceID, 0);
    EXPECT_EQ(Shop()->GetPage(0, 0).GetActualPrice(), 150);
    EXPECT_EQ(Shop()->GetPage(1, 0).GetActualPrice(), 200);
}

TEST_F(SkinShopStoreTest, AMalformedStoreKeepsWhatWasReadBeforeTheFault) {
    // Entries are read from left to right, each ended by a comma. The 2 is kept although x fails
    // after it, and a count that is no number leaves Night at 0.
    StartWith({{"ShopDataPrices_Hats", "2,x,"}, {"ShopDataVideosWatched_Looks", "Night&one,"}});
    EXPECT_EQ(Shop()->GetPage(1, 0).currentPriceID, 2);
    EXPECT_TRUE(Logged("Import page prices failed"));
    EXPECT_TRUE(Logged("Import videos watched failed"));
    EXPECT_EQ(Item("Night").videosWatched, 0);
}

TEST_F(SkinShopStoreTest, ACategoryWithNothingSelectedKeepsItsStoredSelection) {
    // Nothing owned, and a selection that the catalogue no longer has.
    StartWith({{"ShopData_Hats", ""}, {"SelectedShopSkin_Hats", "Fedora"}});
    // The missing selection must not be written back, or the stored name would be lost.
    EXPECT_FALSE(Shop()->GetSelectedItem(1));
    EXPECT_EQ(Preferences::GetString("SelectedShopSkin_Hats"), "Fedora");
    EXPECT_EQ(Preferences::GetString("ShopData_Hats"), "");
}

TEST_F(SkinShopStoreTest, MoreWatchedAdvertsThanNeededStillUnlockOnTheNext) {
    StartWith({{"ShopDataVideosWatched_Looks", "Night&5,"}});
    EXPECT_EQ(Item("Night").videosWatched, 5);
    // Loading a high count does not unlock by itself; the next advert does. The count is then
    // already past the need, so a test for equality would never be met.
    EXPECT_FALSE(Item("Night").unlocked);

    Shop()->WatchItemVideo(Shop()->GetItemSlot("Night"));
    RunFor(5);
    EXPECT_TRUE(Item("Night").unlocked);
    EXPECT_EQ(Shop()->GetSelectedItem(0)->GetName(), "Night");
}

TEST_F(SkinShopStoreTest, AnUnlockFromOutsideIsStoredAndAnUnknownOrMissingItemChangesNothing) {
    StartWith({});
    // With false the item is unlocked and stored, but the selection stays on Balloon.
    Shop()->BuyInstant("Lantern", false);
    EXPECT_EQ(Preferences::GetString("ShopData_Toys"), "Balloon,Lantern,");
    EXPECT_EQ(Shop()->GetSelectedItem(2)->GetName(), "Balloon");

    Shop()->LockItem("Fedora");
    Shop()->BuyInstant("Fedora", true);
    EXPECT_EQ(Shop()->GetSelectedItem(0)->GetName(), "Builder");

    // Trophy is the one toy left to draw, so the random pick has a certain result. The second call
    // finds nothing to give and must leave the stored list without repeats.
    Shop()->BuyInstantRandom(false, 2);
    EXPECT_TRUE(Item("Trophy").unlocked);
    Shop()->BuyInstantRandom(false, 2);
    EXPECT_EQ(Preferences::GetString("ShopData_Toys"), "Balloon,Lantern,Trophy,");
}

TEST_F(SkinShopStoreTest, TheNextStageItemIsMeasuredFromTheLastPassedOne) {
    StartWith({});
    const auto info = Shop()->GetProgressInfoForCurrentLockedItem(2);
    ASSERT_TRUE(info);
    ASSERT_EQ(info->levelItems.size(), 1);
    EXPECT_EQ(info->levelItems[0]->GetName(), "Crown");
    // A step of 0.2 puts Crown five stages from the starting point, and at 2 one of those five is
    // done.
    EXPECT_FLOAT_EQ(info->currentProgress, 0.2f);
    EXPECT_FLOAT_EQ(info->progressToAddPerStage, 0.2f);
    EXPECT_EQ(Shop()->GetFirstLockedLevelItem(), Shop()->GetItemSlot("Crown"));

    Shop()->BuyInstant("Crown", false);
    EXPECT_FALSE(Shop()->GetProgressInfoForCurrentLockedItem(2));
    EXPECT_FALSE(Shop()->GetFirstLockedLevelItem());
}

TEST_F(SkinShopStoreTest, AStageItemAtTheStageOfTheLastPassedOneIsAWholeStepAway) {
    StartWith({});
    UIShopItem& straw = Item("Straw");
    straw.onlyForPassedLevel = true;
    // Straw now counts as a passed stage item at Crown's own stage. The distance between the two
    // is 0, and a share of 1 / 0 must not come out: the bar starts at 0 and one stage fills it.
    straw.requiredLevelToPass = Item("Crown").requiredLevelToPass;
    straw.unlocked = true;

    const auto info = Shop()->GetProgressInfoForCurrentLockedItem(9);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->levelItems.size(), 1);
    EXPECT_FLOAT_EQ(info->currentProgress, 0);
    EXPECT_FLOAT_EQ(info->progressToAddPerStage, 1);
}

TEST_F(SkinShopStoreTest, OnlyAnotherItemIsAnnouncedAsTheSelection) {
    StartWith({});
    std::vector<std::pair<std::string, int>> announced;
    Shop()->onItemSelected.Add(Callback<Ref<ISkin>, int>::Unowned(
        [&](Ref<ISkin> skin, int category) { announced.emplace_back(skin->GetName(), category); }));

    // The callback was added after the start, so the default selections are not in the list.
    // Buying with true announces Straw, and selecting it again stays silent.
    Shop()->BuyInstant("Straw", true);
    Shop()->SelectItem("Straw");
    Shop()->SelectItem("Cap");
    EXPECT_THAT(announced,
                testing::ElementsAre(testing::Pair("Straw", 1), testing::Pair("Cap", 1)));
}

TEST_F(SkinShopStoreTest, AHatGivenFromAnotherTabTakesThePlaceOfTheHatWorn) {
    StartWith({});
    const Ref<UIPreviewsHandler> previews = At<UIPreviewsHandler>("$UIShop/Panel/Preview");
    // The looks tab is open while Straw is a hat, so the hat's slot must come from its own
    // category and not from the open tab.
    ASSERT_EQ(Shop()->CurrentCategory(), 0);

    Shop()->BuyInstant("Straw", true);
    Step();
    const std::vector<Ref<Node>>& worn = previews->CurrentWears();
    // A count of 2 would mean that Cap was left on, or that Straw went into another slot.
    EXPECT_EQ(std::ranges::count_if(worn, [](const Ref<Node>& wear) { return bool(wear); }), 1);
    ASSERT_TRUE(worn[1]);
    EXPECT_EQ(worn[1]->Name(), "straw");
}

TEST_F(SkinShopStoreTest, AStageItemWhoseStageIsPassedIsWonByOneAdvert) {
    for (const auto& [stage, switched] : {std::pair{5, false}, std::pair{6, true}}) {
        Prepare();
        Start("gallery/skin-shop");
        // StartWith is not used here, since the stage has to be set on the started scene, before
        // the half second of play.
        Run(fmt::format("set $Gallery SkinShopGallery._stageID {}", stage));
        NodeAt("$Tour")->SetActive(false);
        RunFor(0.5);

        const UIShopItem& crown = Item("Crown");
        EXPECT_EQ(crown.switchedFromLevelToVideo, switched) << "stage " << stage;
        EXPECT_EQ(crown.onlyForVideo, switched);
        EXPECT_EQ(crown.onlyForPassedLevel, !switched);
        EXPECT_EQ(crown.requiredWatchedVideos, switched ? 1 : 0);
    }
    // The scene is still that of the last round, stage 6, where Crown asks for a single advert.
    Shop()->WatchItemVideo(Shop()->GetItemSlot("Crown"));
    RunFor(5);
    EXPECT_TRUE(Item("Crown").unlocked);
}

TEST_F(SkinShopStoreTest, ASetAddsOnlyTheItemsNotOwnedYet) {
    StartWith({});
    const std::vector<Ref<UIShopItem>> worn{Shop()->GetItemSlot("Cap")->item};
    const auto set =
        Nerith::Core::Extensions::GetSkinSet(worn, "Cap", {"Straw", "Cap", "Fedora", "Beanie"});
    std::vector<std::string> names;
    for (const Ref<UIShopItem>& item : set) {
        names.push_back(item->GetName());
    }
    // What is worn comes first, then the set in its order: Cap is not repeated, and Fedora, which
    // the catalogue lacks, is dropped.
    EXPECT_THAT(names, testing::ElementsAre("Cap", "Straw", "Beanie"));
    // Nobody wears Crown here, so its set is not applied and Straw is not added.
    EXPECT_EQ(Nerith::Core::Extensions::GetSkinSet(worn, "Crown", {"Straw"}), worn);
}

TEST_F(SkinShopStoreTest, WearablesFitOnlyALivingCharacterAndOnlyInTheirSlots) {
    StartWith({});
    const Ref<UIPreviewsHandler> previews = At<UIPreviewsHandler>("$UIShop/Panel/Preview");
    const ISkin& straw = *Shop()->GetItemSlot("Straw")->item;
    // A copy, unlike a reference, still holds the earlier nodes when the list is compared later.
    const std::vector<Ref<Node>> worn = previews->CurrentWears();
    ASSERT_EQ(worn.size(), 4);
    ASSERT_TRUE(worn[1]);
    // The slots run from 0 to 3, so 4 and -1 are the nearest indexes outside them.
    previews->SetWearPreview(straw, 4);
    previews->SetWearPreview(straw, -1);
    Step();
    EXPECT_EQ(previews->CurrentWears(), worn);

    // An item takes the character's place, and a wearable has nothing to fit to any more.
    previews->SetItemPreview(*Shop()->GetItemSlot("Balloon")->item);
    Step();
    EXPECT_FALSE(NodeAt("$UIShop/Panel/Preview/Wear")->IsActiveSelf());
    previews->SetWearPreview(straw, 1);
    EXPECT_EQ(previews->CurrentWears(), worn);

    previews->ClearPreview();
    Step();
    EXPECT_FALSE(previews->CurrentPreview());
    EXPECT_THAT(previews->CurrentWears(), testing::Each(testing::Eq(nullptr)));
}

TEST_F(SkinShopStoreTest, AFullBarIsAnnouncedOnceAndAGiftOfNothingClosesAtOnce) {
    StartWith({});
    const Ref<UISkinProgress> progress = At<UISkinProgress>("$UISkinProgress");
    int completed = 0;
    progress->onProgressComplete.Add(
        Callback<const std::vector<Ref<ISkin>>&>::Unowned([&](const auto&) { ++completed; }));

    progress->InitializeProgress(0.8f, 0.2f, {}, 1);
    EXPECT_TRUE(progress->IsGonnaBeComplete());
    // 0.8 + 0.3 passes the end and is stored as 1. The value is stored at once, but completion is
    // announced only while the following second runs.
    progress->ProgressNext(0.3f, false);
    EXPECT_FLOAT_EQ(Preferences::GetFloat(UISkinProgress::progressKey), 1);
    EXPECT_EQ(completed, 0);
    RunFor(1);
    EXPECT_EQ(completed, 1);

    const Ref<UIGiveSkin> gift = At<UIGiveSkin>("$UIGiveSkin");
    int closed = 0;
    gift->onScreenClose.Add(Callback<>::Unowned([&] { ++closed; }));
    // No frame runs between this call and the checks, so an empty gift has to close within the
    // call itself.
    gift->EnableGift({});
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(gift->IsShown());
}

} // namespace
} // namespace testing_support
