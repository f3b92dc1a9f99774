#include "engine/platform/Preferences.h"
#include "fixtures/GameTest.h"
#include "framework/counters/UIMoneys.h"
#include "framework/screens/UIManager.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "game/skins/UIShop.h"
#include "game/skins/UIShopSlot.h"
#include "sim/Hand.h"

namespace testing_support {
namespace {

using namespace game;
using Nerith::Core::MoneyType;

/// An advert of the placeholder, with the gift's wait for opening and its closing after.
constexpr double giftSeconds = 8;

class SkinShopGalleryTest : public GameTest {
protected:
    /// The gallery opens with the shop, and is left to the test's touches.
    SkinShopGalleryTest() {
        Start("gallery/skin-shop");
        StopTour();
        RunFor(1);
    }

    void RestartGallery() {
        Restart();
        StopTour();
        RunFor(1);
    }

    static void StopTour() { NodeAt("$Tour")->SetActive(false); }

    static Ref<UIShop> Shop() { return At<UIShop>("$UIShop"); }

    static std::string Selected(int category) {
        const Ref<UIShopItem> item = Shop()->GetSelectedItem(category);
        return item ? item->GetName() : "";
    }

    static bool Owns(const std::string& name) { return Shop()->GetItemSlot(name)->item->unlocked; }

    static int Coins() {
        return Nerith::Core::User::GetData()->GetMoneys(false, MoneyType::MainCurrency);
    }

    void TapSlot(const std::string& name) {
        sim::Hand([this] { Step(); }).Tap(Shop()->GetItemSlot(name)->GetNode());
        RunFor(0.5);
    }

