/*
 * Runs the game from the command line without a window. The options fill one Request, and Serve
 * picks a single job from it: list components, compare reports, check the content or run a script.
 * Each job returns whether it succeeded, and main turns that into the exit code. An exception from
 * a running script is caught early so that the reports are still written, while others that leave
 * a job end in main's handler.
 */
#include "engine/base/Faults.h"
#include "engine/loading/ContentCheck.h"
#include "engine/platform/TemporaryFolder.h"
#include "sim/ComponentCoverage.h"
#include "sim/FlushKiller.h"
#include "sim/SaveJournal.h"
#include "sim/Script.h"
#include "sim/Snapshot.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using namespace engine;

constexpr int mostFramesPerSecond = 1000;

// The parser keeps references to these fields and writes to them while parsing, so the request
// must stay in place until then. The values set here are what an option left out means.
struct Request {
    sim::SimulationSettings settings;
    std::string scriptFile;
    std::filesystem::path reportFile;
    std::filesystem::path frameLog;
    std::filesystem::path saveJournal;
    int killInFlush = 0;
    bool checkContent = false;
    bool listComponents = false;
    std::vector<std::filesystem::path> coveredBy;

    void AddTo(CLI::App& parser) {
        settings.options.AddTo(parser);
        parser.add_option("--seed", settings.seed, "The seed of all chance");
        parser.add_option("--fps", settings.framesPerSecond, "Frames a second of virtual time")
            ->check(CLI::Range(1, mostFramesPerSecond));
        parser.add_option("--script", scriptFile, "The commands to run; - for standard input")
            ->type_name("FILE");
        parser.add_option("--report", reportFile, "Write the measurements here")->type_name("FILE");
        parser
            .add_option("--frame-log", frameLog,
                        "Write each measured frame's times and allocations here, a line a frame")
            ->type_name("FILE");
        parser
            .add_option("--save-journal", saveJournal,
                        "Append what was loaded and each flush of the store here")
            ->type_name("FILE");
        parser
            .add_option("--kill-in-flush", killInFlush,
                        "Kill the game while it writes this flush of the store, from 1")
            ->check(CLI::PositiveNumber);
        parser.add_option("--stage", settings.stage, "Store this stage id, then start as usual");
        parser
            .add_option(
                "--sound", settings.soundLog,
                "List each sound that starts here; with no --wave, play on the device in real time")
            ->type_name("FILE");
        parser
            .add_option("--wave", settings.wave,
                        "Render the sound into this wave file on the game's clock, not the device")
            ->type_name("FILE");
        parser.add_flag("--check-content", checkContent, "Load every content file, and exit");
        parser.add_flag("--list-components", listComponents, "List the component types, and exit");
        parser
            .add_option("--never-run", coveredBy,
                        "List the component types that none of these reports ran, and exit")
            ->type_name("REPORT...");
        parser.footer(sim::Script::Help());
    }
};

bool ListComponents() {
    for (const TypeInfo* type : TypeRegistry::All()) {
        if (type->isComponent && type->create != nullptr) {
            fmt::print("{}\n", type->name);
        }
    }
    return true;
}

// The names go to standard output and the count to standard error, so the list can be piped on by
// itself. It succeeds only when no type is missing.
bool ListComponentsNeverRun(const std::vector<std::filesystem::path>& reports) {
    const std::vector<std::string> missing = sim::ComponentsNeverRun(reports);
    for (const std::string& name : missing) {
        fmt::print("{}\n", name);
    }
    fmt::print(stderr, "{} component types were never run\n", missing.size());
    return missing.empty();
}

bool ReportContentErrors() {
    const App app({});
    const std::vector<std::string> errors = CheckContent();
    for (const std::string& error : errors) {
        fmt::print(stderr, "{}\n", error);
    }
    fmt::print("Content checked: {} errors\n", errors.size());
    return errors.empty();
}

// Only a missing file name gives the default script. An empty file gives an empty text.
std::string ReadScript(const std::string& file) {
    if (file.empty()) {
        return "wait 5";
    }

    std::ifstream stream(file);
    // A directory can open as a stream on some platforms and fail only when read, so it is tested
    // for separately. For standard input the stream is never used, and its failure to open does
    // not matter.
    if (file != "-" && (!stream || std::filesystem::is_directory(file))) {
        throw std::runtime_error("Cannot read the script " + file);
    }
    std::ostringstream text;
    text << (file == "-" ? std::cin : stream).rdbuf();
    return text.str();
}

// The request is taken by value, since the data folder may be filled in below.
bool RunScript(Request request) {
    // The script is read before anything is set up, so an unreadable file ends the run before a
    // simulation exists.
    const sim::Script script(ReadScript(request.scriptFile));

    // Declared before the simulation, so it is destroyed after it and the folder object outlives
    // the game that stores its data there.
    std::optional<TemporaryFolder> scratch;
    if (request.settings.options.dataDir.empty()) {
        request.settings.options.dataDir = scratch.emplace().Path();
    }

    sim::Simulation simulation(request.settings);
    // The journal and the killer are made before Start, so they are in place for what is loaded or
    // flushed while the game starts. Each stays empty unless its option was given.
    std::optional<sim::SaveJournal> journal;
    if (!request.saveJournal.empty()) {
        journal.emplace(request.saveJournal);
    }
    std::optional<sim::FlushKiller> killer;
    if (request.killInFlush > 0) {
        killer.emplace(request.killInFlush, request.settings.seed);
    }
    simulation.Start();

    bool succeeded = true;
    // A failed command must not skip the steps below: the game still quits and the reports are
    // still written, and only the returned value tells of the failure.
    try {
        script.Run(simulation);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        succeeded = false;
    }

    // The game quits before the report is written, so whatever quitting adds to the measurements
    // is in it.
    simulation.Quit();
    if (!request.reportFile.empty()) {
        sim::WriteJsonFile(request.reportFile, simulation.report.ToValue());
    }
    if (!request.frameLog.empty()) {
        simulation.report.WriteFrameLog(request.frameLog);
    }
    return succeeded;
}

// When several of these options are given, the first match wins: listing components, then
// comparing reports, then checking content. A script runs only when none of them is set.
bool Serve(const Request& request) {
    if (request.listComponents) {
        return ListComponents();
    }
    if (!request.coveredBy.empty()) {
        return ListComponentsNeverRun(request.coveredBy);
    }
    return request.checkContent ? ReportContentErrors() : RunScript(request);
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App parser("Skerry with no window, on a virtual clock.", "skerry-sim");
    Request request;
    request.AddTo(parser);
    // On bad arguments or a request for help this macro returns from main with the parser's own
    // exit code, so nothing below runs.
    CLI11_PARSE(parser, argc, argv);

    // Serve comes first so that the faults of the whole run are counted. A script that succeeds
    // with one fault noted still exits with failure.
    return Serve(request) && Faults::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
