/*
 * Drives the advert SDK with sample values, from the buttons of its gallery. AwaitSdk holds back
 * the node _afterStart until the SDK reports that it is initialized; the other calls then ask for
 * adverts, start a reward offer or press its button.
 */
#include "game/gallery/SdkGallery.h"

#include "engine/types/Record.h"
#include "engine/ui/Button.h"
#include "framework/adverts/AdvertisingAdapter.h"
#include "sdk/core/AdsManager.h"
#include "sdk/core/ZorvanKit.h"
#include "sdk/rewards/RewardFlow.h"
#include "sdk/rewards/ZorvanKitRiiPopup.h"

namespace game {
namespace {

constexpr const char* galleryPlace = "gallery";
constexpr int galleryOfferSeconds = 10;
constexpr int galleryOfferAmount = 25;
constexpr int galleryCountdown = 3;
// The path follows the popup's own tree of nodes, so renaming or moving one of them breaks
// ClaimOffer.
constexpr const char* claimButtonPath = "Full/Panel/Premium/Button";

} // namespace

SKERRY_REGISTER(SdkGallery);

void SdkGallery::Describe(Type<SdkGallery>& type) {
    type.Field("_afterStart", &SdkGallery::_afterStart).Required();
    type.Operation("AskForInterstitial", &SdkGallery::AskForInterstitial);
    type.Operation("StartOffer", &SdkGallery::StartOffer);
    type.Operation("CountDown", &SdkGallery::CountDown);
    type.Operation("ClaimOffer", &SdkGallery::ClaimOffer);
}

Routine SdkGallery::AwaitSdk() {
    co_await Until(ZorvanKit::isInitialized);
    _afterStart->SetActive(true);
}

void SdkGallery::AskForInterstitial() {
    AdvertisingAdapter::ShowInterstitialAd(galleryPlace);
}

void SdkGallery::StartOffer(ZKRiiUiState state) {
    auto reward = RCRiiRewardItemDTO::OfType(ZKRiiRewardType::Hard);
    reward.amount = galleryOfferAmount;
    // The reward travels as JSON text: an amount of 25 of the Hard type, offered for 10 seconds.
    RewardFlow::OnStart(state, galleryOfferSeconds, ToJson(reward), false);
}

void SdkGallery::CountDown() {
    AdsManager::Instance().ShowInterstitialWithCountdown(galleryPlace, galleryCountdown);
}

void SdkGallery::ClaimOffer() {
    // The offer's popup must exist by now, as its node is used at once.
    const Ref<Node> popup = ZorvanKitRiiPopup::GetInstance()->GetNode();
    popup->FindChild(claimButtonPath)->Find<Button>()->Click();
}

} // namespace game
