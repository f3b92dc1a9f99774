#include "desktop/phone/DeviceJournal.h"

#include "engine/base/Json.h"
#include "engine/base/Time.h"

namespace desktop {

using namespace engine;

DeviceJournal::DeviceJournal(const std::filesystem::path& dataFolder)
    : _path(dataFolder / "device.jsonl") {
    if (!dataFolder.empty()) {
        _file.open(_path, std::ios::app | std::ios::ate);
    }
}

void DeviceJournal::Record(std::string_view call, const Arguments& arguments) {
    if (!_file.is_open()) {
        return;
    }
    if (std::cmp_greater(static_cast<std::streamoff>(_file.tellp()), mostBytes)) {
        StartNewFile();
    }

    Value line = Value::Map({{"call", call}});
    for (const auto& [name, value] : arguments) {
        line.Set(name, value);
    }
    line.Set("gameTime", Time::Now());
    line.Set("realTime", Time::RealNow());
    _file << WriteJson(line) << '\n' << std::flush;
}

void DeviceJournal::StartNewFile() {
    _file.close();
    std::error_code ignored;
    std::filesystem::rename(_path, _path.parent_path() / "device.old.jsonl", ignored);
    _file.open(_path, std::ios::trunc);
}

} // namespace desktop
