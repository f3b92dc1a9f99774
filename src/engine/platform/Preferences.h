#pragma once

#include "engine/base/Event.h"
#include "engine/platform/PreferenceFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The key-value store that everything lasting is kept in. Writes stay in memory until `Flush`.
///
/// A getter gives its fallback for a missing key, and also, with a warning, for a value of another
/// type; but a number that is stored as text, by a hand edit or another writer, reads as that
/// number, with a warning. While no file is open the store works in memory alone.
class Preferences {
public:
    /// Reads the store at `file`, making it if need be. A file that is not a store is moved aside,
    /// with a warning. Throws `std::runtime_error`, with one clear line, when the file cannot be
    /// written or another process is using it.
    static void Open(const std::filesystem::path& file);

    /// Waits for a write in the background to end, and logs it if it failed; then forgets
    /// everything, unflushed writes included, and lets go of the file.
    static void Close();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static std::vector<std::string> Keys();
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Stores every change in one durable transaction, after any write that is under way. On
    /// failure it logs an error and returns false; the file keeps its old state, and the next
    /// flush tries again.
    static bool Flush();

    /// Hands every change to a thread of the store's own, which stores them in one durable
    /// transaction, and returns at once: the game does not wait for the disk. Changes made
    /// meanwhile go with the next flush. A failed write is logged, and its changes are tried again
    /// by the next flush. While a write is under way, a new one begins once it has ended.
    static void FlushInBackground();

    /// Once a frame: notes the end of a write in the background, and begins the next if one was
    /// asked for.
    static void Update();

    /// Each `Flush` and `FlushInBackground` is given the next number: this is the latest.
    static std::uint64_t LatestFlush();

    /// Whether the changes made before that flush was asked for have all been stored.
    static bool IsStored(std::uint64_t flush);

    /// Whether a write in the background is under way, or waits for one to end.
    static bool IsWriting();

    /// Everything the store holds now, flushed or not.
    static const PreferenceTable& Contents();

    /// Raised by a flush that has something to store: before it writes, and once the write has
    /// lasted (for a write in the background, at the `Update` that sees it end). Always on the
    /// thread that flushes. For tools that check what survives a crash; `Close` forgets the
    /// listeners.
    static Event<>& OnStoring();
    static Event<>& OnStored();
};

} // namespace engine
