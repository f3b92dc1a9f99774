#pragma once

#include "sdk/Prelude.h"

namespace sdk {

/// Signs the player in when the game starts in its first scene, if the settings say so.
struct ZorvanAuthAutoInit {
    static void OnFirstSceneLoaded();
};

/// Carries that sign-in through changes of scene, and then goes away.
class ZorvanAuthLoginRunner final : public Component {
public:
    Routine SignIn();

private:
    void OnCreate() override { GetNode()->KeepAcrossScenes(); }
};

} // namespace sdk
