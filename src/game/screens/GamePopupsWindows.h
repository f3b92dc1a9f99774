#pragma once

#include "framework/screens/UIScreen.h"
#include "game/Prelude.h"

namespace game {

/// Holds the popups of play, so that they can all make way for a level-up.
class GamePopupsWindows final : public UIScreen {
public:
    static void Describe(Type<GamePopupsWindows>& type) { type.Base<UIScreen>(); }
};

} // namespace game
