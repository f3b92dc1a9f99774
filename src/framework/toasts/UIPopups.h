#pragma once

#include "framework/screens/UIScreen.h"
#include "framework/toasts/PopupExtensions.h"
#include "framework/toasts/PopupKinds.h"

namespace Nerith::Core {

/// Hands out toasts, and takes them back for the next time. Kinds match by their exact type.
///
///     popups->ProceedPopup<CountIconPopup>(1, {1, 1}).SetCountValue(5, false).SetSprite(coin);
class UIPopups final : public UIScreen {
public:
    static void Describe(Type<UIPopups>& type);

    template <class T>
    PopupExtensions ProceedPopup(float duration, Vector2 scale) {
        return Proceed(TypeOf<T>(), std::nullopt, duration, scale);
    }

    template <class T>
    PopupExtensions ProceedPopup(std::string_view popupName, float duration, Vector2 scale) {
        return Proceed(TypeOf<T>(), popupName, duration, scale);
    }

    template <class T>
    bool isPopupRunning() const {
        return static_cast<bool>(FirstRunning(TypeOf<T>()));
    }

    /// Does nothing for a toast that is not running.
    void ClosePopup(Ref<Popup> popup);

    /// Hides a toast at once, running or fading out, and takes it back.
    void EndPopup(Ref<Popup> popup);

    template <class T>
    void ClosePopup() {
        ClosePopup(FirstRunning(TypeOf<T>()));
    }

    template <class T>
    void CloseAllPopups() {
        while (isPopupRunning<T>()) {
            ClosePopup<T>();
        }
    }

private:
    PopupExtensions Proceed(const TypeInfo& type, std::optional<std::string_view> name,
                            float duration, Vector2 scale);
    Ref<Popup> GetPopup(Ref<Popup> original);
    void CatchPopup(Ref<Popup> popup);
    Ref<Popup> FirstRunning(const TypeInfo& type) const;

    std::vector<Ref<Popup>> availablePopups;
    std::vector<Ref<Popup>> activePopups;

    /// Every toast that has closed at least once.
    std::vector<Ref<Popup>> catchedPopups;
};

} // namespace Nerith::Core
