/*
 * Reads the command line, runs the game loop, and turns a standard exception into a message on
 * stderr and a failing exit code.
 */
#include "desktop/window/GameLoop.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) try {
    CLI::App parser("Skerry: build up your islands, one armful at a time.", "skerry");
    desktop::Options options;
    options.AddTo(parser);
    // The macro itself returns from main when parsing stops, as it does for help or a bad option.
    CLI11_PARSE(parser, argc, argv);

    if (options.dataDir.empty()) {
        options.dataDir = desktop::DefaultDataDir();
    }
    desktop::GameLoop(options).Run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
