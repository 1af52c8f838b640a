#include "engine/store/save_file.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {

namespace {

// The kind column: which of the three types a row holds. Stored, so never renumber.
enum class Kind : int { Int = 0, Float = 1, Text = 2 };

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)";
constexpr const char* kDeleteOne = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

// Errors that say the file itself is bad, as opposed to the disk or the access to it.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string Describe(sqlite3* db, int code) {
    if (db) return fmt::format("{} ({})", sqlite3_errmsg(db), code);
    return fmt::format("{} ({})", sqlite3_errstr(code), code);
}

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct DbDeleter {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, DbDeleter>;

int Prepare(sqlite3* db, const char* sql, Statement& out) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out.reset(raw);
    return code;
}

// Runs a statement that may return rows and ignores them. Returns the SQLite code.
int Execute(sqlite3* db, const char* sql) {
    Statement statement;
    int code = Prepare(db, sql, statement);
    if (code != SQLITE_OK) return code;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// Runs a statement whose first row's first column is text; `result` gets it.
int QueryText(sqlite3* db, const char* sql, std::string& result) {
    Statement statement;
    int code = Prepare(db, sql, statement);
    if (code != SQLITE_OK) return code;
    code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        result = text ? text : "";
        while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        }
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Decodes one row; false when the row does not hold what its kind says.
bool DecodeValue(sqlite3_stmt* statement, StoreValue& out) {
    const int kind = sqlite3_column_int(statement, 1);
    const int type = sqlite3_column_type(statement, 2);
    switch (static_cast<Kind>(kind)) {
        case Kind::Int: {
            if (type != SQLITE_INTEGER) return false;
            const int64_t value = sqlite3_column_int64(statement, 2);
            if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
                return false;
            }
            out = static_cast<int32_t>(value);
            return true;
        }
        case Kind::Float:
            // SQLite keeps no NaN: it stores one as NULL.
            if (type == SQLITE_NULL) {
                out = std::numeric_limits<float>::quiet_NaN();
                return true;
            }
            if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return false;
            out = static_cast<float>(sqlite3_column_double(statement, 2));
            return true;
        case Kind::Text:
            if (type != SQLITE_TEXT) return false;
            out = ColumnText(statement, 2);
            return true;
    }
    return false;
}

// A null pointer would bind SQL NULL, and "" is a key like any other.
void BindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
                      SQLITE_TRANSIENT);
}

