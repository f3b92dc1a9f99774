/*
 * Drives the look of a list slot through two images: the highlight, which flashes or stays lit,
 * and the backing shown while the slot is selected. The flash is a tween on the highlight, so the
 * methods that change that image share it with any running animation.
 */
#include "framework/widgets/UISelectableItem.h"

#include "engine/ui/UiTweens.h"
#include "framework/audio/AudioHandler.h"

namespace Nerith::Core {
namespace {

constexpr float highlightInSeconds = 0.1f;
constexpr float highlightOutSeconds = 0.4f;

} // namespace

SKERRY_REGISTER(UISelectableItem);

void UISelectableItem::Describe(Type<UISelectableItem>& type) {
    type.Field("selected", &UISelectableItem::selected);
    type.Field("clickSound", &UISelectableItem::clickSound);
    type.Field("icon", &UISelectableItem::icon);
    type.Field("background", &UISelectableItem::background);
    type.Field("highlight", &UISelectableItem::highlight).Required();
    type.Field("selectedBack", &UISelectableItem::selectedBack).Required();
    type.Field("lockedImage", &UISelectableItem::lockedImage);
    type.Field("itemNameText", &UISelectableItem::itemNameText);
    type.Operation("Select", &UISelectableItem::Select);
    type.Operation("Unselect", &UISelectableItem::Unselect);
    // Overload<> picks the version without parameters, so this operation plays the sound.
    type.Operation("HighlightSlot", Overload<>(&UISelectableItem::HighlightSlot));
}

void UISelectableItem::HighlightSlot(bool sound) {
    if (sound) {
        AudioHandler::PlayClip("UI_shop_select_slot");
    }

    // Ends a flash still in progress, so that two sequences don't fight over the alpha. The new
    // one takes 0.1 + 0.4 = 0.5 seconds and leaves the highlight invisible.
    tween::Kill(highlight);
    tween::MakeSequence(highlight)
        .Append(tween::Fade(highlight, 1, highlightInSeconds))
        .Append(tween::Fade(highlight, 0, highlightOutSeconds));
}

void UISelectableItem::Select() {
    selectedBack->GetNode()->SetActive(true);
    selected = true;
    highlight->color = Color::white;
}

void UISelectableItem::Unselect() {
    // Must come before the alpha is cleared, or a running flash would light the highlight again.
    tween::Kill(highlight);
    highlight->color = Color::white.WithAlpha(0);
    selectedBack->GetNode()->SetActive(false);
    selected = false;
}

} // namespace Nerith::Core