    void OpenTab(std::string_view category) {
        Run(fmt::format("tap $UIShop/Panel/Tabs/{}/Off\nwait 0.6", category));
    }
};

TEST_F(SkinShopGalleryTest, ASkinIsBoughtSelectedGiftedAndEarnedByTouchesAndKeptOverARestart) {
    const int pocket = Coins();
    Run("tap $UIShop/Panel/Exit\nwait 0.5\ntap $Gallery/Coins\nwait 0.6\ntap $Gallery/Coins\nwait "
        "0.6\ntap "
        "$Gallery/Shop\nwait 1");
    EXPECT_EQ(Selected(0), "Builder");
    EXPECT_EQ(Coins(), pocket + 300);

    // Buying picks the lightest of what is for sale, and takes it at once.
    Run("tap $UIShop/Panel/Buttons/Buy\nwait 4");
    EXPECT_TRUE(Owns("Sailor"));
    EXPECT_FALSE(Owns("Gardener"));
    EXPECT_EQ(Selected(0), "Sailor");
    EXPECT_EQ(Coins(), pocket);

    TapSlot("Builder");
    EXPECT_EQ(Selected(0), "Builder");
    TapSlot("Sailor");
    EXPECT_EQ(Selected(0), "Sailor");
    // The selection tapped again closes the shop.
    TapSlot("Sailor");
    EXPECT_FALSE(NodeAt("$UIShop")->IsActive());

    Run("tap $Gallery/Gift\nwait 1\ntap $UIGiveSkin/Buttons/Open");
    RunFor(giftSeconds);
    EXPECT_TRUE(Owns("Gardener"));
    EXPECT_TRUE(Owns("Crown"));
    EXPECT_EQ(Selected(0), "Gardener");
    EXPECT_EQ(Selected(1), "Crown");
    EXPECT_FALSE(NodeAt("$UIGiveSkin")->IsActive());
    EXPECT_TRUE(Nerith::Core::UIManager::GetModule<Nerith::Core::UIMoneys>()->IsShown());

    Run("tap $Gallery/Progress\nwait 0.5");
    for (int step = 0; step < 4; ++step) {
        Run("tap $UISkinProgress/Panel/Step\nwait 0.8");
    }
    EXPECT_TRUE(Owns("Trophy"));
    EXPECT_EQ(Selected(2), "Trophy");

    RestartGallery();
    EXPECT_TRUE(Owns("Sailor"));
    EXPECT_TRUE(Owns("Gardener"));
    EXPECT_TRUE(Owns("Crown"));
    EXPECT_TRUE(Owns("Trophy"));
    EXPECT_FALSE(Owns("Lantern"));
    EXPECT_EQ(Selected(0), "Gardener");
    EXPECT_EQ(Selected(1), "Crown");
    EXPECT_EQ(Selected(2), "Trophy");
    EXPECT_EQ(Shop()->GetPage(0, 0).currentPriceID, 2);
}

TEST_F(SkinShopGalleryTest, ABuyThatTheWalletCannotPayForTakesNothing) {
    Run("tap $UIShop/Panel/Exit\nwait 0.5\ntap $Gallery/Coins\nwait 0.6\ntap $Gallery/Shop\nwait "
        "1");
    const int pocket = Coins();
    ASSERT_LT(pocket, Shop()->GetActualPage().GetActualPrice());

    Run("tap $UIShop/Panel/Buttons/Buy\nwait 4");
    EXPECT_EQ(Coins(), pocket);
    EXPECT_FALSE(Owns("Sailor"));
    EXPECT_EQ(Shop()->GetActualPage().currentPriceID, 1);
    EXPECT_TRUE(Shop()->IsInteractable());
}

TEST_F(SkinShopGalleryTest, TheShopTurnsItsPagesAndCanBeTouchedAgainAfterAnAdvertWithNothingToWin) {
    OpenTab("Hats");
    EXPECT_EQ(Shop()->CurrentCategory(), 1);

    // The last step of a drag decides: a slow one falls back, a quick one turns the page.
    Run("press 400 490\nwait 0.1\ndrag 385 490\nwait 0.1\ndrag 380 490\nwait 0.1\nrelease\nwait "
        "0.6");
    EXPECT_EQ(Shop()->CurrentPage(), 0);
    EXPECT_NEAR(At<RectTransform>("$UIShop/Panel/Shelf/Viewport/Pages")->AnchoredPosition().x, 0,
                1);
    Run("press 400 490\nwait 0.1\ndrag 370 490\nwait 0.1\ndrag 330 490\nwait 0.1\nrelease\nwait "
        "0.6");
    EXPECT_EQ(Shop()->CurrentPage(), 1);
    EXPECT_NEAR(At<RectTransform>("$UIShop/Panel/Shelf/Viewport/Pages")->AnchoredPosition().x, -590,
                1);
    // A page that sells nothing says so in place of the buttons.
    EXPECT_FLOAT_EQ(At<TextLabel>("$UIShop/Panel/Locked")->color.a, 1);
    EXPECT_FLOAT_EQ(At<FadeGroup>("$UIShop/Panel/Buttons")->alpha, 0);

    // On the last page a drag onwards goes nowhere.
    Run("press 400 490\nwait 0.1\ndrag 370 490\nwait 0.1\ndrag 330 490\nwait 0.1\nrelease\nwait "
        "0.6");
    EXPECT_EQ(Shop()->CurrentPage(), 1);
    Run("tap $UIShop/Panel/Shelf/Left\nwait 0.6");
    EXPECT_EQ(Shop()->CurrentPage(), 0);

    // Every looks item but the advert one is owned, so the free pick has nothing to give, as when
    // the last one was won while the advert played.
    Shop()->UnlockAll();
    Shop()->GetItemSlot("Night")->item->unlocked = false;
    OpenTab("Looks");
    Shop()->GetSkinForADVideo();
    RunFor(5);
    EXPECT_TRUE(Shop()->IsInteractable());
    EXPECT_TRUE(At<Button>("$UIShop/Panel/Exit")->IsInteractable());
}

TEST_F(SkinShopGalleryTest, TheAdvertItemIsWonByItsAdvertsAndRemembersThemMeanwhile) {
    TapSlot("Night");
    Run("tap $UIShop/Panel/Watch");
    RunFor(5);
    EXPECT_FALSE(Owns("Night"));
    EXPECT_EQ(Nerith::Core::Preferences::GetString("ShopDataVideosWatched_Looks"), "Night&1,");

    RestartGallery();
    TapSlot("Night");
    Run("tap $UIShop/Panel/Watch");
    RunFor(5);
    EXPECT_TRUE(Owns("Night"));
    EXPECT_EQ(Selected(0), "Night");
    EXPECT_EQ(Nerith::Core::Preferences::GetString("ShopDataVideosWatched_Looks"), "");
}

TEST_F(SkinShopGalleryTest, TheAdvertButtonAskedForAgainAsItFadesOutComesBackWhole) {
    // Shown, then hidden, then asked for again before it has faded away.
    const sim::Hand hand([this] { Step(); });
    for (int tap = 0; tap < 3; ++tap) {
        hand.Tap(Shop()->GetItemSlot("Night")->GetNode());
        RunFor(0.15);
    }
    RunFor(1);
    EXPECT_TRUE(NodeAt("$UIShop/Panel/Watch")->IsActive());
    EXPECT_FLOAT_EQ(At<FadeGroup>("$UIShop/Panel/Watch")->alpha, 1);

    Run("tap $UIShop/Panel/Watch");
    RunFor(5);
    EXPECT_EQ(Nerith::Core::Preferences::GetString("ShopDataVideosWatched_Looks"), "Night&1,");
}

/// The shop in German: the player reads its words in German, while the store keeps the names.
class SkinShopInGermanTest : public GameTest {
protected:
    SkinShopInGermanTest() {
        settings.options.device = WriteFile("device.json", R"({"language": "de"})");
        Start("gallery/skin-shop");
        NodeAt("$Tour")->SetActive(false);
        RunFor(1);
    }
};

TEST_F(SkinShopInGermanTest, NamesTabsPagesAndStageItemsInTheLanguageButStoresByName) {
    const auto text = [](std::string_view path) { return At<TextLabel>(path)->Text(); };
    EXPECT_EQ(text("$UIShop/Panel/Tabs/Looks/On/Text"), "Outfits");
    EXPECT_EQ(text("$UIShop/Panel/Tabs/Hats/Off/Text"), "Hüte");
    EXPECT_EQ(text("$UIShop/Panel/Tabs/Rides/Off/Text"), "Bald");

    Run("tap $UIShop/Panel/Tabs/Hats/Off\nwait 0.6");
    EXPECT_EQ(text("$UIShop/Panel/Shelf/Viewport/Pages/Hats_2/Title/Text"), "Königlich");
    EXPECT_EQ(At<UIShop>("$UIShop")->GetItemSlot("Crown")->levelRequiredText->Text(), "Etappe 5");

    Run("tap $UIShop/Panel/Exit\nwait 0.5");
    EXPECT_EQ(Nerith::Core::Preferences::GetString("SelectedShopSkin_Hats"), "Cap");
}

} // namespace
} // namespace testing_support
