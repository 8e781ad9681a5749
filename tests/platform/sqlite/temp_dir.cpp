/*
 * Creates a uniquely named folder for a test and deletes it with its content on destruction, next
 * to helpers that read and write whole files as bytes.
 */
#include "platform/sqlite/temp_dir.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <system_error>

namespace fd::test {

TempDir::TempDir(testing::ScratchPlace place) {
    std::string pattern = (testing::ScratchRoot(place) / "facedown-test-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so path_ takes the name only after
    // success and stays empty otherwise.
    if (mkdtemp(pattern.data()))
        path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Tests may leave folders read-only; give them back before removing.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    // The walk above visits only what is inside, so the folder needs a call of its own; without
    // write permission on it, its entries could not be removed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace fd::test
