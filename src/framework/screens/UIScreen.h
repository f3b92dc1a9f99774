#pragma once

#include "engine/ui/FadeGroup.h"
#include "engine/ui/Graphic.h"
#include "framework/Prelude.h"

namespace Nerith::Core {

class UIManager;

/// A screen or a window, which fades in and out on real time. It counts as shown while its node is
/// active, so a `Show` during the fade of a `Hide` does nothing.
class UIScreen : public Component, public GraphicKeeper {
public:
    static constexpr float fadeSeconds = 0.3f;

    static void Describe(Type<UIScreen>& type);

    static Ref<UIManager> manager();

    bool IsShown() const { return GetNode()->IsActiveSelf(); }

    virtual void Show();
    virtual void Hide();
    virtual void Reset() {}
    virtual void OnHideCompleted() {}

    Ref<FadeGroup> canvas;

    /// A window over play, to be closed again. One that opens by itself waits for the others.
    bool isPopup = false;

    /// A part of the HUD, which stays on the screen through play: what is drawn in the world keeps
    /// clear of it.
    bool isHud = false;

    /// Of a HUD screen: each graphic below it that is enabled, known as it comes and goes, so that
    /// what keeps clear of the HUD need not search for them in every frame.
    std::span<const Ref<Graphic>> HudGraphics() const { return _hudGraphics; }

    /// Raised once it has faded out.
    Event<> onScreenClose;

private:
    friend class UIManager;

    /// When the registry finds it, shown or not: the place for a hidden screen to start listening.
    virtual void OnCollected() {}

    void FinishHiding();

    bool Keep(Graphic& graphic) override;
    void Drop(Graphic& graphic) override;

    std::vector<Ref<Graphic>> _hudGraphics;
};

} // namespace Nerith::Core
