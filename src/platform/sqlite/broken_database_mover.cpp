/*
 * Renames a database and its log files as a group, so that they stay together under one new base
 * name. A free timestamped name is chosen first, then each existing file is renamed to that name
 * plus its own suffix. If one rename fails, those already done are reversed. Restoring a log runs
 * the same move in the other direction.
 */
#include "platform/sqlite/broken_database_mover.h"

#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace fd {
namespace {

namespace fs = std::filesystem;

// The empty suffix stands for the main database file itself.
constexpr const char* kCompanions[] = {"", "-wal", "-shm"};
constexpr const char* kLogCompanions[] = {"-wal", "-shm"};

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    return fs::path(file.string() + suffix);
}

std::string Timestamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

bool AnyExists(const fs::path& base) {
    std::error_code ignored;
    for (const char* companion : kCompanions) {
        // symlink_status does not follow links, so even a dangling link counts as a taken name.
        if (fs::exists(fs::symlink_status(WithSuffix(base, companion), ignored)))
            return true;
    }
    return false;
}

// A name no earlier copy uses, so one copy never replaces another.
fs::path FreeName(const fs::path& file, const char* label,
                  std::chrono::system_clock::time_point now) {
    // The stem for game.db could be game.db.broken-20240131-120000; if that or its -wal or -shm is
    // taken, the loop tries the stem with -2, then -3.
    const std::string stem = file.string() + label + Timestamp(now);
    fs::path candidate(stem);
    for (int n = 2; AnyExists(candidate); ++n)
        candidate = fs::path(stem + "-" + std::to_string(n));
    return candidate;
}

// Errors are dropped here, so the caller still gets the error of the rename that failed.
void Undo(const std::vector<std::pair<fs::path, fs::path>>& moved) {
    std::error_code ignored;
    for (const auto& [from, to] : moved)
        fs::rename(to, from, ignored);
}

// Moves whichever of `companions` exist from beside `file` to beside `target`, all or none.
template <std::size_t N>
bool MoveCompanions(const fs::path& file, const fs::path& target,
                    const char* const (&companions)[N], std::error_code& error) {
    std::vector<std::pair<fs::path, fs::path>> moved;
    for (const char* companion : companions) {
        const fs::path from = WithSuffix(file, companion);
        std::error_code missing;
        // A missing companion is no failure: a database may have no log files beside it.
        if (!fs::exists(fs::symlink_status(from, missing)))
            continue;
        const fs::path to = WithSuffix(target, companion);
        fs::rename(from, to, error);
        if (error) {
            // A database left without its log could be misread, so keep them together.
            Undo(moved);
            return false;
        }
        moved.emplace_back(from, to);
    }
    return true;
}

}  // namespace

fs::path MoveBrokenDatabaseAside(const fs::path& file, std::chrono::system_clock::time_point now,
                                 std::error_code& error) {
    error.clear();
    const fs::path target = FreeName(file, ".broken-", now);
    return MoveCompanions(file, target, kCompanions, error) ? target : fs::path{};
}

fs::path MoveLogAside(const fs::path& file, std::chrono::system_clock::time_point now,
                      std::error_code& error) {
    error.clear();
    const fs::path target = FreeName(file, ".foreign-log-", now);
    return MoveCompanions(file, target, kLogCompanions, error) ? target : fs::path{};
}

bool RestoreLog(const fs::path& file, const fs::path& kept) {
    std::error_code error;
    // `kept` is the shared name MoveLogAside returned, without suffix; the main database file is
    // not touched.
    return MoveCompanions(kept, file, kLogCompanions, error);
}

}  // namespace fd
