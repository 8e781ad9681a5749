#include "platform/sqlite/sqlite_handles.h"

#include <sqlite3.h>

#include <cerrno>

namespace fd {

void DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

StatementHandle Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return StatementHandle(statement);
}

int Execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

bool IsDiskFull(sqlite3* db) {
    if (!db)
        return false;
    if ((sqlite3_errcode(db) & 0xff) == SQLITE_FULL)
        return true;
    // SQLite reports a failed write of its shared-memory or log file as an I/O error; the
    // system's own code says whether space ran out (EFBIG: a file-size limit, as good as full).
    const int cause = sqlite3_system_errno(db);
    return cause == ENOSPC || cause == EDQUOT || cause == EFBIG;
}

std::string ErrorText(sqlite3* db) {
    if (!db)
        return "no connection";
    return std::string(IsDiskFull(db) ? "disk full: " : "") + sqlite3_errmsg(db) + ", code " +
           std::to_string(sqlite3_extended_errcode(db));
}

bool IsDamagedFileCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace fd
