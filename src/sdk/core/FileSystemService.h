#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace sdk {

/// One file in the game's data folder. Any thread may write it.
class FileSystemService {
public:
    explicit FileSystemService(std::string fileName) : _fileName(std::move(fileName)) {}

    /// Replaces what the file holds. A failure is reported, and gives false.
    bool SaveFile(std::string_view bytes);

private:
    std::string _fileName;
    std::mutex _lock;
};

} // namespace sdk
