/*
 * Makes a uniquely named folder in the system's temporary directory, and removes it with its
 * contents on destruction.
 */
#include "engine/platform/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace engine {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "skerry-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Cannot make the temporary folder " + pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The error is dropped because a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace engine
