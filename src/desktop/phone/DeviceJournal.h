#pragma once

#include "engine/base/Value.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace desktop {

/// device.jsonl: every call to the phone's services and every callback from them, a JSON object a
/// line. For the main thread. The game asks some of them every frame, so a line is written in text
/// that the journal keeps, and from arguments that nobody had to gather into a list.
class DeviceJournal {
public:
    using Argument = engine::Value::Member;
    using Arguments = std::vector<Argument>;

    /// When the file grows past this it becomes device.old.jsonl, and a new one begins.
    static constexpr std::uintmax_t mostBytes = 2 << 20;

    explicit DeviceJournal(const std::filesystem::path& dataFolder);

    void Record(std::string_view call, std::initializer_list<Argument> arguments = {}) {
        Record(call, std::span(arguments));
    }

    /// The arguments of both lists, the first list's first. Of two with one name, the later's
    /// value is written in the earlier's place.
    void Record(std::string_view call, std::span<const Argument> arguments,
                std::span<const Argument> more = {});

    /// Records a call with its answer, and returns that.
    template <class T>
    T Answer(std::string_view call, T result, std::initializer_list<Argument> arguments = {}) {
        const Argument answer{"result", result};
        Record(call, arguments, std::span(&answer, 1));
        return result;
    }

private:
    void StartNewFile();
    /// Puts the argument in the line, in the place of an earlier one of its name if there is one.
    void Keep(const Argument& argument);
    void WriteLine(std::string_view call);

    std::filesystem::path _path;
    std::ofstream _file;

    /// The line being written, and the arguments in it with the two times.
    std::string _line;
    std::vector<const Argument*> _lineArguments;
};

} // namespace desktop
