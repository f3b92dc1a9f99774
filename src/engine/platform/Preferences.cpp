#include "engine/platform/Preferences.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/platform/PreferenceFile.h"

#include <chrono>
#include <future>
#include <optional>

namespace engine {
namespace {

/// A write on the store's thread: what is being stored, and what came of it, an empty text for
/// success.
struct BackgroundWrite {
    PreferenceKeys keys;
    std::future<std::string> outcome;
    std::uint64_t flush = 0; ///< The latest flush asked for when it began.
};

struct PreferenceStore {
    PreferenceTable table;
    PreferenceKeys changed; ///< Since the last flush that succeeded, or that is under way.
    std::unique_ptr<PreferenceFile> file;
    std::optional<BackgroundWrite> writing;
    bool isFlushWanted = false; ///< Once the write under way has ended.
    std::uint64_t latestFlush = 0;
    std::uint64_t storedFlush = 0; ///< The changes made before it was asked for are all stored.
    Event<> storing;
    Event<> stored;
};

PreferenceStore& Store() {
    static PreferenceStore store;
    return store;
}

void LoadStore(const std::filesystem::path& path) {
    auto file = std::make_unique<PreferenceFile>(path);
    Store().table = file->ReadAll();
    Store().file = std::move(file);
}

/// Each copy holds a whole store, so only so many are kept: as many as of an unreadable stage
/// record.
constexpr int mostDamagedCopies = 8;

constexpr std::string_view damagedSuffix = ".damaged-";

struct DamagedCopy {
    int number = 0;
    std::filesystem::path path;

    auto operator<=>(const DamagedCopy&) const = default;
};

/// The copies "NAME.damaged-N" beside the file, from the oldest.
std::vector<DamagedCopy> DamagedCopies(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + std::string(damagedSuffix);
    std::vector<DamagedCopy> copies;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::absolute(file).parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix)) {
            if (const std::optional<int> number = text::ParseInt(name.substr(prefix.size()))) {
                copies.push_back({*number, entry.path()});
            }
        }
    }
    std::ranges::sort(copies);
    return copies;
}

/// Renames the file to "NAME.damaged-N", N one past the newest copy's, and removes the oldest
/// copies beyond the bound.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    const std::vector<DamagedCopy> copies = DamagedCopies(file);
    const std::int64_t next = copies.empty() ? 1 : std::int64_t{copies.back().number} + 1;
    const std::filesystem::path aside = fmt::format("{}{}{}", file.string(), damagedSuffix, next);
    std::filesystem::rename(file, aside);

    // One that cannot be removed is no reason not to start.
    const auto surplus = std::ssize(copies) + 1 - mostDamagedCopies;
    for (std::ptrdiff_t oldest = 0; oldest < surplus; ++oldest) {
        std::error_code error;
        std::filesystem::remove(copies[oldest].path, error);
    }
    return aside;
}

void LoadStoreOrStartAfresh(const std::filesystem::path& file) {
    try {
        LoadStore(file);
    } catch (const PreferenceFile::NotAStore& error) {
        const std::filesystem::path aside = MoveAside(file);
        Log::Warning("The saved game cannot be read ({}). It is kept as {}; starting afresh",
                     error.what(), aside.string());
        LoadStore(file);
    }
}

/// The changed keys' values: what a write needs of the table, copied so that the game can go on
/// changing it.
PreferenceTable ChangedValues(const PreferenceStore& store) {
    PreferenceTable values;
    for (const std::string& key : store.changed) {
        if (const auto found = store.table.find(key); found != store.table.end()) {
            values.insert(*found);
        }
    }
    return values;
}