// Copies the main database of `source` into a new file at `to` through a temporary
// file beside it, so that a crash mid-copy never leaves a half copy under `to`.
bool CopyDatabase(sqlite3* source, const std::string& to, std::string& error) {
    const std::string temporary = to + ".tmp";
    // Leftovers of an interrupted copy are ours and incomplete.
    ::unlink(temporary.c_str());
    ::unlink((temporary + "-journal").c_str());
    sqlite3* rawTarget = nullptr;
    int code =
        sqlite3_open_v2(temporary.c_str(), &rawTarget, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db target(rawTarget);
    if (code != SQLITE_OK) {
        error = fmt::format("cannot create {}: {}", temporary, Describe(target.get(), code));
        return false;
    }
    sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", source, "main");
    if (!backup) {
        error = fmt::format("cannot copy to {}: {}", temporary,
                            Describe(target.get(), sqlite3_errcode(target.get())));
        return false;
    }
    code = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (code != SQLITE_DONE) {
        error = fmt::format("cannot copy to {}: {}", temporary, sqlite3_errstr(code));
        return false;
    }
    // The copy is a file of its own, complete without a log beside it.
    code = Execute(target.get(), "PRAGMA journal_mode=DELETE");
    if (code != SQLITE_OK) {
        error = fmt::format("cannot finish {}: {}", temporary, Describe(target.get(), code));
        return false;
    }
    target.reset();
    if (std::rename(temporary.c_str(), to.c_str()) != 0) {
        error = fmt::format("cannot rename {} to {}: {}", temporary, to, std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

struct SaveFile::Statements {
    Statement begin, commit, rollback, upsert, deleteOne, deleteAll;
};

SaveFile::SaveFile(sqlite3* db) : db_(db), statements_(std::make_unique<Statements>()) {}

SaveFile::~SaveFile() {
    statements_.reset();
    // Closing the last connection folds the log into the file and removes it.
    sqlite3_close_v2(db_);
}

SaveFile::Opened SaveFile::Open(const std::string& path, bool readOnly) {
    Opened result;
    auto fail = [&](sqlite3* db, int code, std::string_view what) {
        result.status = IsDamage(code) ? Status::Damaged : Status::Unavailable;
        result.error = fmt::format("{}: {}", what, Describe(db, code));
        result.values.clear();
        return std::move(result);
    };

    sqlite3* raw = nullptr;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    int code = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    Db db(raw);
    if (code != SQLITE_OK) return fail(db.get(), code, "cannot open");
    sqlite3_extended_result_codes(db.get(), 1);
    // Closing would fold the log into the file: not before the file is known to be good,
    // since a damaged one is moved aside untouched, with its log.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (!readOnly && sqlite3_db_readonly(db.get(), "main") == 1) {
        result.status = Status::Unavailable;
        result.error = "the file is read-only";
        return result;
    }

    // The first read of the header: a file that is no database fails here.
    std::string check;
    code = QueryText(db.get(), "PRAGMA quick_check", check);
    if (code != SQLITE_OK) return fail(db.get(), code, "cannot check");
    if (check != "ok") {
        result.status = Status::Damaged;
        std::replace(check.begin(), check.end(), '\n', ' ');
        result.error = fmt::format("damaged: {}", check);
        return result;
    }

    std::string tables;
    code = QueryText(db.get(), "SELECT count(*) FROM sqlite_schema", tables);
    if (code != SQLITE_OK) return fail(db.get(), code, "cannot read");
    if (tables == "0") {
        // A new (or empty) file becomes a save; a read-only copy must already be one.
        if (readOnly) {
            result.status = Status::Damaged;
            result.error = "holds no saved values";
            return result;
        }
        code = Execute(db.get(), kCreateTable);
        if (code != SQLITE_OK) return fail(db.get(), code, "cannot create the table");
    }

    Statement select;
    code = Prepare(db.get(), kSelectAll, select);
    if (code != SQLITE_OK) {
        // A database of something else: it has tables, but not ours.
        result.status =
            IsDamage(code) || (code & 0xff) == SQLITE_ERROR ? Status::Damaged : Status::Unavailable;
        result.error = fmt::format("is not a save: {}", Describe(db.get(), code));
        return result;
    }
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        StoreValue value;
        std::string key = ColumnText(select.get(), 0);
        if (!DecodeValue(select.get(), value)) {
            log::Warning("{}: key \"{}\": skipped a value that does not match its type", path, key);
            continue;
        }
        result.values.emplace_back(std::move(key), std::move(value));
    }
    if (code != SQLITE_DONE) return fail(db.get(), code, "cannot read");
    select.reset();

    // Only now, once the file is known to be a save: switching a file to write-ahead
    // logging writes to it, and a file that is not ours must stay as it was.
    if (!readOnly) {
        std::string mode;
        code = QueryText(db.get(), "PRAGMA journal_mode=WAL", mode);
        if (code != SQLITE_OK) return fail(db.get(), code, "cannot set up");
        if (mode != "wal") {
            result.error = fmt::format("cannot switch to write-ahead logging (mode is {})", mode);
            result.values.clear();
            return result;
        }
        code = Execute(db.get(), "PRAGMA synchronous=NORMAL");
        if (code != SQLITE_OK) return fail(db.get(), code, "cannot set up");
    }

    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    auto file = std::unique_ptr<SaveFile>(new SaveFile(db.get()));
    if (!readOnly) {
        Statements& s = *file->statements_;
        const std::pair<Statement*, const char*> prepared[] = {
            {&s.begin, "BEGIN IMMEDIATE"}, {&s.commit, "COMMIT"},      {&s.rollback, "ROLLBACK"},
            {&s.upsert, kUpsert},          {&s.deleteOne, kDeleteOne}, {&s.deleteAll, kDeleteAll},
        };
        for (const auto& [statement, sql] : prepared) {
            code = Prepare(db.get(), sql, *statement);
            if (code != SQLITE_OK) {
                file->statements_ = std::make_unique<Statements>();
                file->db_ = nullptr;
                return fail(db.get(), code, "cannot prepare");
            }
        }
    }
    static_cast<void>(db.release());  // the file closes it from here on
    result.file = std::move(file);
    result.status = Status::Ok;
    return result;
}

bool SaveFile::Copy(const std::string& from, const std::string& to, std::string& error) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(from.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    Db source(raw);
    if (code != SQLITE_OK) {
        error = fmt::format("cannot open {}: {}", from, Describe(source.get(), code));
        return false;
    }
    return CopyDatabase(source.get(), to, error);
}

bool SaveFile::CopyTo(const std::string& to, std::string& error) { return CopyDatabase(db_, to, error); }

bool SaveFile::Run(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (code == SQLITE_DONE || code == SQLITE_ROW) return true;
    error_ = Describe(db_, code);
    return false;
}

bool SaveFile::Begin() { return Run(statements_->begin.get()); }

bool SaveFile::Put(std::string_view key, const StoreValue& value) {
    sqlite3_stmt* s = statements_->upsert.get();
    // Bound, never spliced into the SQL: a key or a text may hold anything.
    BindKey(s, key);
    sqlite3_bind_int(s, 2, static_cast<int>(value.index()));
    static_assert(std::variant_size_v<StoreValue> == 3, "the kind column follows the variant's order");
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(s, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        if (std::isnan(*f)) {
            sqlite3_bind_null(s, 3);
        } else {
            sqlite3_bind_double(s, 3, *f);
        }
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    const bool ok = Run(s);
    sqlite3_clear_bindings(s);
    return ok;
}

bool SaveFile::Remove(std::string_view key) {
    sqlite3_stmt* s = statements_->deleteOne.get();
    BindKey(s, key);
    const bool ok = Run(s);
    sqlite3_clear_bindings(s);
    return ok;
}

bool SaveFile::RemoveAll() { return Run(statements_->deleteAll.get()); }

bool SaveFile::End() { return Run(statements_->commit.get()); }

void SaveFile::Abandon() {
    // Some failures roll the transaction back by themselves.
    if (sqlite3_get_autocommit(db_)) return;
    if (!Run(statements_->rollback.get())) log::Warning("save: cannot roll back: {}", error_);
}

}  // namespace engine
