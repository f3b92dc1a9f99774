/*
 * Keeps typed values in a SQLite database while holding an exclusive lock on the same file.
 * Opening takes the lock, which also creates a missing file, then opens the database, makes the
 * table and tries out a write. Reading steps through the rows of one statement; writing replaces
 * or deletes the changed keys inside one transaction, which rolls back if anything throws before
 * the commit. SQLite's result codes become exceptions that tell a file of the wrong kind from
 * other trouble.
 */
#include "engine/platform/PreferenceFile.h"

#include "engine/base/Math.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

/// How long to wait for another program that is reading the file.
constexpr int busyTimeoutMilliseconds = 250;

// The message belongs to the connection's latest call, so check a result before making another
// call on it.
void CheckSql(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) {
        return;
    }
    // Our statements are sound, so a plain error means that the table is not ours.
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR) {
        throw PreferenceFile::NotAStore(sqlite3_errmsg(database));
    }
    // A busy database, a full disk or a read-only file ends here, so a caller that moves a
    // `NotAStore` file aside leaves this one in place.
    throw std::runtime_error(sqlite3_errmsg(database));
}

/// Another writer may have stored a double that no float holds: it reads as the nearest one.
float AsFloat(double value) {
    // Casting a double beyond float's range is undefined, so 1e300 is first brought down to about
    // 3.4e38. Infinities and NaN convert as they are.
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::isfinite(value) ? Clamp(value, -largest, largest) : value);
}

void ExecuteSql(sqlite3* database, const char* sql) {
    CheckSql(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class SqlStatement {
public:
    SqlStatement(sqlite3* database, const char* sql) : _database(database) {
        Check(sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr));
    }

    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
    ~SqlStatement() { sqlite3_finalize(_statement); }

    // Binds the arguments to the question marks from left to right, steps once, and resets so that
    // the statement can run again. Texts are bound without a copy, so they must outlive the step.
    template <class... Arguments>
    void Run(const Arguments&... arguments) {
        int position = 0;
        (Bind(++position, arguments), ...);
        NextRow();
        Check(sqlite3_reset(_statement));
    }

    bool NextRow() {
        const int result = sqlite3_step(_statement);
        Check(result);
        return result == SQLITE_ROW;
    }

    std::string TextAt(int column) const {
        // For an empty value the pointer is null and the length 0, which makes an empty string.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, column));
        return {bytes, bytes + sqlite3_column_bytes(_statement, column)};
    }

    Preference PreferenceAt(int column) const {
        switch (sqlite3_column_type(_statement, column)) {
        case SQLITE_INTEGER:
            // SQLite's integers have 64 bits, and `sqlite3_column_int` would keep the low 32:
            // 4294967297 would read as 1.
            return TruncateToInt(sqlite3_column_double(_statement, column));
        case SQLITE_FLOAT:
            return AsFloat(sqlite3_column_double(_statement, column));
        case SQLITE_NULL: // How SQLite stores a float that is not a number.
            return std::numeric_limits<float>::quiet_NaN();
        default:
            return TextAt(column);
        }
    }

private:
    void Check(int result) const { CheckSql(_database, result); }

    void Bind(int position, int value) { Check(sqlite3_bind_int(_statement, position, value)); }

    void Bind(int position, float value) {
        Check(sqlite3_bind_double(_statement, position, value));
    }

    void Bind(int position, const std::string& value) {
        Check(sqlite3_bind_text64(_statement, position, value.data(), value.size(), SQLITE_STATIC,
                                  SQLITE_UTF8));
    }

    void Bind(int position, const Preference& value) {
        std::visit([&](const auto& held) { Bind(position, held); }, value);
    }

    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

/// Rolls back unless it was committed.
class SqlTransaction {
public:
    explicit SqlTransaction(sqlite3* database) : _database(database) {
        // Takes the write lock at once, so a clash with another writer shows here and not halfway
        // through the changes.
        ExecuteSql(database, "BEGIN IMMEDIATE");
    }

    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    ~SqlTransaction() {
        // Autocommit is off while a transaction is open. It is on again after a commit, or when
        // SQLite has rolled back by itself after an error.
        if (sqlite3_get_autocommit(_database) == 0) {
            sqlite3_exec(_database, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }

    void Commit() { ExecuteSql(_database, "COMMIT"); }

private:
    sqlite3* _database;
};

} // namespace

PreferenceFile::Claim::Claim(const std::filesystem::path& file)
    : _descriptor(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (_descriptor < 0) {
        throw std::runtime_error(std::generic_category().message(errno));
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run for a constructor that throws.
        close(_descriptor);
        throw std::runtime_error("another copy of the game is using it");
    }
}

PreferenceFile::Claim::~Claim() {
    // `_claim` is declared before `_database`, so this runs after the database has closed. Closing
    // a descriptor drops the process's POSIX locks on that file, SQLite's included.
    close(_descriptor);
}

PreferenceFile::PreferenceFile(const std::filesystem::path& file)
    : _claim(file), _database(nullptr, &sqlite3_close) {
    // SQLite takes a file of one byte for an empty database, and would overwrite it.
    if (std::filesystem::file_size(file) == 1) {
        throw NotAStore("file is not a database");
    }

    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(std::filesystem::absolute(file).c_str(), &database,
                                       SQLITE_OPEN_READWRITE, nullptr);
    // SQLite can hand back a connection even when opening fails: it must be owned before the check
    // throws.
    _database.reset(database);
    CheckSql(database, opened);

    sqlite3_busy_timeout(database, busyTimeoutMilliseconds);
    ExecuteSql(database, "PRAGMA synchronous = EXTRA");
    // `value` has no declared type, so SQLite converts nothing: 2.0 stays a float and the text
    // "12" a text.
    ExecuteSql(database, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");

    // A write that is never committed shows now, not at the first save, whether writing works.
    const SqlTransaction trial(database);
    ExecuteSql(database, "PRAGMA user_version = 1");
}

PreferenceTable PreferenceFile::ReadAll() {
    PreferenceTable table;
    SqlStatement rows(_database.get(), "SELECT key, value FROM preferences");
    while (rows.NextRow()) {
        table.insert_or_assign(rows.TextAt(0), rows.PreferenceAt(1));
    }
    return table;
}

void PreferenceFile::Write(const PreferenceTable& table, const PreferenceKeys& changed) {
    // Declared before the statements, so that they are finalized before any rollback.
    SqlTransaction transaction(_database.get());
    SqlStatement erase(_database.get(), "DELETE FROM preferences WHERE key = ?");
    SqlStatement insert(_database.get(), "INSERT INTO preferences(key, value) VALUES (?, ?)");

    for (const std::string& key : changed) {
        // With a and b changed and only a in the table, a is replaced and b just deleted.
        erase.Run(key);
        if (const auto found = table.find(key); found != table.end()) {
            insert.Run(key, found->second);
        }
    }
    transaction.Commit();
}

} // namespace engine
