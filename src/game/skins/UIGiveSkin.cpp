/*
 * Presents a gift of skins that is opened by watching an advert. `EnableGift` stores the skins,
 * resets the screen and shows their previews; a successful advert then leads through `OpenGift`
 * and `Unwrap` to `GiveSkinLogic`, which hands them over through the shop. `Hide` ends the round
 * and leaves the cleaning up to `FinishHiding`, once the fade is over. The steps are chained by
 * real-time delays and tween callbacks, and `treasure` carries the gift between them.
 */
#include "game/skins/UIGiveSkin.h"

#include "engine/graphics/Renderer.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/UiTweens.h"
#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/audio/AudioHandler.h"
#include "framework/counters/UIMoneys.h"
#include "framework/screens/UIManager.h"
#include "game/skins/UIPreviewsHandler.h"
#include "game/skins/UIShop.h"

namespace game {
namespace {

using Nerith::Core::AudioHandler;
using Nerith::Core::UIManager;

constexpr float fadeSeconds = 0.35f;
constexpr float declineDelay = 3;
constexpr float declineFadeSeconds = 1;
constexpr float declineAlpha = 0.5f;
constexpr float hideDelay = 2.2f;
constexpr float glowFadeSeconds = 0.3f;

// Matches node names exactly, so renaming one of these parts in the effect's template takes it out
// of the fade.
bool IsGlow(const Node& node) {
    const std::string& name = node.Name();
    return name == "CircleL" || name == "Glow" || name == "Bokeh";
}

void FadeTint(const Ref<Material>& material) {
    const Color from = material->GetColor("_TintColor");
    // Just the alpha moves: a tint of (1, 0.8, 0.2, 0.5) ends as (1, 0.8, 0.2, 0), so the glow
    // keeps its hue while it vanishes.
    tween::Property<Color>(
        material, [material] { return material->GetColor("_TintColor"); },
        [material](Color tint) { material->SetColor("_TintColor", tint); }, from.WithAlpha(0),
        glowFadeSeconds);
}

} // namespace

SKERRY_REGISTER(UIGiveSkin);

void UIGiveSkin::Describe(Type<UIGiveSkin>& type) {
    type.Base<UIScreen>();
    type.Field("showDelay", &UIGiveSkin::showDelay);
    type.Field("previewsHandler", &UIGiveSkin::previewsHandler).Required();
    type.Field("header", &UIGiveSkin::header).Required();
    type.Field("buttonCanvas", &UIGiveSkin::buttonCanvas).Required();
    type.Field("adButton", &UIGiveSkin::adButton).Required();
    type.Field("noThanks", &UIGiveSkin::noThanks).Required();
    type.Field("openGiftFX", &UIGiveSkin::openGiftFX).Required();
    type.Field("itemFX", &UIGiveSkin::itemFX).Required();
    type.Field("treasure", &UIGiveSkin::treasure);
    type.Operation("WatchAD", &UIGiveSkin::WatchAD);
}

void UIGiveSkin::EnableGift(std::vector<Ref<ISkin>> gift) {
    // An empty gift is reported as closed at once, so that whoever waits for the screen can go on.
    // It also keeps `GiveSkinLogic` from taking the front of an empty list.
    if (gift.empty()) {
        onScreenClose();
        GetNode()->SetActive(false);
        return;
    }
    GetNode()->SetActive(true);
    treasure = std::move(gift);
    if (const auto counters = UIManager::GetModule<Nerith::Core::UIMoneys>()) {
        counters->Hide();
    }
    InitializeGift("");
}

// Undoes what the last round left behind: `OpenGift` faded the buttons out, and `Hide` locked them
// and switched the item effect off. The effect's node has to be active again before
// `InitializeGift` plays it.
void UIGiveSkin::Reset() {
    buttonCanvas->GetNode()->SetActive(true);
    buttonCanvas->interactable = true;
    buttonCanvas->alpha = 1;
    noThanks->FindInParents<Button>()->SetInteractable(false);
    noThanks->color = Color::white.WithAlpha(0);
    itemFX->GetNode()->SetActive(true);
}

void UIGiveSkin::InitializeGift(const std::string& headerText) {
    Reset();
    canvas->interactable = true;
    tween::Fade(canvas, 1, fadeSeconds).From(0.0f);
    // An empty text keeps the header that is already there, which is how `EnableGift` calls this.
    if (!headerText.empty()) {
        header->SetText(headerText);
    }
    itemFX->Play();
    adButton->PlayAnimation();
    InstantiatePreview();

    AudioHandler::PlayClip("UI_GiveSkin_Open");
    // Until then the refusal is transparent and cannot be pressed, so for the first three seconds
    // the advert button is the one on offer.
    tween::AfterRealTime(declineDelay, {this, &UIGiveSkin::LetDecline});
}

void UIGiveSkin::LetDecline() {
    noThanks->FindInParents<Button>()->SetInteractable(true);
    tween::Fade(noThanks, declineAlpha, declineFadeSeconds);
}

void UIGiveSkin::InstantiatePreview() {
    for (int index = 0; index < std::ssize(treasure); ++index) {
        const ISkin& skin = *treasure[index];
        // A skin without a preview is left out of the show but is still handed over by
        // `GiveSkinLogic`.
        if (!skin.GetPreview()) {
            continue;
        }
        switch (skin.GetSkinType()) {
        case ISkinType::item:
            previewsHandler->SetItemPreview(skin);
            previewsHandler->ShowPreviewAnimation(ISkinType::item);
            previewsHandler->RunIdlePreviewAnimation(ISkinType::item);
            // An item is shown alone, so it ends the loop. A character and wearables go on to the
            // next skin and build up one preview together: a character followed by two wearables
            // shows all three.
            return;
        case ISkinType::character:
            previewsHandler->ShowPreviewAnimation(ISkinType::character);
            previewsHandler->SetCharacterPreview(skin);
            previewsHandler->RunIdlePreviewAnimation(ISkinType::character);
            break;
        case ISkinType::wear:
            previewsHandler->ShowPreviewAnimation(ISkinType::wear);
            // `index` is the place in `treasure`, so skins that were passed over count too.
            previewsHandler->SetWearPreview(skin, index);
            break;
        }
    }
}

void UIGiveSkin::WatchAD() {
    // Locked while the advert runs, so that a second press cannot ask for another. `OpenGift`
    // unlocks the buttons if the advert fails and leaves them locked if it succeeds.
    buttonCanvas->interactable = false;
    Nerith::Core::AdvertisingAdapter::ShowRewardedAd({this, &UIGiveSkin::OpenGift}, "gift");
}

void UIGiveSkin::OpenGift(bool success) {
    if (!success) {
        buttonCanvas->interactable = true;
        return;
    }
    tween::Fade(buttonCanvas, 0, fadeSeconds);
    tween::AfterRealTime(showDelay, {this, &UIGiveSkin::Unwrap});
}

void UIGiveSkin::Unwrap() {
    Log::Info("gifty");
    openGiftFX->Play();
    Haptics::Impulse(HapticStrength::Light);
    GiveSkinLogic();
    // The unwrapped gift stays up for 2.2 seconds and then fades for 0.35, so the screen is gone
    // about 2.55 seconds after the unwrapping.
    tween::AfterRealTime(hideDelay, {this, &UIGiveSkin::Hide});
}

void UIGiveSkin::GiveSkinLogic() {
    AudioHandler::PlayClip("UI_GiveSkin_Get");
    if (const Ref<UIShop> shop = UIManager::GetModule<UIShop>()) {
        for (const Ref<ISkin>& skin : treasure) {
            shop->BuyInstant(skin->GetName(), true);
        }
    }
    opened = true;
    // Needs at least one skin. The first one decides the animation for the whole gift.
    previewsHandler->SelectPreviewAnimation(treasure.front()->GetSkinType());
    FadeRaysAndWaves();
}

void UIGiveSkin::FadeRaysAndWaves() {
    Log::Info("yes");
    for (const Ref<Node>& part : itemFX->GetNode()->Descendants()) {
        if (!IsGlow(*part)) {
            continue;
        }
        for (const Ref<Renderer>& renderer : part->FindAll<Renderer>()) {
            for (const Ref<Material>& material : renderer->OwnMaterials()) {
                Log::Info("{}", material->Name());
                FadeTint(material);
            }
        }
    }
    if (const Ref<UiImage> rays = previewsHandler->Rays()) {
        tween::Fade(rays, 0, glowFadeSeconds);
    }
}

void UIGiveSkin::Hide() {
    // Listeners are told as the fade begins, while the screen can still be seen.
    onScreenClose();
    if (itemFX->GetNode()->IsActiveSelf()) {
        itemFX->GetNode()->SetActive(false);
        itemFX->Stop();
    }
    previewsHandler->HidePreviewAnimation();
    buttonCanvas->interactable = false;
    tween::Fade(canvas, 0, fadeSeconds).OnComplete({this, &UIGiveSkin::FinishHiding});
    if (std::exchange(opened, false)) {
        itemFX->GetNode()->SetActive(false);
    }
}

void UIGiveSkin::FinishHiding() {
    // The preview is cleared after the fade, not in `Hide`, so that the skin does not vanish from
    // a screen that is still visible.
    previewsHandler->ClearPreview();
    GetNode()->SetActive(false);
    adButton->StopAnimation();
}

} // namespace game
