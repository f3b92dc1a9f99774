#pragma once

#include "engine/base/Math.h"

#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace desktop {

/// The command-line options that the game and the headless runner share.
struct Options {
    std::filesystem::path dataDir; ///< Empty when not given: each program has its own default.
    std::optional<engine::Vector2Int> size;
    std::string scene;
    std::filesystem::path remoteConfig;
    std::filesystem::path device;
    bool debug = false;

    /// Declares them, with `--version`. Parsing then fills this object.
    void AddTo(CLI::App& parser);
};

/// `$XDG_DATA_HOME/skerry`, or what that stands for when it is not set.
std::filesystem::path DefaultDataDir();

} // namespace desktop
