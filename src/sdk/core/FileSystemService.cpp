/*
 * Writes one file under a lock, so saves from several threads follow one another, and turns a
 * standard exception into a reported error and false.
 */
#include "sdk/core/FileSystemService.h"

#include "engine/platform/Files.h"
#include "sdk/core/ZorvanKitDebug.h"

namespace sdk {

bool FileSystemService::SaveFile(std::string_view bytes) {
    const std::scoped_lock lock(_lock);
    try {
        Files::Write(_fileName, bytes);
        return true;
    } catch (const std::exception& error) {
        ZorvanKitDebug::ReportError(
            fmt::format("[FileSystemService][SaveFile] exception: {}", error.what()));
        return false;
    }
}

} // namespace sdk
