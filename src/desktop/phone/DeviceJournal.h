#pragma once

#include "engine/base/Value.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace desktop {

/// device.jsonl: every call to the phone's services and every callback from them, a JSON object a
/// line. For the main thread.
class DeviceJournal {
public:
    using Arguments = std::vector<engine::Value::Member>;

    /// When the file grows past this it becomes device.old.jsonl, and a new one begins.
    static constexpr std::uintmax_t mostBytes = 2 << 20;

    explicit DeviceJournal(const std::filesystem::path& dataFolder);

    void Record(std::string_view call, const Arguments& arguments = {});

    /// Records a call with its answer, and returns that.
    template <class T>
    T Answer(std::string_view call, T result, Arguments arguments = {}) {
        arguments.push_back({"result", result});
        Record(call, arguments);
        return result;
    }

private:
    void StartNewFile();

    std::filesystem::path _path;
    std::ofstream _file;
};

} // namespace desktop
