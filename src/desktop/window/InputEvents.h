#pragma once

#include "desktop/window/Window.h"

namespace desktop {

/// Hands a mouse, finger, key or text event to the engine's input, and ignores any other. The
/// mouse is a finger while its left button is down.
void FeedInput(const SDL_Event& event, const Window& window);

} // namespace desktop
