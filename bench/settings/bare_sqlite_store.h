#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace fd::bench {

/// The yardstick: one table and cached prepared statements on a plain SQLite connection, with
/// the store's durability settings (WAL, synchronous=FULL) and nothing else.
class BareSqliteStore {
  public:
    /// Opens (or creates) the database in `file`.
    explicit BareSqliteStore(const std::filesystem::path& file);
    ~BareSqliteStore();
    BareSqliteStore(const BareSqliteStore&) = delete;
    BareSqliteStore& operator=(const BareSqliteStore&) = delete;

    /// Stores `value` under `key` with one prepared-statement step.
    void WriteInt(const std::string& key, int value);
    /// Reads the integer under `key` with one prepared-statement step; 0 when missing.
    int ReadInt(const std::string& key);

  private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* write_ = nullptr;
    sqlite3_stmt* read_ = nullptr;
};

}  // namespace fd::bench
