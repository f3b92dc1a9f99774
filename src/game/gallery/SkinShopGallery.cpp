/*
 * Opens the skin shop on the first frame and links its screens by events: a completed progress
 * gives its skins through the shop, and a closed gift brings the counters back. The buttons open
 * the gift or the progress screen, move the progress on by a step, or add coins.
 */
#include "game/gallery/SkinShopGallery.h"

#include "engine/platform/Preferences.h"
#include "framework/counters/UIMoneys.h"
#include "framework/screens/UIManager.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "game/skins/UIGiveSkin.h"
#include "game/skins/UIShop.h"
#include "game/skins/UISkinProgress.h"

namespace game {
namespace {

constexpr float stepSeconds = 0.5f;
constexpr float coinsCountSeconds = 0.5f;

// A vector of items does not convert to a vector of ISkin by itself, so each reference is
// converted in turn. The order is kept, and an empty list stays empty.
std::vector<Ref<ISkin>> AsSkins(const std::vector<Ref<UIShopItem>>& items) {
    return {items.begin(), items.end()};
}

} // namespace

SKERRY_REGISTER(SkinShopGallery);

void SkinShopGallery::Describe(Type<SkinShopGallery>& type) {
    type.Field("_shop", &SkinShopGallery::_shop).Required();
    type.Field("_gift", &SkinShopGallery::_gift).Required();
    type.Field("_progress", &SkinShopGallery::_progress).Required();
    type.Field("_treasure", &SkinShopGallery::_treasure).Required();
    type.Field("_progressSkins", &SkinShopGallery::_progressSkins).Required();
    type.Field("_stageID", &SkinShopGallery::_stageID);
    type.Field("_coins", &SkinShopGallery::_coins);
    type.Field("_progressStep", &SkinShopGallery::_progressStep);
    type.Operation("OpenGift", &SkinShopGallery::OpenGift);
    type.Operation("OpenProgress", &SkinShopGallery::OpenProgress);
    type.Operation("StepProgress", &SkinShopGallery::StepProgress);
    type.Operation("AddCoins", &SkinShopGallery::AddCoins);
}

void SkinShopGallery::OnFirstFrame() {
    // All categories are loaded before the first one is opened.
    _shop->PreloadAllCategories(_stageID);
    _shop->OpenCategory(0);
    _progress->onProgressComplete.Add(this, &SkinShopGallery::GiveEarnedSkins);
    _gift->onScreenClose.Add(this, &SkinShopGallery::ShowCounters);
}

void SkinShopGallery::ShowCounters() {
    // The gift hides the wallet's counters while it is open.
    Nerith::Core::UIManager::GetModule<Nerith::Core::UIMoneys>()->Show();
}

void SkinShopGallery::OpenGift() {
    _gift->EnableGift(AsSkins(_treasure));
}

void SkinShopGallery::OpenProgress() {
    // The step is handed over here, and StepProgress only asks for the next one. With the default
    // of 0.25, four steps fill the bar from 0.
    _progress->InitializeProgress({}, _progressStep, AsSkins(_progressSkins), 1);
    _progress->Show();
}

void SkinShopGallery::StepProgress() {
    // A full bar ignores further presses.
    if (_progress->Progress() < 1) {
        _progress->ProgressNext(stepSeconds, false);
    }
}

void SkinShopGallery::GiveEarnedSkins(const std::vector<Ref<ISkin>>& skins) {
    for (const Ref<ISkin>& skin : skins) {
        // The shop is asked by name, so a skin's name must match the one the shop knows.
        _shop->BuyInstant(skin->GetName(), true);
    }
    // The next skin is earned from the start again.
    Preferences::SetFloat(UISkinProgress::progressKey, 0);
    // Writes the reset out now, rather than leaving it to a later save.
    Preferences::Flush();
}

void SkinShopGallery::AddCoins() {
    Nerith::Core::User::GetData()->AddMoneys(_coins, false, Nerith::Core::MoneyType::MainCurrency,
                                             coinsCountSeconds, "gallery");
}

} // namespace game
