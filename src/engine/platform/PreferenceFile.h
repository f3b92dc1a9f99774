#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

using Preference = std::variant<int, float, std::string>;
using PreferenceTable = std::map<std::string, Preference, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

/// The SQLite database behind `Preferences`, claimed by this process for as long as it is open.
/// Other programs may still read it. Every failure is a `std::runtime_error`.
class PreferenceFile {
public:
    /// The file is there and can be read, but is damaged or is something else.
    class NotAStore : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    explicit PreferenceFile(const std::filesystem::path& file);

    PreferenceTable ReadAll();

    /// Stores the changed keys, deleting those that `table` lacks: all of them, or none.
    void Write(const PreferenceTable& table, const PreferenceKeys& changed);

private:
    /// An advisory lock on the file, which the system lifts however the process ends.
    class Claim {
    public:
        explicit Claim(const std::filesystem::path& file);
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;
        ~Claim();

    private:
        int _descriptor;
    };

    Claim _claim;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

} // namespace engine
