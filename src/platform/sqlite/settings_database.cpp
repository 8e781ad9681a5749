/*
 * Opens an SQLite settings file through a series of fallbacks, then offers one full read and
 * durable writes over it. The constructor tries a read-write open, the same without the log, a
 * fresh file after the broken one is moved, and a read-only open; each step depends on the verdict
 * of the one before. A null `db_` afterwards means there is nothing to read or write, and a null
 * `upsert_` means nothing can be saved. The write statements are prepared once and reused, so
 * `Run` resets them after each step.
 */
#include "platform/sqlite/settings_database.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/log.h"
#include "platform/sqlite/broken_database_mover.h"

namespace fd {
namespace {

namespace fs = std::filesystem;

// Long enough to ride out a checkpoint by a second copy of the game, short enough not to freeze.
constexpr int kBusyTimeoutMs = 1000;

constexpr const char* kUpsertSql =
    "INSERT INTO settings(key, value) VALUES(?1, ?2)"
    " ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// An SQLite file URI, so that read-only modes can be asked for; '%', '?' and '#' are escaped.
std::string FileUri(const fs::path& file, const char* query) {
    // Unescaped, a '?' in a folder name would start the query part and cut the path short:
    // "a?b.db" has to become "a%3Fb.db". The buffer holds '%', two hex digits and the closing
    // zero. If no absolute path can be made, the path is used as given.
    std::error_code error;
    fs::path absolute = fs::absolute(file, error);
    std::string uri = "file:";
    for (const char c : (error ? file : absolute).string()) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + query;
}

// A log that is missing, empty or whose size cannot be read counts as not pending.
bool HasPendingLog(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(fs::path(file.string() + "-wal"), error);
    return !error && size > 0;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its byte count, because fetching may convert the value and so
    // change the length. Using the count keeps zero bytes inside a text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text,
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string{};
}

void AddRow(sqlite3_stmt* select, SettingsDatabase::Values& values) {
    std::string key = ColumnText(select, 0);
    if (sqlite3_column_type(select, 1) == SQLITE_TEXT) {
        values.emplace(std::move(key), ColumnText(select, 1));
        return;
    }
    // The schema check compares column names, types and strictness but not the CHECK clause, so a
    // file may still hold a wider number. 3000000000, for example, is skipped and its key stays
    // absent rather than wrapping to a negative value.
    const sqlite3_int64 number = sqlite3_column_int64(select, 1);
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
        values.emplace(std::move(key), static_cast<int>(number));
}

// Until the file is known to be a store, closing it must leave it and its log exactly as found:
// no checkpoint into it, no deletion of the log.
void KeepFilesAsFound(sqlite3* db, bool keep) {
    int persist = keep ? 1 : 0;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, persist, nullptr);
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_STATIC makes no copy, so `text` must stay alive and unchanged until the statement has
    // run; `Run` clears the binding before the caller's string can go away.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

SettingsDatabase::SettingsDatabase(fs::path file) : file_(std::move(file)) {
    SchemaCheck check = Connect(FileUri(file_, ""), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The log is suspected first because moving it costs less than giving up the whole store. Only
    // a broken verdict leads to moving files; an unreadable file may be sound and is merely tried
    // again read-only. That last step also catches a replacement that could not be opened.
    if (check.state == SchemaState::kBroken && HasPendingLog(file_))
        check = RetryWithoutLog(check);
    if (check.state == SchemaState::kBroken)
        check = ReplaceBroken(check.reason);
    if (check.state == SchemaState::kUnreadable)
        check = ConnectReadOnly(check.reason);
    PrepareForWriting(check);
    if (!db_)
        Log("settings: no settings file in use; changes are kept for this run only");
}

SchemaCheck SettingsDatabase::Connect(const std::string& uri, int flags) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(uri.c_str(), &raw, flags | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands back a connection even when opening fails. Owning it at once lets the
    // error be read from it and closes it on each path.
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        SchemaCheck failed{IsDamagedFileCode(rc) ? SchemaState::kBroken : SchemaState::kUnreadable,
                           ErrorText(db_.get())};
        disk_full_ = IsDiskFull(db_.get());
        db_.reset();
        return failed;
    }
    sqlite3_extended_result_codes(db_.get(), 1);
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
    // This comes before the inspection, so a file that turns out broken is closed without being
    // altered.
    KeepFilesAsFound(db_.get(), true);
    SchemaCheck check = InspectSettingsSchema(db_.get());
    if (check.state == SchemaState::kBroken || check.state == SchemaState::kUnreadable) {
        // The cause must be read before the connection closes. It is written only on failure, so
        // after a failed read-write open a successful read-only one still leaves the reason for
        // `PrepareForWriting` to log.
        disk_full_ = IsDiskFull(db_.get());
        db_.reset();
    }
    return check;
}

// A log left by another database (a copy restored without its own log) breaks a sound file; the
// file alone is tried once before the store is set aside, and the log is kept for a look.
SchemaCheck SettingsDatabase::RetryWithoutLog(const SchemaCheck& failed) {
    std::error_code error;
    const fs::path kept = MoveLogAside(file_, std::chrono::system_clock::now(), error);
    if (kept.empty())
        return failed;
    SchemaCheck check = Connect(FileUri(file_, ""), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (check.state == SchemaState::kValid) {
        Log("settings: the log beside " + file_.string() + " does not belong to it (" +
            failed.reason + "); kept it as " + kept.string() + "-wal and opened the store alone");
        return check;
    }
    // An empty verdict also ends up here, with the connection still open: the main file alone
    // holds no store, so the log may hold all of it. The connection is closed before the log goes
    // back beside the file, and the first verdict stands.
    db_.reset();
    if (!RestoreLog(file_, kept))
        Log("settings: could not put the log " + kept.string() + "-wal back");
    return failed;
}

SchemaCheck SettingsDatabase::ReplaceBroken(const std::string& reason) {
    Log("settings: " + file_.string() + " is not a usable settings store (" + reason +
        "); setting it aside");
    std::error_code error;
    const fs::path kept = MoveBrokenDatabaseAside(file_, std::chrono::system_clock::now(), error);
    if (kept.empty()) {
        Log("settings: could not set " + file_.string() + " aside (" + error.message() + ")");
        // `db_` is already null here, and the broken verdict keeps the constructor from trying the
        // read-only open, so the file is left alone.
        return {SchemaState::kBroken, reason};
    }
    Log("settings: kept the old file as " + kept.string() + "; starting a fresh store");
    return Connect(FileUri(file_, ""), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

SchemaCheck SettingsDatabase::ConnectReadOnly(const std::string& reason) {
    Log("settings: cannot open " + file_.string() + " for writing (" + reason + ")");
    SchemaCheck check = Connect(FileUri(file_, "?mode=ro"), SQLITE_OPEN_READONLY);
    // In a read-only folder the shared-memory file cannot be made; with no log waiting to be
    // applied, the main file alone holds the whole store.
    if (check.state == SchemaState::kUnreadable && !HasPendingLog(file_))
        check = Connect(FileUri(file_, "?immutable=1"), SQLITE_OPEN_READONLY);
    // A store cannot be created through a read-only connection, so an empty file is of no use.
    if (check.state == SchemaState::kEmpty)
        db_.reset();
    if (!db_ && !check.reason.empty())
        Log("settings: cannot read " + file_.string() + " (" + check.reason + ")");
    return check;
}

void SettingsDatabase::PrepareForWriting(const SchemaCheck& check) {
    if (!db_)
        return;
    // The file is now known to be a store or empty, so closing may again apply the log and remove
    // it.
    KeepFilesAsFound(db_.get(), false);
    // FULL syncs the log on every commit: a change survives a kill and a power cut alike.
    Execute(db_.get(), "PRAGMA journal_mode = WAL");
    Execute(db_.get(), "PRAGMA synchronous = FULL");
    // SQLite can grant a read-write request as read-only when the file is write-protected, so the
    // connection itself is asked. There is no return here: `Load` can still read the values.
    if (sqlite3_db_readonly(db_.get(), "main") == 1) {
        Log("settings: " + file_.string() +
            (disk_full_ ? " cannot be written: the disk is full" : " is read-only") +
            "; changes are kept for this run only");
    }
    if (check.state == SchemaState::kEmpty) {
        if (const std::string error = CreateSettingsSchema(db_.get()); !error.empty()) {
            Log("settings: cannot create a store in " + file_.string() + " (" + error + ")");
            db_.reset();
            return;
        }
    }
    upsert_ = Prepare(db_.get(), kUpsertSql);
    // IMMEDIATE takes the write lock at the start, so another writer is met here, after waiting up
    // to the busy timeout, and not halfway through a batch.
    begin_ = Prepare(db_.get(), "BEGIN IMMEDIATE");
    commit_ = Prepare(db_.get(), "COMMIT");
    rollback_ = Prepare(db_.get(), "ROLLBACK");
    if (!upsert_ || !begin_ || !commit_ || !rollback_) {
        Log("settings: cannot prepare writes to " + file_.string() + " (" + ErrorText(db_.get()) +
            ")");
        // Both `Save` methods test only `upsert_`, so clearing it turns saving off while `db_`
        // stays open for `Load`.
        upsert_.reset();
    }
}

SettingsDatabase::Values SettingsDatabase::Load() {
    Values values;
    if (!db_)
        return values;
    StatementHandle select = Prepare(db_.get(), "SELECT key, value FROM settings");
    // A failed prepare starts as an error so that it is logged below. Rows read before a later
    // error are kept.
    int rc = select ? SQLITE_ROW : SQLITE_ERROR;
    while (select && (rc = sqlite3_step(select.get())) == SQLITE_ROW)
        AddRow(select.get(), values);
    if (rc != SQLITE_DONE)
        Log("settings: could not read every value of " + file_.string() + " (" +
            ErrorText(db_.get()) + ")");
    return values;
}

bool SettingsDatabase::Save(const std::string& key, const Value& value) {
    if (!upsert_) {
        error_ = "no settings file in use";
        return false;
    }
    sqlite3_stmt* upsert = upsert_.get();
    BindText(upsert, 1, key);
    if (const int* number = std::get_if<int>(&value))
        sqlite3_bind_int(upsert, 2, *number);
    else
        BindText(upsert, 2, std::get<std::string>(value));
    // On its own this commits by itself; called from `SaveAll` it joins the transaction already
    // open.
    return Run(upsert);
}

bool SettingsDatabase::Save(const Values& values, const std::set<std::string>& keys) {
    // A single statement is already all or none, so it needs no explicit transaction. A key with
    // no entry in `values` has nothing to save and counts as success.
    if (keys.size() == 1) {
        const auto it = values.find(*keys.begin());
        return it == values.end() || Save(it->first, it->second);
    }
    if (!upsert_) {
        error_ = "no settings file in use";
        return false;
    }
    if (!Run(begin_.get()))
        return false;
    if (SaveAll(values, keys) && Run(commit_.get()))
        return true;
    // Stepped directly and not through `Run`, so that a failing rollback cannot replace the text
    // in `error_` that tells why the save failed.
    sqlite3_step(rollback_.get());
    sqlite3_reset(rollback_.get());
    return false;
}

bool SettingsDatabase::SaveAll(const Values& values, const std::set<std::string>& keys) {
    for (const std::string& key : keys) {
        const auto it = values.find(key);
        if (it != values.end() && !Save(it->first, it->second))
            return false;
    }
    return true;
}

bool SettingsDatabase::Run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    // The message is read before further calls on the connection can change it. The reset then
    // readies the statement for new bindings.
    if (rc != SQLITE_DONE)
        error_ = ErrorText(db_.get());
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

}  // namespace fd
