#pragma once

#include "framework/screens/UIScreen.h"

namespace Nerith::Core {

/// The pause screen. It comes up when the app goes to the background in the middle of play.
class UIHome final : public UIScreen {
public:
    static void Describe(Type<UIHome>& type);

    void Show() override;
    void Hide() override;

    void ClickResume() { Hide(); }

    /// Only locks the screen, its Resume button included.
    void ClickHome() { canvas->interactable = false; }

private:
    void OnCollected() override;
    void OnBackground();
};

} // namespace Nerith::Core
