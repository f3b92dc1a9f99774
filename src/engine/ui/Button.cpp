/*
 * Passes a pointer click and the operation `Click` through the same check, then sounds and tells
 * the listeners.
 */
#include "engine/ui/Button.h"

#include "engine/ui/UiImage.h"

namespace engine {

SKERRY_REGISTER(Button);

void Button::Describe(Type<Button>& type) {
    type.Field("onClick", &Button::onClick);
    DescribeControl(type);
    type.Field("disabledSprite", &Button::disabledSprite);
    type.Operation("Click", &Button::Click);
}

void Button::Click() {
    if (CanBeUsed()) {
        PlaySound();
        onClick();
    }
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

void Button::OnEnable() {
    OnInteractableChanged();
}

void Button::OnInteractableChanged() {
    // Without an image or a `disabledSprite` the override is left alone, so one set elsewhere
    // survives. A null override takes the disabled sprite away again.
    if (const Ref<UiImage> image = Find<UiImage>(); image && disabledSprite) {
        image->overrideSprite = IsInteractable() ? nullptr : disabledSprite;
    }
}

} // namespace engine
