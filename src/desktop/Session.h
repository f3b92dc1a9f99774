#pragma once

#include "desktop/Options.h"
#include "engine/scene/App.h"

#include <cstdint>
#include <optional>

namespace desktop {

/// The game as a desktop runs it: the app, with stand-ins for the phone's services. The window and
/// the headless runner each own one, and drive its frames.
class Session {
public:
    /// With `virtualUtc` nothing depends on the system's clock, and a seed gives one run. Throws
    /// `std::runtime_error`, with one clear line, for a folder or a file that cannot be used.
    Session(Options options, std::uint64_t seed, std::optional<engine::Time::Utc> virtualUtc = {});

    /// Starts the game's services and its first scene. That is `scene`, else the one in the
    /// options, else the loading scene. Throws `DataError` for wrong content.
    void Start(std::string scene = {});

    engine::App& GetApp() { return _app; }

private:
    Options _options;
    engine::App _app;
};

} // namespace desktop
