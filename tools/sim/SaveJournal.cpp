/*
 * Writes the hash of the preferences to an append-only file when it is made and around each flush,
 * by listening to OnStoring and OnStored.
 */
#include "sim/SaveJournal.h"

#include "engine/platform/Preferences.h"
#include "sim/Snapshot.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace sim {

using namespace engine;

// O_APPEND puts each line at the end, so runs given the same file add to one journal.
SaveJournal::SaveJournal(const std::filesystem::path& file)
    : _descriptor(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {
    if (_descriptor < 0) {
        throw std::runtime_error(fmt::format("Cannot write the save journal {}: {}", file.string(),
                                             std::generic_category().message(errno)));
    }
    Append("loaded", PreferencesHash());
    Preferences::OnStoring().Add(this, [this] {
        _storingHash = PreferencesHash();
        Append("storing", _storingHash);
    });
    // Reuses the hash taken at "storing", since hashing again could include changes made after the
    // flush began.
    Preferences::OnStored().Add(this, [this] { Append("stored", _storingHash); });
}

SaveJournal::~SaveJournal() {
    close(_descriptor);
}

/// One write of a whole line, which a kill cannot split.
void SaveJournal::Append(std::string_view what, std::string_view hash) const {
    const std::string line = fmt::format("{} {}\n", what, hash);
    // A short write counts as a failure too, as it would leave part of a line.
    if (write(_descriptor, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        throw std::runtime_error("Cannot write the save journal");
    }
}

} // namespace sim
