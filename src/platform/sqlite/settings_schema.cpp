/*
 * Decides whether an open database is a settings store, and turns an empty one into a store.
 * Inspection checks integrity first, then reads a few facts as text and compares them with the
 * constants below. Creation writes the same application id and layout version, so the constants,
 * the table definition and the expected columns must change together.
 */
#include "platform/sqlite/settings_schema.h"

#include <sqlite3.h>

#include "platform/sqlite/sqlite_handles.h"

namespace fd {
namespace {

// Marks the file as ours so that a foreign database under our name is never taken for a store.
constexpr const char* kApplicationId = "1178883924";
// `Judge` calls any other version broken, and `SettingsDatabase` sets broken files aside; raising
// this number therefore retires existing stores unless a conversion is added.
constexpr const char* kLayoutVersion = "1";
constexpr const char* kExpectedColumns = "key TEXT,value ANY";

// STRICT keeps a text that looks like a number a text; the check keeps integers in 32 bits.
constexpr const char* kCreateTableSql =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE settings("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value ANY NOT NULL CHECK (typeof(value) = 'text' OR (typeof(value) = 'integer'"
    " AND value BETWEEN -2147483648 AND 2147483647))"
    ") STRICT, WITHOUT ROWID;";

// The first column of the first row of `sql` as text; the SQLite result code.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    StatementHandle statement = Prepare(db, sql);
    if (!statement)
        return sqlite3_errcode(db);
    // No row at all is a success with an empty text, which then fails the comparisons in `Judge`.
    // The text is copied out because it belongs to the statement, finalised on return.
    const int rc = sqlite3_step(statement.get());
    if (rc == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement.get(), 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
        return SQLITE_OK;
    }
    out.clear();
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The integrity report can run to many lines; the log gets a short single line.
std::string OneLine(std::string text) {
    constexpr std::size_t kMaxLength = 160;
    for (char& c : text) {
        if (c == '\n')
            c = ' ';
    }
    // A report of 200 characters becomes its first 160 plus "...", 163 in all.
    if (text.size() > kMaxLength)
        text = text.substr(0, kMaxLength) + "...";
    return text;
}

struct Layout {
    std::string application_id, version, objects, columns, strict;
};

int ReadLayout(sqlite3* db, Layout& layout) {
    const std::pair<const char*, std::string*> queries[] = {
        {"PRAGMA application_id", &layout.application_id},
        {"PRAGMA user_version", &layout.version},
        {"SELECT count(*) FROM sqlite_schema", &layout.objects},
        {"SELECT group_concat(c, ',') FROM (SELECT name || ' ' || type AS c"
         " FROM pragma_table_info('settings') ORDER BY cid)",
         &layout.columns},
        {"SELECT strict FROM pragma_table_list WHERE schema = 'main' AND name = 'settings'",
         &layout.strict},
    };
    for (const auto& [sql, out] : queries) {
        // Stopping at the first failure leaves its message on the connection for `ErrorText`.
        if (const int rc = QueryText(db, sql, *out); rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

SchemaCheck Judge(const Layout& layout) {
    // All three must be zero. A foreign database with no id or version but one table has an object
    // count of "1", so it is judged broken and never gets our table added.
    if (layout.application_id == "0" && layout.version == "0" && layout.objects == "0")
        return {SchemaState::kEmpty, {}};
    if (layout.application_id != kApplicationId)
        return {SchemaState::kBroken, "not a settings store"};
    if (layout.version != kLayoutVersion)
        return {SchemaState::kBroken, "unknown layout version " + layout.version};
    // One object is exact: a WITHOUT ROWID table holds its primary key itself, with no separate
    // index entry. An extra table, index, view or trigger is refused.
    if (layout.objects != "1" || layout.columns != kExpectedColumns || layout.strict != "1")
        return {SchemaState::kBroken, "unexpected tables"};
    return {SchemaState::kValid, {}};
}

}  // namespace

SchemaCheck InspectSettingsSchema(sqlite3* db) {
    std::string integrity;
    Layout layout;
    int rc = QueryText(db, "PRAGMA integrity_check", integrity);
    if (rc == SQLITE_OK && integrity != "ok")
        return {SchemaState::kBroken, "integrity check: " + OneLine(integrity)};
    if (rc == SQLITE_OK)
        rc = ReadLayout(db, layout);
    if (rc != SQLITE_OK) {
        // A lock or a missing permission says nothing about the content, so only damage codes give
        // the verdict that gets a file moved.
        const auto state = IsDamagedFileCode(rc) ? SchemaState::kBroken : SchemaState::kUnreadable;
        return {state, ErrorText(db)};
    }
    return Judge(layout);
}

std::string CreateSettingsSchema(sqlite3* db) {
    // Both marks are set inside the table's transaction, so an interruption leaves either an empty
    // database or a complete store.
    const std::string sql = std::string(kCreateTableSql) +
                            "PRAGMA application_id = " + kApplicationId +
                            ";PRAGMA user_version = " + kLayoutVersion + ";COMMIT;";
    if (Execute(db, sql.c_str()) == SQLITE_OK)
        return {};
    // The message is taken before the rollback replaces it. The rollback is needed because
    // execution stops at the failing statement, with the transaction possibly still open.
    std::string error = ErrorText(db);
    Execute(db, "ROLLBACK");
    return error;
}

}  // namespace fd
