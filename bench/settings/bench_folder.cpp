/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "bench_folder.h"

#include <stdlib.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace fd::bench {

BenchFolder::BenchFolder() {
    const char* chosen = std::getenv("FACEDOWN_BENCH_DIR");
    const std::filesystem::path parent =
        chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path();
    std::string pattern = (parent / "facedown-bench-XXXXXX").string();
    // mkdtemp fills in the X's in place; if it fails, `path_` stays empty and the destructor
    // removes nothing.
    if (mkdtemp(pattern.data()))
        path_ = pattern;
}

BenchFolder::~BenchFolder() {
    std::error_code ignored;
    if (!path_.empty())
        std::filesystem::remove_all(path_, ignored);
}

}  // namespace fd::bench
