#pragma once

#include <string>

struct sqlite3;

namespace fd {

/// What an opened settings file turned out to hold.
enum class SchemaState {
    kValid,       ///< An intact settings store.
    kEmpty,       ///< A new, empty database: the store still has to be created.
    kBroken,      ///< Damaged, foreign or of an unknown layout: not a store we may write to.
    kUnreadable,  ///< Could not be read at all (permissions, locks, I/O): nothing is known.
};

/// The verdict on an opened file, with the reason when it is not a valid store.
struct SchemaCheck {
    SchemaState state = SchemaState::kUnreadable;
    std::string reason;
};

/// Checks that `db` is an intact settings store of the layout this build writes.
SchemaCheck InspectSettingsSchema(sqlite3* db);

/// Creates the settings table and marks the file as a store, all at once; empty or the error.
std::string CreateSettingsSchema(sqlite3* db);

}  // namespace fd
