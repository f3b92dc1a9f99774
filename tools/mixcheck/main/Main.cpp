// Judges a recording of the game as it is heard, against one of the same play with only the
// music, and fails when the mix is off. scripts/mix-check.sh makes the recordings.
#include "mixcheck/Verdict.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>
#include <iostream>

namespace {

namespace fs = std::filesystem;

// Throws when the file cannot be opened, so that a missing log ends the run as an error instead of
// being read as an empty one.
mixcheck::SoundLog LoadLog(const fs::path& path) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return mixcheck::ReadSoundLog(file);
}

} // namespace

// The exit status tells a bad mix from a check that could not be made: 0 when there are no faults,
// 1 when there are some, 2 when an exception stopped the work. Command line errors and the help
// text leave earlier, through CLI11_PARSE, with that library's own status.
int main(int argc, char** argv) {
    CLI::App parser("Judges the mix of a recording of play against one of its music alone.",
                    "skerry-mix-check");
    std::string name = "take";
    fs::path mix;
    fs::path music;
    std::vector<std::string> required;
    fs::path alone;
    std::vector<std::string> requiredStarts;
    parser.add_option("--name", name, "What the take is called in the report");
    parser.add_option("mix", mix, "The play as heard: MIX.wav, beside its log MIX.log")->required();
    parser.add_option("music", music, "The same play with the sounds off, and its log")->required();
    parser.add_option("--require", required, "Clips that must each be judged at least once");
    // Left out, the path stays empty, and the take gets an empty OwnLevels without any file being
    // read.
    parser.add_option("--alone", alone,
                      "Clips played alone, with nothing else, and their log: each start of one of "
                      "them is held to its own level");
    parser.add_option("--require-start", requiredStarts,
                      "Clips of those that must each be judged at their start at least once");
    CLI11_PARSE(parser, argc, argv);

    try {
        // The path is taken by value because replace_extension changes it in place, and the
        // caller's own must stay as it was: take.wav gives take.log beside it.
        const auto logOf = [](fs::path wave) { return LoadLog(wave.replace_extension(".log")); };
        const mixcheck::Take take{
            .mix = mixcheck::ReadWave(mix),
            .mixLog = logOf(mix),
            .music = mixcheck::ReadWave(music),
            .musicLog = logOf(music),
            .required = required,
            .own = alone.empty() ? mixcheck::OwnLevels{}
                                 : mixcheck::ReadOwnLevels(mixcheck::ReadWave(alone), logOf(alone)),
            .requiredStarts = requiredStarts};
        const mixcheck::Verdict verdict = mixcheck::Judge(take);
        for (const std::string& line : verdict.report) {
            fmt::print("{}: {}\n", name, line);
        }
        // Faults go to standard output with the report, after its figures; standard error is kept
        // for failures to judge at all.
        for (const std::string& fault : verdict.faults) {
            fmt::print("{}: mix-check: {}\n", name, fault);
        }
        fmt::print("{}: {}\n", name, verdict.Passed() ? "passed" : "failed");
        return verdict.Passed() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "skerry-mix-check: " << error.what() << '\n';
        return 2;
    }
}
