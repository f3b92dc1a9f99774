/*
 * Keeps toasts for reuse and tracks which are running. Proceed picks a model from
 * `availablePopups`, gets a free or new instance, lists it as active and starts it. When it
 * closes, its `onClose` event brings it to CatchPopup, which makes it available again.
 */
#include "framework/toasts/UIPopups.h"

#include <algorithm>

namespace Nerith::Core {

SKERRY_REGISTER(UIPopups);

void UIPopups::Describe(Type<UIPopups>& type) {
    type.Base<UIScreen>();
    type.Field("availablePopups", &UIPopups::availablePopups);
}

PopupExtensions UIPopups::Proceed(const TypeInfo& type, std::optional<std::string_view> name,
                                  float duration, Vector2 scale) {
    const auto original = std::ranges::find_if(availablePopups, [&](const Ref<Popup>& candidate) {
        return &candidate->GetType() == &type && (!name || candidate->Name() == *name);
    });
    if (original == availablePopups.end()) {
        Log::Warning("no avaialable popup of this type");
        // A handle with no toast lets the caller's chained setters run without effect.
        return PopupExtensions(nullptr);
    }

    const Ref<Popup> popup = GetPopup(*original);
    activePopups.push_back(popup);
    popup->ProceedPopup(duration, scale);
    return PopupExtensions(popup);
}

Ref<Popup> UIPopups::GetPopup(Ref<Popup> original) {
    // One that stood in the world goes with its parent.
    RemoveEmpty(catchedPopups);
    RemoveEmpty(activePopups);

    for (const Ref<Popup>& popup : catchedPopups) {
        // Cached toasts stay in the list while they are shown again, so being inactive is what
        // marks one as free.
        if (&popup->GetType() == &original->GetType() && !popup->GetNode()->IsActiveSelf()) {
            // An earlier rise or placement has moved it away from where the model stands.
            popup->rectTransform->SetAnchoredPosition(original->rectTransform->AnchoredPosition());
            popup->GetNode()->SetActive(true);
            return popup;
        }
    }

    const Ref<Popup> popup = Instantiate(original, GetNode());
    // Added once for each instance; a reused toast still has this listener.
    popup->onClose.Add(this, &UIPopups::CatchPopup);
    return popup;
}

void UIPopups::CatchPopup(Ref<Popup> popup) {
    std::erase(activePopups, popup);
    if (std::ranges::count(catchedPopups, popup) == 0) {
        catchedPopups.push_back(popup);
    }
}

void UIPopups::ClosePopup(Ref<Popup> popup) {
    // Leaving the list at once means that a second call does not restart the fade, and that
    // CloseAllPopups comes to an end, since it loops until none is listed.
    if (popup && std::erase(activePopups, popup) > 0) {
        popup->ClosePopup();
    }
}

void UIPopups::EndPopup(Ref<Popup> popup) {
    // Tests the node and not the list, because a toast closed through ClosePopup has left the list
    // while it still fades.
    if (popup && popup->GetNode()->IsActiveSelf()) {
        std::erase(activePopups, popup);
        popup->EndPopup();
    }
}

Ref<Popup> UIPopups::FirstRunning(const TypeInfo& type) const {
    for (const Ref<Popup>& popup : activePopups) {
        // The oldest running toast comes first. An entry can be empty here, as the list is only
        // tidied in GetPopup.
        if (popup && &popup->GetType() == &type) {
            return popup;
        }
    }
    return {};
}

} // namespace Nerith::Core
