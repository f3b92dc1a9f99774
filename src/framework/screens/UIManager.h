#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/screens/UIScreen.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Nerith::Core {

/// Hands out a stage's screens by type: those that were below it when it was created.
class UIManager final : public Component {
public:
    static void Describe(Type<UIManager>& type);

    /// The first screen that is a `T`, on a node of this name if one is given. Empty when there is
    /// none, or no registry.
    template <class T>
    static Ref<T> GetModule(std::optional<std::string_view> moduleName = {}) {
        return instance ? instance->GetModuleDirect<T>(moduleName) : nullptr;
    }

    template <class T>
    Ref<T> GetModuleDirect(std::optional<std::string_view> moduleName = {}) const {
        for (const Ref<UIScreen>& screen : modules) {
            const Ref<T> found = screen.As<T>();
            if (found && (!moduleName || screen->Name() == *moduleName)) {
                return found;
            }
        }
        return {};
    }

    /// Every screen it hands out, shown or not.
    std::span<const Ref<UIScreen>> Screens() const { return modules; }

    /// Whether a popup other than `besides` is shown, or still fading out.
    static bool IsPopupShown(const UIScreen* besides);

    /// Whether a popup, or one of the SDK's own views that covers play, is shown.
    static bool IsScreenTaken();

    /// For calling in every step of an animation: gives a light impulse whenever the calls add up
    /// to more than `delay`, each counting as one physics step.
    static void ContinuousHaptic(float delay, const Callback<>& onHaptic = {});

    inline static Ref<UIManager> instance;

    Ref<Canvas> mainCanvas;
    Ref<RectTransform> mainCanvasRect;

private:
    void OnCreate() override;

    inline static Resettable<float> hapticCurrentTime;

    std::vector<Ref<UIScreen>> modules;
};

} // namespace Nerith::Core
