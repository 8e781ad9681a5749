#pragma once

#include <filesystem>
#include <string>

namespace fd::test {

/// Runs `sql` on the database in `file` through a connection of its own; the error or empty.
std::string RunSql(const std::filesystem::path& file, const std::string& sql);

/// The first line of `PRAGMA integrity_check` on `file` ("ok" when intact).
std::string IntegrityCheck(const std::filesystem::path& file);

}  // namespace fd::test
