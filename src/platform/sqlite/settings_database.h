#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <variant>

#include "platform/sqlite/settings_schema.h"
#include "platform/sqlite/sqlite_handles.h"

namespace fd {

/// The SQLite file behind the settings store: opens and checks it, sets a broken one aside for a
/// fresh one, reads every value and saves changes durably before returning.
class SettingsDatabase {
  public:
    /// One stored value: a key holds an integer or a text.
    using Value = std::variant<int, std::string>;
    /// Values by key.
    using Values = std::map<std::string, Value, std::less<>>;

    /// Opens the store in `file`. Never fails: when the file cannot be used the database saves
    /// nothing (every `Save` is false) and the log says why.
    explicit SettingsDatabase(std::filesystem::path file);

    /// Every value in the file; empty when nothing could be read.
    Values Load();
    /// Saves one value; false when it could not be saved (see `error`).
    bool Save(const std::string& key, const Value& value);
    /// Saves `values` of each of `keys` in one transaction, all or none; false when not saved.
    bool Save(const Values& values, const std::set<std::string>& keys);
    /// Why the last save failed.
    const std::string& error() const { return error_; }

  private:
    SchemaCheck Connect(const std::string& uri, int flags);
    SchemaCheck RetryWithoutLog(const SchemaCheck& failed);
    SchemaCheck ReplaceBroken(const std::string& reason);
    SchemaCheck ConnectReadOnly(const std::string& reason);
    void PrepareForWriting(const SchemaCheck& check);
    bool Run(sqlite3_stmt* statement);
    bool SaveAll(const Values& values, const std::set<std::string>& keys);

    std::filesystem::path file_;
    std::string error_;
    // Whether the last failed connection failed for want of space, not for want of rights.
    bool disk_full_ = false;
    // Declared before the statements so that they are finalised before it closes.
    DatabaseHandle db_;
    StatementHandle upsert_;
    StatementHandle begin_;
    StatementHandle commit_;
    StatementHandle rollback_;
};

}  // namespace fd
