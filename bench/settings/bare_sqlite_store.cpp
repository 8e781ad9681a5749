/*
 * Stores and reads integers by key over one SQLite connection: the constructor compiles both
 * statements once, and each call then binds, steps and resets one of them, so no call parses SQL.
 */
#include "bare_sqlite_store.h"

namespace fd::bench {

BareSqliteStore::BareSqliteStore(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &db_);
    sqlite3_exec(db_,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                 // The store's physical layout, so that only the store's own work is compared.
                 "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)", -1, &write_,
                       nullptr);
    sqlite3_prepare_v2(db_, "SELECT value FROM kv WHERE key = ?1", -1, &read_, nullptr);
}

BareSqliteStore::~BareSqliteStore() {
    // The statements go first, because sqlite3_close refuses to close a connection that still has
    // unfinalized ones.
    sqlite3_finalize(write_);
    sqlite3_finalize(read_);
    sqlite3_close(db_);
}

void BareSqliteStore::WriteInt(const std::string& key, int value) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so `key` must stay alive until
    // the step is done.
    sqlite3_bind_text(write_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(write_, 2, value);
    sqlite3_step(write_);
    sqlite3_reset(write_);
}

int BareSqliteStore::ReadInt(const std::string& key) {
    sqlite3_bind_text(read_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // The column is read before the reset, which ends the row.
    const int value = sqlite3_step(read_) == SQLITE_ROW ? sqlite3_column_int(read_, 0) : 0;
    sqlite3_reset(read_);
    return value;
}

}  // namespace fd::bench