std::string WriteAndSayHow(PreferenceFile& file, const PreferenceTable& values,
                           const PreferenceKeys& keys) {
    try {
        file.Write(values, keys);
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

void LogFailedWrite(std::string_view error) {
    Log::Error("The preferences were not saved: {}", error);
}

/// Waits for the write in the background, if there is one, and notes how it went.
void FinishBackgroundWrite(PreferenceStore& store) {
    if (!store.writing) {
        return;
    }
    BackgroundWrite write = std::move(*store.writing);
    store.writing.reset();

    if (const std::string error = write.outcome.get(); error.empty()) {
        store.storedFlush = std::max(store.storedFlush, write.flush);
        store.stored();
    } else {
        LogFailedWrite(error);
        store.changed.merge(write.keys);
    }
}

bool IsWriteOver(const BackgroundWrite& write) {
    return write.outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Hands the changes to a thread of their own, unless there are none.
void BeginBackgroundWrite(PreferenceStore& store) {
    store.isFlushWanted = false;
    if (!store.file || store.changed.empty()) {
        store.changed.clear();
        store.storedFlush = store.latestFlush;
        return;
    }

    store.storing();
    // The changes are handed over only once the thread runs: one that cannot start loses none.
    PreferenceFile& file = *store.file;
    std::future<std::string> outcome = std::async(
        std::launch::async, [&file, values = ChangedValues(store), keys = store.changed] {
            return WriteAndSayHow(file, values, keys);
        });
    store.writing =
        BackgroundWrite{std::exchange(store.changed, {}), std::move(outcome), store.latestFlush};
}

/// How a number of each type is read from text, and named in a warning.
template <class T>
struct NumberKind;

template <>
struct NumberKind<int> {
    static constexpr std::string_view name = "an integer";
    static std::optional<int> Exact(std::string_view text) { return text::ParseInt(text); }
    static std::optional<int> Nearest(std::string_view text) { return text::ParseNearestInt(text); }
};

template <>
struct NumberKind<float> {
    static constexpr std::string_view name = "a float";
    static std::optional<float> Exact(std::string_view text) { return text::ParseFloat(text); }
    static std::optional<float> Nearest(std::string_view text) {
        return text::ParseNearestFloat(text);
    }
};

/// A number that a hand edit or another writer has stored as text. One that the type cannot hold
/// reads as the nearest that it can: a wallet or a level is not emptied for being too large.
template <class T>
std::optional<T> NumberInText(std::string_view key, const Preference& value) {
    const std::string* text = std::get_if<std::string>(&value);
    if (text == nullptr) {
        return std::nullopt;
    }
    if (const std::optional<T> number = NumberKind<T>::Exact(*text)) {
        Log::Warning("The preference \"{}\" holds {} as text; reading it as that number", key,
                     *number);
        return number;
    }
    if (const std::optional<T> nearest = NumberKind<T>::Nearest(*text)) {
        Log::Warning("The preference \"{}\" holds '{}' as text; reading it as the nearest value "
                     "that {} can hold, {}",
                     key, *text, NumberKind<T>::name, *nearest);
        return nearest;
    }
    return std::nullopt;
}

template <class T>
std::optional<T> FindNumber(std::string_view key) {
    const auto found = Store().table.find(key);
    if (found == Store().table.end()) {
        return std::nullopt;
    }
    if (const T* value = std::get_if<T>(&found->second)) {
        return *value;
    }
    if (const std::optional<T> number = NumberInText<T>(key, found->second)) {
        return number;
    }
    Log::Warning("The preference \"{}\" is not {}", key, NumberKind<T>::name);
    return std::nullopt;
}

void SetPreference(std::string_view key, Preference value) {
    PreferenceStore& store = Store();
    const auto found = store.table.find(key);
    if (found == store.table.end() || found->second != value) {
        store.changed.emplace(key);
        store.table.insert_or_assign(std::string(key), std::move(value));
    }
}

} // namespace

void Preferences::Open(const std::filesystem::path& file) {
    Close();
    try {
        std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
        LoadStoreOrStartAfresh(file);
    } catch (const std::filesystem::filesystem_error& error) {
        throw std::runtime_error(
            fmt::format("Cannot use {}: {}", file.string(), error.code().message()));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("Cannot use {}: {}", file.string(), error.what()));
    }
}

void Preferences::Close() {
    // A write under way still ends as any other: its failure is logged, its success heard.
    FinishBackgroundWrite(Store());
    Store() = {};
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return FindNumber<int>(key).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return FindNumber<float>(key).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto found = Store().table.find(key);
    if (found == Store().table.end()) {
        return std::string(fallback);
    }
    if (const std::string* value = std::get_if<std::string>(&found->second)) {
        return *value;
    }
    Log::Warning("The preference \"{}\" is not a text", key);
    return std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    SetPreference(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    SetPreference(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    SetPreference(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    return Store().table.contains(key);
}

std::vector<std::string> Preferences::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Store().table) {
        keys.push_back(key);
    }
    return keys;
}

void Preferences::DeleteKey(std::string_view key) {
    PreferenceStore& store = Store();
    if (const auto found = store.table.find(key); found != store.table.end()) {
        store.changed.emplace(key);
        store.table.erase(found);
    }
}

void Preferences::DeleteAll() {
    for (const std::string& key : Keys()) {
        DeleteKey(key);
    }
}

bool Preferences::Flush() {
    PreferenceStore& store = Store();
    FinishBackgroundWrite(store);
    store.isFlushWanted = false;
    const std::uint64_t flush = ++store.latestFlush;
    if (!store.file || store.changed.empty()) {
        store.changed.clear();
        store.storedFlush = flush;
        return true;
    }

    store.storing();
    if (const std::string error = WriteAndSayHow(*store.file, store.table, store.changed);
        !error.empty()) {
        LogFailedWrite(error);
        return false;
    }
    store.changed.clear();
    store.storedFlush = flush;
    store.stored();
    return true;
}

void Preferences::FlushInBackground() {
    PreferenceStore& store = Store();
    ++store.latestFlush;
    if (store.writing) {
        store.isFlushWanted = true;
    } else {
        BeginBackgroundWrite(store);
    }
}

void Preferences::Update() {
    PreferenceStore& store = Store();
    if (store.writing && IsWriteOver(*store.writing)) {
        FinishBackgroundWrite(store);
    }
    if (!store.writing && store.isFlushWanted) {
        BeginBackgroundWrite(store);
    }
}

std::uint64_t Preferences::LatestFlush() {
    return Store().latestFlush;
}

bool Preferences::IsStored(std::uint64_t flush) {
    return Store().storedFlush >= flush;
}

bool Preferences::IsWriting() {
    return Store().writing || Store().isFlushWanted;
}

const PreferenceTable& Preferences::Contents() {
    return Store().table;
}

Event<>& Preferences::OnStoring() {
    return Store().storing;
}

Event<>& Preferences::OnStored() {
    return Store().stored;
}

} // namespace engine
