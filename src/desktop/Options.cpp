/*
 * Declares the shared command-line options, checks the picture's size and picks a default data
 * folder. AddTo only binds options to the fields of an Options object; values arrive when the
 * parser runs, and that is when ParseSize turns bad text into a validation error.
 */
#include "desktop/Options.h"

#include "engine/base/Text.h"
#include "engine/scene/App.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace desktop {
namespace {

constexpr int largestSide = 8192;

engine::Vector2Int ParseSize(const std::string& size) {
    const std::vector<std::string> sides = engine::text::Split(size, 'x');
    const int width = engine::text::ParseInt(sides.front()).value_or(0);
    const int height = engine::text::ParseInt(sides.back()).value_or(0);
    // A side that is not a number has become 0 and fails the same range check. 720x1280 passes,
    // 720 alone fails on the count, and 9000x100 fails because 9000 is over 8192.
    if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > largestSide) {
        throw CLI::ValidationError("--size", "expected a width and a height, such as 720x1280");
    }
    return {width, height};
}

} // namespace

// The parser holds on to the fields and to this, so the object must stay alive and in place until
// parsing is over.
void Options::AddTo(CLI::App& parser) {
    parser.set_version_flag("--version", "Skerry " + std::string(engine::App::Version()));
    parser.failure_message(CLI::FailureMessage::help);

    parser.add_option("--data-dir", dataDir, "Where the saved game and the logs are kept")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); },
            "The size of the picture, in pixels")
        ->type_name("WxH");
    parser.add_option("--scene", scene, "Start in content/scenes/NAME.yaml")->type_name("NAME");
    parser.add_option("--remote-config", remoteConfig, "The remote configuration to deliver")
        ->check(CLI::ExistingFile);
    parser.add_option("--device", device, "How the stand-ins for the phone's services answer")
        ->check(CLI::ExistingFile);
    parser.add_flag("--debug", debug, "Turn on the debug panel and the debugging keys");
}

std::filesystem::path DefaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The XDG rules require an absolute path, so an empty or relative value is treated as unset.
    if (dataHome != nullptr && dataHome[0] == '/') {
        return std::filesystem::path(dataHome) / "skerry";
    }
    const char* home = std::getenv("HOME");
    // Without HOME the folder is relative to the working directory.
    return std::filesystem::path(home != nullptr ? home : ".") / ".local/share/skerry";
}

} // namespace desktop
