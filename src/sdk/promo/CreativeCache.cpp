/*
 * Measures the cached creative files, and picks those that do not fit within the limits on file
 * count and total bytes. Both walk the files newest first; PastTheBounds only returns names and
 * deletes nothing.
 */
#include "sdk/promo/CreativeCache.h"

#include "engine/platform/Files.h"

#include <algorithm>
#include <filesystem>

namespace sdk {
namespace {

struct CachedFile {
    std::string name;
    std::uintmax_t bytes = 0;
    std::filesystem::file_time_type written;
};

/// Newest first. A file that goes meanwhile counts as empty.
std::vector<CachedFile> ListNewestFirst() {
    std::vector<CachedFile> files;
    for (std::string& name : engine::Files::List(CreativeCache::filePattern)) {
        const std::filesystem::path path = engine::Files::PathOf(name).value();
        // With error codes, a file that vanishes after the listing causes no exception. Its failed
        // time is the earliest possible, so it sorts last.
        std::error_code sizeError;
        std::error_code timeError;
        const std::uintmax_t bytes = std::filesystem::file_size(path, sizeError);
        const std::filesystem::file_time_type written =
            std::filesystem::last_write_time(path, timeError);
        files.push_back({std::move(name), sizeError ? 0 : bytes, written});
    }
    std::ranges::stable_sort(files, std::ranges::greater(), &CachedFile::written);
    return files;
}

} // namespace

CreativeCache CreativeCache::Measure() {
    CreativeCache cache;
    for (const CachedFile& file : ListNewestFirst()) {
        cache.Add(file.bytes);
    }
    return cache;
}

std::vector<std::string> CreativeCache::PastTheBounds() {
    std::vector<std::string> past;
    CreativeCache kept;
    for (CachedFile& file : ListNewestFirst()) {
        // A file that does not fit is passed over, and the walk goes on. With a limit of 100
        // bytes, sizes 60, 50 and 30 keep the first and third.
        if (kept.HasRoomFor(file.bytes)) {
            kept.Add(file.bytes);
        } else {
            past.push_back(std::move(file.name));
        }
    }
    return past;
}

bool CreativeCache::HasRoomFor(std::uintmax_t bytes) const {
    // Measure adds without checking, so the total may exceed the limit; testing that first keeps
    // the subtraction from going below zero.
    return _files < mostFiles && _bytes <= mostBytes && bytes <= mostBytes - _bytes;
}

std::uintmax_t CreativeCache::RoomInBytes() const {
    return HasRoomFor(0) ? mostBytes - _bytes : 0;
}

void CreativeCache::Add(std::uintmax_t bytes) {
    ++_files;
    _bytes += bytes;
}

} // namespace sdk
