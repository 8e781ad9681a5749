#pragma once

#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace fd {

/// Closes a connection when its handle goes away.
struct DatabaseCloser {
    /// Closes `db`; statements must have been finalised first.
    void operator()(sqlite3* db) const;
};

/// Finalises a prepared statement when its handle goes away.
struct StatementFinalizer {
    /// Finalises `statement`.
    void operator()(sqlite3_stmt* statement) const;
};

/// An owned SQLite connection.
using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;
/// An owned prepared statement.
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

/// Prepares `sql` for repeated use; null on failure (the reason is in `ErrorText(db)`).
StatementHandle Prepare(sqlite3* db, const char* sql);

/// Runs one or more statements that return no rows; the SQLite result code.
int Execute(sqlite3* db, const char* sql);

/// The connection's last error message, with its extended result code.
std::string ErrorText(sqlite3* db);

/// Whether the last failure on `db` was for want of space on the disk.
bool IsDiskFull(sqlite3* db);

/// Whether a result code says the file is not a database or is damaged.
bool IsDamagedFileCode(int code);

}  // namespace fd
