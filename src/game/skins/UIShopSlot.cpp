/*
 * Draws one shop item in a page cell and passes taps on to the shop. InitalizeSlot comes first: it
 * stores the item, page and shop that the other methods rely on, sets the locked look and adds the
 * video or level flag the item asks for. VizualizeUnlock later fades that look away. The count of
 * watched videos is written to the item, and the slot only displays it.
 */
#include "game/skins/UIShopSlot.h"

#include "engine/ui/UiTweens.h"
#include "framework/localization/LocalizationModule.h"
#include "game/skins/UIShop.h"

namespace game {
namespace {

constexpr float unlockFadeSeconds = 0.25f;

// A slot may leave a group unwired, and then nothing happens. Activity and alpha change together,
// so a group shown again is fully opaque whatever its alpha was.
void ShowGroup(const Ref<FadeGroup>& group, bool show) {
    if (group) {
        group->GetNode()->SetActive(show);
        group->alpha = show ? 1 : 0;
    }
}

} // namespace

SKERRY_REGISTER(UIShopSlot);

void UIShopSlot::Describe(Type<UIShopSlot>& type) {
    type.Base<UISelectableItem>();
    type.Field("useLocalVideoButton", &UIShopSlot::useLocalVideoButton);
    type.Field("videoFlagGroup", &UIShopSlot::videoFlagGroup);
    type.Field("videosText", &UIShopSlot::videosText);
    type.Field("localVideoButton", &UIShopSlot::localVideoButton);
    type.Field("levelRequiredGroup", &UIShopSlot::levelRequiredGroup);
    type.Field("levelRequiredText", &UIShopSlot::levelRequiredText);
    type.Field("localizationLevelKey", &UIShopSlot::localizationLevelKey);
    type.Field("isInteractive", &UIShopSlot::isInteractive);
    type.Operation("OnLocalVideoButtonClick", &UIShopSlot::OnLocalVideoButtonClick);
}

void UIShopSlot::InitalizeSlot(Ref<UIShopItem> fill, Ref<UIShop> owner, Ref<UIShopPage> onPage) {
    GetNode()->SetActive(true);
    item = fill;
    page = onPage;
    shop = owner;
    fill->usedSlot = this;

    icon->GetNode()->SetLocalScale(fill->iconScale);
    icon->GetNode()->SetLocalEulerAngles(fill->iconRotation);
    icon->color = Color::white;
    icon->sprite = fill->lockedIcon;
    // This comes after the locked icon is set, because EnableVideoFlag replaces it with the
    // unlocked one; in the other order a video item would show its locked icon.
    if (fill->onlyForVideo) {
        EnableVideoFlag();
    }
    if (fill->onlyForPassedLevel) {
        EnableLevelFlag(true);
    }
}

void UIShopSlot::EnableVideoFlag() {
    if (!item->onlyForVideo) {
        return;
    }
    icon->sprite = item->unlockedIcon;
    if (lockedImage) {
        lockedImage->GetNode()->SetActive(true);
        lockedImage->color.a = 1;
    }
    ShowGroup(videoFlagGroup, true);
    // Displays zero without touching item->videosWatched, so a count that is already known needs a
    // SetWatchedVideosCount call afterwards.
    ShowVideosCount(0);
}

void UIShopSlot::EnableLevelFlag(bool show) {
    if (!show) {
        ShowGroup(levelRequiredGroup, false);
        return;
    }
    // Hiding works for every item, but the flag is shown only for one that depends on a passed
    // level.
    if (!item->onlyForPassedLevel) {
        return;
    }
    ShowGroup(levelRequiredGroup, true);
    if (levelRequiredText) {
        levelRequiredText->SetText(LevelPrefix() + std::to_string(item->requiredLevelToPass));
    }
}

std::string UIShopSlot::LevelPrefix() const {
    const std::string& authored = levelRequiredText->Text();
    if (localizationLevelKey.empty()) {
        return authored;
    }
    return Nerith::Core::LocalizationUtilities::GetValue(localizationLevelKey, authored);
}

// Changes only the look: item->unlocked is not written here. The icon and the lock picture fade,
// while the flags vanish at once.
void UIShopSlot::VizualizeUnlock() {
    icon->sprite = item->unlockedIcon;
    tween::Fade(icon, 1, unlockFadeSeconds);
    if (lockedImage) {
        tween::Fade(lockedImage, 0, unlockFadeSeconds);
    }
    if (item->onlyForPassedLevel) {
        ShowGroup(levelRequiredGroup, false);
    }
    if (item->onlyForVideo) {
        ShowGroup(videoFlagGroup, false);
    }
}

void UIShopSlot::SetWatchedVideosCount(int count) {
    item->videosWatched = count;
    ShowVideosCount(count);
}

void UIShopSlot::ShowVideosCount(int count) const {
    if (videosText) {
        videosText->SetText(std::to_string(count) + "/" +
                            std::to_string(item->requiredWatchedVideos));
    }
}

void UIShopSlot::Select(bool exitOnDoubleSelect) {
    // Tested before the base call, so that `selected` still tells whether the slot was selected
    // before this tap.
    if (selected && exitOnDoubleSelect) {
        shop->ExitShop();
    }
    UISelectableItem::Select();
}

bool UIShopSlot::IsAvailableToBuy() const {
    return item && item->IsForSale();
}

void UIShopSlot::OnPointerClick(const PointerEvent&) {
    if (!isInteractive || !item) {
        return;
    }
    // An unlocked item is selected by its name. A locked video item opens the preview, unless the
    // slot uses its own video button; a tap on any other locked item does nothing.
    if (item->unlocked) {
        shop->SelectItem(item->GetName());
    } else if (item->onlyForVideo && !useLocalVideoButton) {
        shop->VideoPreviewSelect(this);
    }
}

void UIShopSlot::OnLocalVideoButtonClick() {
    if (isInteractive) {
        shop->WatchItemVideo(this);
    }
}

} // namespace game
