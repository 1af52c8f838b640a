#pragma once
/// One save file on disk: a SQLite database with a single table of typed values.
///
/// Opening checks the whole file (its format, its pages and its table) and reads every
/// value, so a file that opens is known to be whole. Writes are explicit transactions,
/// made by `PreferenceStore` once per step. The file runs in write-ahead-log mode with
/// `synchronous=NORMAL`: a killed process loses nothing that was committed, and a power
/// cut may lose the last commits but never leaves a half-written one.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/store_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SaveFile {
public:
    enum class Status {
        /// Open and read.
        Ok,
        /// Not a save, or a save that is broken: it must not be written to.
        Damaged,
        /// The file could not be reached (missing folder, refused access, I/O error).
        Unavailable,
    };

    struct Opened {
        std::unique_ptr<SaveFile> file;  // null unless `status == Ok`
        Status status = Status::Unavailable;
        std::string error;
        std::vector<std::pair<std::string, StoreValue>> values;
    };

    /// Opens (creating when absent, unless `readOnly`) and reads the file at `path`.
    static Opened Open(const std::string& path, bool readOnly = false);

    /// Writes a consistent copy of `from` to `to`, replacing `to` only once the copy is
    /// complete. `from` may be open elsewhere; it is read as of one moment.
    static bool Copy(const std::string& from, const std::string& to, std::string& error);

    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// A write transaction: `Begin`, any of `Put`/`Remove`/`RemoveAll`, then `End`.
    /// Each returns false on failure (see `Error`); the caller then calls `Abandon`.
    bool Begin();
    bool Put(std::string_view key, const StoreValue& value);
    bool Remove(std::string_view key);
    bool RemoveAll();
    bool End();
    /// Rolls back whatever the failed transaction wrote.
    void Abandon();

    /// Writes a consistent copy of this file to `to`, as `Copy` does.
    bool CopyTo(const std::string& to, std::string& error);

    const std::string& Error() const { return error_; }

private:
    struct Statements;
    explicit SaveFile(sqlite3* db);
    bool Run(sqlite3_stmt* statement);

    sqlite3* db_;
    std::unique_ptr<Statements> statements_;
    std::string error_;
};

}  // namespace engine
