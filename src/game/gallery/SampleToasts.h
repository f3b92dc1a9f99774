#pragma once

namespace game {

/// The toasts that no stage shows but the counting one, each in its own manner. They gather round
/// the player.
void ShowSampleToasts();

} // namespace game
