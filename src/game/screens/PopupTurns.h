#pragma once

#include "framework/screens/UIScreen.h"
#include "game/Prelude.h"

namespace game {

/// Popups that open by themselves, when their time comes, take turns with the others: one waits
/// while another popup is open, or a level-up is about to show its cards or shows them.
class PopupTurns {
public:
    /// Whether no popup is open, and no level-up is on its way.
    static bool IsScreenFree();

    /// The same, leaving this popup out.
    static bool IsScreenFreeFor(const UIScreen& popup);

    /// Shows the popup after so many seconds of real time, or later, once the screen is free. One
    /// that is open already by then stays as it is.
    static Routine ShowInTurn(Ref<UIScreen> popup, float realSeconds);

private:
    static bool IsLevelUpPending();
};

} // namespace game
