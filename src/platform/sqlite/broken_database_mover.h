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

/// Renames the "-wal" and "-shm" companions of `file`, a log that may not belong to it, to
/// `<file>.foreign-log-YYYYMMDD-HHMMSS-wal` and `...-shm` (free names as above). Returns the
/// name they share before their suffixes, or an empty path and `error` when nothing was moved.
std::filesystem::path MoveLogAside(const std::filesystem::path& file,
                                   std::chrono::system_clock::time_point now,
                                   std::error_code& error);

/// Puts a log moved by MoveLogAside back beside `file`; false when it could not.
bool RestoreLog(const std::filesystem::path& file, const std::filesystem::path& kept);

}  // namespace fd
