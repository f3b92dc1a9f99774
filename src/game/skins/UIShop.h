#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "framework/screens/UIScreen.h"
#include "framework/user/ICurrency.h"
#include "framework/widgets/PerfectButtonAnimation.h"
#include "game/skins/UIShopItem.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class UIPreviewsHandler;
class UIShopPage;
class UIShopSlot;
class UIShopTab;

/// The skin shop: categories of pages of items, bought by a random pick for coins or an advert,
/// won by adverts or stages, or given from outside. The player keeps one selection per category,
/// or one for the whole shop. It is shown by activating its node.
class UIShop final : public Nerith::Core::UIScreen {
public:
    using PerfectButtonAnimation = Nerith::Core::PerfectButtonAnimation;

    struct ShopPage {
        enum class ButtonsType { FreeSkinAD, FreeMoneysAD, Hidden };

        static void Describe(Type<ShopPage>& type);

        /// The ladder's last step repeats once it is reached; an empty ladder costs nothing.
        int GetActualPrice() const;

        /// The page's name as the player reads it.
        std::string Title() const;

        std::vector<Ref<UIShopItem>> items;
        std::vector<int> price;
        int currentPriceID = 0;
        Ref<UIShopPage> pageUI;
        std::string pageName;
        std::string localizationNameKey; ///< Without one, the player reads `pageName`.
        Ref<Sprite> pageFlag;
        Color pageColor = Color::white;
        ButtonsType buttonsType = ButtonsType::FreeSkinAD;
    };

    struct ShopCategory {
        static void Describe(Type<ShopCategory>& type);

        /// The category's name as the player reads it; the stored keys keep `categoryName`.
        std::string Title() const;

        std::vector<ShopPage> pages;
        std::string categoryName;
        std::string localizationNameKey; ///< Without one, the player reads `categoryName`.
        Ref<RectTransform> categoryBackground;

        /// Shown as a tab that cannot be touched, and never loaded. Such categories come last.
        bool disabled = false;
        Ref<UIShopSlot> selectedSlot;
        bool categoryLoaded = false;
    };

    struct LevelItemProgressInfo {
        std::vector<Ref<UIShopItem>> levelItems;
        float currentProgress = 0;
        float progressToAddPerStage = 0;
    };

    static void Describe(Type<UIShop>& type);

    /// Builds and fills every enabled category from the store. `currentStageID` counts from 1.
    void PreloadAllCategories(int currentStageID);

    // Buying
    void Buy() { Buy(true, true); }
    void Buy(bool getMoneys, bool changePrice);
    void GetSkinForADVideo();
    void GetMoneysForADVideo();
    void WatchItemVideo(Ref<UIShopSlot> slot);
    void BuyInstant(const std::string& itemName, bool select, const std::string& eventType = {});
    void BuyInstantRandom(bool select, int category, const std::string& eventType = {});
    void LockItem(const std::string& itemName);
    void UnlockAll();

    // Selection
    void SelectItem(const std::string& item);
    void SelectItem(Ref<UIShopSlot> slotToSelect);

    // Queries
    std::vector<Ref<UIShopSlot>> GetAllSlots(bool inactiveSlots = false) const;
    std::vector<Ref<UIShopSlot>> GetCategorySlots(int category, bool inactiveSlots = false) const;
    std::vector<Ref<UIShopSlot>> GetPageSlots(int category, int page) const;
    Ref<UIShopSlot> GetItemSlot(const std::string& name) const;
    Ref<UIShopSlot> GetRandomSlot(int category, const std::vector<std::string>& bans) const;
    const ShopCategory* GetItemCategory(const UIShopItem& item) const;
    int GetItemCategoryIndex(const UIShopItem& item) const;
    ShopCategory& GetActualCategory() { return categories.at(currentCategory); }
    ShopPage& GetActualPage() { return GetPage(currentCategory, currentPage); }
    ShopPage& GetPage(int category, int page) { return categories.at(category).pages.at(page); }
    Ref<UIShopItem> GetSelectedItem(int category) const;
    int GetAvailablePages() const;
    bool IsPageComplete(int category, int page, bool countVideoSlots) const;
    Ref<UIShopSlot> GetFirstLockedLevelItem() const;
    std::optional<LevelItemProgressInfo>
    GetProgressInfoForCurrentLockedItem(int currentStageID) const;

    /// Writes what every loaded category owns, has chosen, costs and has watched.
    void SaveData();

