/*
 * Runs SQL on a database file through a short-lived connection and returns text: the error if
 * opening or running fails, else the first value or nothing.
 */
#include "platform/sqlite/sqlite_test_tools.h"

#include <sqlite3.h>

namespace fd::test {
namespace {

int FirstColumn(void* out, int columns, char** values, char**) {
    auto* text = static_cast<std::string*>(out);
    // Keeps the first non-empty value and ignores later rows; an SQL NULL arrives as a null
    // pointer.
    if (text->empty() && columns > 0 && values[0])
        *text = values[0];
    return 0;
}

std::string Query(const std::filesystem::path& file, const std::string& sql, bool want_row) {
    sqlite3* db = nullptr;
    std::string result;
    char* error = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        result = "cannot open " + file.string();
    } else if (sqlite3_exec(db, sql.c_str(), FirstColumn, &result, &error) != SQLITE_OK) {
        result = error ? error : "error";
    } else if (!want_row) {
        result.clear();
    }
    // Both calls accept null, and SQLite wants the handle closed even when opening failed.
    sqlite3_free(error);
    sqlite3_close(db);
    return result;
}

}  // namespace

std::string RunSql(const std::filesystem::path& file, const std::string& sql) {
    return Query(file, sql, false);
}

std::string IntegrityCheck(const std::filesystem::path& file) {
    return Query(file, "PRAGMA integrity_check", true);
}

}  // namespace fd::test
