/*
 * Hands out skins: by a random pick that is paid for or earned with an advert, by watching the
 * adverts of one slot, or at once by name or category. Buy takes the money, locks the screen and
 * starts the pick animation, whose callback FinishRandomPick unlocks the winner and releases the
 * screen. Between the two, isRunning holds back a second pick, page swipes and category changes.
 * The routes that unlock a single slot meet in BuyInstant, which also saves.
 */
#include "engine/platform/Haptics.h"
#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/counters/UIEffects.h"
#include "framework/functions/Extensions.h"
#include "framework/screens/UIManager.h"
#include "game/skins/UIShop.h"
#include "game/skins/UIShopSlot.h"

namespace game {
namespace {

using Nerith::Core::AdvertisingAdapter;
using Nerith::Core::MoneyType;
using Nerith::Core::UIEffects;
using Nerith::Core::UIManager;
using Nerith::Core::UISelectableItem;

constexpr int moneysForAdvert = 200;
constexpr float walletCountSeconds = 1;
constexpr float pickMaxStepDelay = 0.5f;
constexpr float pickSecondsPerItem = 0.5f;
constexpr float pickMostSeconds = 2;

} // namespace

void UIShop::Buy(bool getMoneys, bool changePrice) {
    if (isRunning) {
        return;
    }
    std::vector<Ref<UIShopSlot>> candidates = GetPageSlots(currentCategory, currentPage);
    std::erase_if(candidates,
                  [](const Ref<UIShopSlot>& slot) { return !slot->IsAvailableToBuy(); });
    // Returning before isRunning, the wallet and the price step are touched means that a page with
    // nothing to sell costs nothing and locks nothing.
    if (candidates.empty()) {
        return;
    }
    ShopPage& page = GetActualPage();
    // Taken before currentPriceID moves on, so this pick is charged at the current step and the
    // next one at the new step.
    const int price = page.GetActualPrice();
    // The wallet never goes below nothing, so a buy it cannot pay for would be free.
    if (getMoneys && price > Balance()) {
        return;
    }

    // The shuffle settles ties, because LowestWeight keeps the first of equal weights. With
    // weights 3, 1 and 1, either of the two 1s can win but the 3 cannot.
    Nerith::Core::Extensions::Shuffle(candidates);
    isRunning = true;
    if (getMoneys) {
        currencyInterface->RemoveMoneys(price, false, MoneyType::MainCurrency, walletCountSeconds,
                                        "");
    }
    if (changePrice) {
        ++page.currentPriceID;
    }

    SetInteractive(false);
    const std::vector<Ref<UISelectableItem>> highlighted(candidates.begin(), candidates.end());
    // The callback carries its own copy of the candidates, since the local list is gone once this
    // call returns. The winner is worked out there, not here.
    UIManager::GetModule<UIEffects>()->PlayRandomItemsPickAnimation(
        highlighted, {this, [this, candidates] { FinishRandomPick(candidates); }}, pickMaxStepDelay,
        pickSecondsPerItem, pickMostSeconds, tween::Ease::InSine);
}

void UIShop::FinishRandomPick(std::vector<Ref<UIShopSlot>> candidates) {
    // Buy starts no pick with an empty list, so the winner is not null.
    const Ref<UIShopSlot> winner = LowestWeight(std::move(candidates));
    Haptics::Impulse(HapticStrength::Medium);
    BuyInstant(winner, true);
    PlayBuyEffect(winner);
    Log::Info("bought");
    // Comes after BuyInstant because it runs UpdateButtons, which has to see the winner already
    // unlocked.
    SetInteractive(true);
    isRunning = false;
}

// Gives null for an empty list, so callers rule that out first.
Ref<UIShopSlot> UIShop::LowestWeight(std::vector<Ref<UIShopSlot>> candidates) {
    Ref<UIShopSlot> lightest;
    for (const Ref<UIShopSlot>& slot : candidates) {
        if (!lightest || slot->item->weight < lightest->item->weight) {
            lightest = slot;
        }
    }
    return lightest;
}

int UIShop::Balance() const {
    // Without a currency interface the balance reads as 0, and Buy then refuses any price above 0.
    return currencyInterface ? currencyInterface->GetMoneys(false, MoneyType::MainCurrency) : 0;
}

void UIShop::GetSkinForADVideo() {
    SetInteractive(false);
    AdvertisingAdapter::ShowRewardedAd({this,
                                        [this](bool success) {
                                            if (success) {
                                                // A pick earned with an advert takes no money but
                                                // still moves the page to its next price step.
                                                Buy(false, true);
                                            }
                                            // Nothing to pick leaves no pick to end it.
                                            if (!isRunning) {
                                                SetInteractive(true);
                                            }
                                        }},
                                       "shop");
}

void UIShop::GetMoneysForADVideo() {
    SetInteractive(false);
    AdvertisingAdapter::ShowRewardedAd({this,
                                        [this](bool success) {
                                            // Only a successful advert adds the 200; the controls
                                            // come back either way.
                                            if (success) {
                                                currencyInterface->AddMoneys(
                                                    moneysForAdvert, false, MoneyType::MainCurrency,
                                                    walletCountSeconds, "");
                                            }
                                            SetInteractive(true);
                                            UpdateButtons();
                                        }},
                                       "shop");
}

void UIShop::WatchItemVideo(Ref<UIShopSlot> slot) {
    SetInteractive(false);
    AdvertisingAdapter::ShowRewardedAd({this,
                                        [this, slot](bool success) {
                                            // The selection and its button go whether or not the
                                            // advert succeeded. The controls are released before
                                            // PassWatchedVideo, which runs only on success.
                                            UnselectCurrentVideoPreview();
                                            HideCustomButton();
                                            SetInteractive(true);
                                            if (success && slot) {
                                                PassWatchedVideo(slot);
                                            }
                                        }},
                                       "Shop_Epic_Category");
}

void UIShop::PassWatchedVideo(Ref<UIShopSlot> slot) {
    slot->SetWatchedVideosCount(slot->item->videosWatched + 1);
    // The count is read back from the item after SetWatchedVideosCount. With 3 videos required, a
    // count of 2 is only saved, while a count of 3 unlocks the skin. An item that is already
    // unlocked is not handed out again.
    if (!slot->item->unlocked && slot->item->videosWatched >= slot->item->requiredWatchedVideos) {
        BuyInstant(slot, true);
        PlayBuyEffect(slot);
    }
    SaveData();
}

void UIShop::BuyInstant(const std::string& itemName, bool select, const std::string&) {
    const std::vector<Ref<UIShopSlot>> slots = GetAllSlots();
    // Only locked slots match, so an owned or unknown name changes nothing and saves nothing.
    // GetAllSlots covers loaded categories only, so a name in an unloaded one is not found either.
    const auto locked = std::ranges::find_if(slots, [&](const Ref<UIShopSlot>& slot) {
        return slot->item->GetName() == itemName && !slot->item->unlocked;
    });
    if (locked != slots.end()) {
        BuyInstant(*locked, select);
    }
}

void UIShop::BuyInstant(Ref<UIShopSlot> slot, bool select) {
    slot->item->UnlockSkin(true);
    if (select) {
        SelectItem(slot);
    }
    // Selecting the item it already had would not store the unlock.
    SaveData();
}

void UIShop::BuyInstantRandom(bool select, int category, const std::string&) {
    std::vector<Ref<UIShopSlot>> candidates = GetCategorySlots(category);
    // Filters by unlocked alone, not by IsAvailableToBuy as Buy does, so locked items meant for
    // videos or levels can be drawn too.
    std::erase_if(candidates, [](const Ref<UIShopSlot>& slot) { return slot->item->unlocked; });
    if (candidates.empty()) {
        return;
    }
    Nerith::Core::Extensions::Shuffle(candidates);
    BuyInstant(LowestWeight(std::move(candidates)), select);
}

void UIShop::LockItem(const std::string& itemName) {
    const Ref<UIShopSlot> named = GetItemSlot(itemName);
    if (!named) {
        return;
    }
    // The selection moves to the first slot of the first page before the named item is locked. If
    // that page gives no slots, the selection stays where it is.
    const std::vector<Ref<UIShopSlot>> first = GetPageSlots(0, 0);
    if (!first.empty()) {
        SelectItem(first.front());
    }
    named->item->unlocked = false;
    SaveData();
}

void UIShop::UnlockAll() {
    for (const Ref<UIShopSlot>& slot : GetAllSlots()) {
        slot->item->UnlockSkin(true);
    }
}

} // namespace game
