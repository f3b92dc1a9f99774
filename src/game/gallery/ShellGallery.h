#pragma once

#include "game/Prelude.h"

namespace game {

/// What the shell's gallery does where a wired call cannot say it: it plays a run's turns, which
/// no stage takes, so that their screens come up the way they do in a game.
class ShellGallery final : public Component {
public:
    static void Describe(Type<ShellGallery>& type);

    /// The run is lost, and the failed screen comes up by itself.
    void Lose();

    /// The lost run goes on, paused until the start screen's button is pressed.
    void Revive();

    void ShowToasts();

    /// Opens the gallery anew in a moment, for the finish screen has no way back.
    void StartOver();
};

} // namespace game
