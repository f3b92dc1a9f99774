/*
 * Defines the concrete toasts, which differ in the label and image they carry. Only CountIconPopup
 * adds behaviour: it remembers the newest toast of its kind and when that one started, to decide
 * whether a count goes on.
 */
#include "framework/toasts/PopupKinds.h"

#include "framework/screens/UIManager.h"
#include "framework/toasts/UIPopups.h"

namespace Nerith::Core {

SKERRY_REGISTER(CountIconPopup);

void CountIconPopup::Describe(Type<CountIconPopup>& type) {
    type.Base<Popup>();
    type.Field("popupText", &CountIconPopup::popupText).Required();
    type.Field("imageIcon", &CountIconPopup::imageIcon).Required();
}

void CountIconPopup::ProceedPopup(float duration, Vector2 scale) {
    Popup::ProceedPopup(duration, scale);

    // The new toast's duration is the longest gap that keeps the count. With a duration of 1 and a
    // last toast at 10, one at 10.8 adds up and one at 11.5 starts from 0.
    if (duration < Time::Now() - *lastPopupTime) {
        currentCount = 0;
    }
    // Two counts over each other, the one fading out, could be read as neither.
    if (lastPopup && lastPopup != this) {
        UIManager::GetModule<UIPopups>()->EndPopup(lastPopup);
    }
    lastPopup = this;
    lastPopupTime = Time::Now();
}

SKERRY_REGISTER(TextPopup);

void TextPopup::Describe(Type<TextPopup>& type) {
    type.Base<Popup>();
    type.Field("textComponent", &TextPopup::textComponent).Required();
}

SKERRY_REGISTER(IconPopup);

void IconPopup::Describe(Type<IconPopup>& type) {
    type.Base<Popup>();
    type.Field("imageComponent", &IconPopup::imageComponent).Required();
}

SKERRY_REGISTER(TextIconPopup);

void TextIconPopup::Describe(Type<TextIconPopup>& type) {
    type.Base<Popup>();
    type.Field("textComponent", &TextIconPopup::textComponent).Required();
    type.Field("imageComponent", &TextIconPopup::imageComponent).Required();
}

} // namespace Nerith::Core
