// Draws the game's emblem into the folders of an icon theme, for the desktop entry.
#include "engine/scene/App.h"
#include "engine/scene/Asset.h"
#include "engine/ui/vector/VectorSprite.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

namespace {

namespace fs = std::filesystem;

struct Request {
    fs::path folder;
    std::string sprite = "icons/logo";
    std::string name = "skerry";
    std::vector<int> sides{16, 24, 32, 48, 64, 128, 256, 512};

    // The parser writes straight into these fields, so the request has to outlive the parsing; an
    // option that is not given leaves its default.
    void AddTo(CLI::App& parser) {
        parser
            .add_option("folder", folder, "The theme's folder, which gets SIDExSIDE/apps/NAME.png")
            ->required();
        parser.add_option("--sprite", sprite, "The drawing, in content/sprites");
        parser.add_option("--name", name, "The name of the picture files");
        parser.add_option("--sides", sides, "The sizes to draw, in pixels")
            ->check(CLI::Range(1, 4096));
    }
};

void DrawIcons(const Request& request) {
    // The app has to exist before an asset is loaded. Declared first, it is also destroyed last,
    // after the sprite.
    const engine::App app({});
    const auto sprite = engine::Assets::Load<engine::VectorSprite>(request.sprite);
    for (const int side : request.sides) {
        // A side of 48 with the default name gives 48x48/apps/skerry.png under the theme's folder.
        const fs::path folder = request.folder / fmt::format("{0}x{0}", side) / "apps";
        fs::create_directories(folder);
        sprite->Picture(side).SavePng(folder / (request.name + ".png"));
    }
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App parser("Draws the game's icon at the sizes of an icon theme.", "skerry-icon");
    Request request;
    request.AddTo(parser);
    // Returns from main by itself on a wrong argument or a call for help, so the handler below is
    // for errors in drawing and saving.
    CLI11_PARSE(parser, argc, argv);

    DrawIcons(request);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
