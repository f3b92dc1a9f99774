/*
 * Writes one JSON line for each recorded call, with the game's and the real time added. Record
 * gathers pointers to the arguments, Keep settles repeated names, and WriteLine turns the result
 * into text.
 */
#include "desktop/phone/DeviceJournal.h"

#include "engine/base/Json.h"
#include "engine/base/Time.h"

#include <algorithm>
#include <array>

namespace desktop {

using namespace engine;

namespace {

constexpr std::string_view callName = "call";

} // namespace

// With no data folder the file stays closed and Record does nothing. Opening at the end lets tellp
// count what an earlier run left.
DeviceJournal::DeviceJournal(const std::filesystem::path& dataFolder)
    : _path(dataFolder / "device.jsonl") {
    if (!dataFolder.empty()) {
        _file.open(_path, std::ios::app | std::ios::ate);
    }
}

void DeviceJournal::Record(std::string_view call, std::span<const Argument> arguments,
                           std::span<const Argument> more) {
    if (!_file.is_open()) {
        return;
    }
    // Tested before writing, so a file can pass the 2,097,152 bytes by its last line. cmp_greater
    // matters because tellp gives -1 on failure, which a plain comparison would turn into a huge
    // unsigned number.
    if (std::cmp_greater(static_cast<std::streamoff>(_file.tellp()), mostBytes)) {
        StartNewFile();
    }

    // Has to live until WriteLine is done, since only pointers to the arguments are kept.
    const std::array<Argument, 2> times{{{"gameTime", Time::Now()}, {"realTime", Time::RealNow()}}};
    // The call comes first, as the one named "call"; null stands for it.
    _lineArguments.assign(1, nullptr);
    for (const std::span<const Argument> part :
         {arguments, more, std::span<const Argument>(times)}) {
        for (const Argument& argument : part) {
            Keep(argument);
        }
    }
    WriteLine(call);
}

// With a=1, b=2 and then a=3, the line reads a=3, b=2.
void DeviceJournal::Keep(const Argument& argument) {
    const auto sameName = [&](const Argument* kept) {
        return (kept != nullptr ? std::string_view(kept->key) : callName) == argument.key;
    };
    const auto found = std::ranges::find_if(_lineArguments, sameName);
    if (found != _lineArguments.end()) {
        *found = &argument;
    } else {
        _lineArguments.push_back(&argument);
    }
}

void DeviceJournal::WriteLine(std::string_view call) {
    _line.clear();
    _line += '{';
    for (const Argument* argument : _lineArguments) {
        if (_line.size() > 1) {
            _line += ',';
        }
        AppendJsonText(_line, argument != nullptr ? std::string_view(argument->key) : callName);
        _line += ':';
        if (argument != nullptr) {
            AppendJson(_line, argument->value);
        } else {
            AppendJsonText(_line, call);
        }
    }
    _line += '}';
    _file << _line << '\n' << std::flush;
}

// An older device.old.jsonl is replaced. A failed rename is ignored, and the journal begins afresh
// all the same.
void DeviceJournal::StartNewFile() {
    _file.close();
    std::error_code ignored;
    std::filesystem::rename(_path, _path.parent_path() / "device.old.jsonl", ignored);
    _file.open(_path, std::ios::trunc);
}

} // namespace desktop
