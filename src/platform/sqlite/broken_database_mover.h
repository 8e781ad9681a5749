#pragma once

#include <chrono>
#include <filesystem>
#include <system_error>

namespace fd {

/// Renames a broken database file and its "-wal" and "-shm" companions to
/// `<file>.broken-YYYYMMDD-HHMMSS` (UTC at `now`, with "-2", "-3"... when that name is taken), so
/// that a fresh store can start without destroying the player's data. Returns the new name of
/// the main file, or an empty path and `error` when nothing was moved.
std::filesystem::path MoveBrokenDatabaseAside(const std::filesystem::path& file,
                                              std::chrono::system_clock::time_point now,
                                              std::error_code& error);

}  // namespace fd
