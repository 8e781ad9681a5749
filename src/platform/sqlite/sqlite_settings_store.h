#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "platform/settings_store.h"
#include "platform/sqlite/settings_database.h"

namespace fd {

/// The settings store kept in an SQLite file: every write is committed before the call returns,
/// reads come from a copy in memory that always matches the file. When the file cannot be
/// written the game goes on: the change is logged, kept for this run and saved with the next
/// write that succeeds.
class SqliteSettingsStore : public SettingsStore {
  public:
    /// Opens the store in `file`, starting a fresh one (and keeping a copy) when it is broken.
    explicit SqliteSettingsStore(const std::filesystem::path& file);

    // The SettingsStore operations: reads from memory, writes committed to the file at once.
    int ReadInt(const std::string& key) override;
    void WriteInt(const std::string& key, int value) override;
    std::string ReadString(const std::string& key) override;
    void WriteString(const std::string& key, const std::string& value) override;
    bool Contains(const std::string& key) override;

    /// Runs `fn` after each write that reached the file: where the file lives in a cache that
    /// must be flushed to keep it (a browser's storage), that is the moment to flush.
    void set_after_commit(std::function<void()> fn) { after_commit_ = std::move(fn); }

  private:
    using Value = SettingsDatabase::Value;

    void Write(const std::string& key, Value value);
    void Save(const std::string& key, const Value& value);

    SettingsDatabase database_;
    SettingsDatabase::Values values_;
    // Changes of this run the file does not hold yet.
    std::set<std::string> unsaved_;
    std::function<void()> after_commit_;
};

}  // namespace fd