    // The screen
    void OpenCategory(int id);
    void ExitShop();
    void NextPage();
    void PreviousPage();
    void OnFingerStartDrag();
    void OnFingerDrag();
    void OnFingerRelease();
    void ShowPageArrows();
    void HidePageArrows();
    void SwipePage(int pageID);
    void VideoPreviewSelect(Ref<UIShopSlot> slot);
    void SetInteractive(bool interactive);
    void EnableShopButtonMarker(bool active);

    bool IsInteractable() const { return isInteractable; }
    int CurrentPage() const { return currentPage; }
    int CurrentCategory() const { return currentCategory; }

    bool shareCategoriesSelectedItem = false;
    std::vector<ShopCategory> categories;

    /// Raised when another item becomes the selection, with the index of its category.
    Event<Ref<ISkin>, int> onItemSelected;

private:
    void OnEnable() override;

    std::string DisabledCategoryTitle() const;

    // Loading and storing
    void LoadCategory(int index, const std::string& unlockedItems, int currentLevel);
    void ImportUnlockedItems(int index, const std::string& unlockedItems);
    void TurnPassedLevelItemsToVideo(int index, int currentLevel);
    void ImportPrices(int index);
    void ImportVideosWatched(int index);
    void SaveCategory(const ShopCategory& category, int index) const;
    std::string DefaultItemName(const ShopCategory& category) const;

    // Buying
    void FinishRandomPick(std::vector<Ref<UIShopSlot>> candidates);
    void PassWatchedVideo(Ref<UIShopSlot> slot);
    void BuyInstant(Ref<UIShopSlot> slot, bool select);
    static Ref<UIShopSlot> LowestWeight(std::vector<Ref<UIShopSlot>> candidates);
    int Balance() const;

    // Layout
    void CreateCategoryTabs();
    void CreatePages(int categoryIndex);
    void ChangeCategory(int categoryIndex, bool firstOpen);
    void LoadToggles();
    void ChangeTab(int newTab, bool firstOpen);
    void EnableCatergoryPages();
    void SwitchCategoryBackgrounds(int index);

    // Turning pages
    void TurnToPage(int pageID);
    int NearestPage() const;
    int PageCount() const;
    bool CanTurnPages() const;
    void UpdatePageArrows();

    // Buttons
    void UpdateButtons();
    void ShowAdvertButtons(const ShopPage& page);
    void AnimateBuyButtons(const ShopPage& page);
    void HideButtons(bool hide);
    void RequestCustomButton(Callback<> onClick);
    void HideCustomButton();
    void FinishHidingCustomButton();
    void UnselectCurrentVideoPreview();
    void FadeLockedText(float to);

    // Previews
    void Previews(Ref<UIShopSlot> slot);
    void UpdateWearPreviews();
    void PlayBuyEffect(Ref<UIShopSlot> slot);

    Ref<Nerith::Core::ICurrency> currencyInterface;
    Ref<UIShopItem> sharedSelectedItem;
    bool isRunning = false;

    bool openCategoryOnEnable = true;
    Ref<UIPreviewsHandler> previewsHandler;
    Ref<TextLabel> lockedText;
    Ref<TextLabel> priceText;
    Ref<TextLabel> categoryText;
    Ref<RectTransform> shopButtonMarker;
    Ref<ParticleSystem> selectEffect;
    Ref<UIShopTab> shopTabPrefab;
    Ref<LayoutGroup> shopTabHolder;
    Ref<Node> pagePrefab;
    Ref<RectTransform> pagesRect;
    Ref<ScrollView> scroll;
    std::vector<Ref<Toggle>> toggles;
    Ref<FadeGroup> buttonGroup;
    Ref<PerfectButtonAnimation> buyButton;
    Ref<PerfectButtonAnimation> watchADButton;
    Ref<PerfectButtonAnimation> videoSkinButton;
    Ref<PerfectButtonAnimation> customEventButton;
    Ref<Button> exitButton;
    Ref<Button> leftPageArrow;
    Ref<Button> rightPageArrow;

    /// The title of a disabled category's tab.
    std::string localizationSoonKey;

    std::vector<Ref<UIShopTab>> tabs;
    int currentPage = 0;
    int currentCategory = 0;
    bool isInteractable = false;
    Ref<UIShopSlot> currentVideoPreviewSlot;
    Ref<UIShopSlot> lastPreviewItem;

    /// The page that a drag asks for.
    int swipe = -1;
    float xTemp = 0;
};

} // namespace game
