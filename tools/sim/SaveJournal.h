#pragma once

#include "engine/base/Object.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace sim {

/// Appends a line to a file for what the store held when the game began ("loaded HASH"), and for
/// each flush: "storing HASH" before it writes and "stored HASH" once the write has lasted. Each
/// line reaches the system before the game goes on, so a run that is killed leaves a journal that
/// tells which stored state the next run must find.
class SaveJournal : public engine::Object {
public:
    /// To be made once the store is open, before anything is changed in it.
    explicit SaveJournal(const std::filesystem::path& file);
    SaveJournal(const SaveJournal&) = delete;
    SaveJournal& operator=(const SaveJournal&) = delete;
    ~SaveJournal() override;

private:
    void Append(std::string_view what, std::string_view hash) const;

    int _descriptor;
    std::string _storingHash; ///< What the flush under way stores; the game may change meanwhile.
};

} // namespace sim
