#pragma once

#include "game/Prelude.h"

namespace game {

/// Hooks the game's start-up work onto a new app. The host calls it before the app starts, once it
/// has connected the phone's services.
void Boot(App& app);

/// Starts the publisher's SDK with this build's application key.
struct ZorvanKitApp {
    static void init();
};

} // namespace game
