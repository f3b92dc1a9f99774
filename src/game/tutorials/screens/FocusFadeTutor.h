#pragma once

#include "framework/screens/UIScreen.h"
#include "game/Prelude.h"

namespace game {

/// Darkens the screen, but for what a tutorial lifts above it.
class FocusFadeTutor final : public UIScreen {
public:
    static void Describe(Type<FocusFadeTutor>& type);

    using UIScreen::Show;

    /// It takes touches at once, and fades in after `delay` seconds from the alpha that it has.
    void Show(float delay);
};

} // namespace game
