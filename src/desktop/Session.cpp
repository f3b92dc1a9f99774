#include "desktop/Session.h"

#include "desktop/phone/DesktopSdk.h"
#include "desktop/phone/DesktopSignIn.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/app/Boot.h"

namespace desktop {

using namespace engine;

// _app is built from _options, not from the parameter that was moved away, so _options must stay
// declared first.
Session::Session(Options options, std::uint64_t seed, std::optional<Time::Utc> virtualUtc)
    : _options(std::move(options)),
      _app({.dataFolder = _options.dataDir,
            .seed = seed,
            .virtualUtc = virtualUtc,
            .isDebug = _options.debug}) {
    Screen::Set(_options.size.value_or(Screen::defaultSize));

    Service<Device>().settings = DeviceSettings::Read(_options.device);
    DesktopSdk::Connect(_options.remoteConfig);
    DesktopSignIn::Connect();
    game::Boot(_app);
}

void Session::Start(std::string scene) {
    if (scene.empty()) {
        scene = _options.scene.empty() ? Scenes::PathAt(0) : _options.scene;
    }
    _app.Start(scene);
}

} // namespace desktop
