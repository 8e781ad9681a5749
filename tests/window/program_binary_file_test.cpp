/*
 * Checks the file format of the kept shader programs without a window: maps are turned into a
 * string, damaged in various ways and parsed again. Parsing keeps the entries that are whole
 * before the damage and drops the rest.
 */
#include "platform/gl/program_binary_file.h"

#include <gtest/gtest.h>

namespace fd {
namespace {

ProgramBinaryMap TwoPrograms() {
    ProgramBinaryMap binaries;
    // The eight bytes of the sources value all differ, so a lost or misplaced byte would show.
    binaries["ui flat"] = {0x1234'5678'9abc'def0ull, 0x875f, {1, 2, 3, 4, 5}};
    binaries["mesh"] = {42, 0x875f, std::vector<std::uint8_t>(3000, 7)};
    return binaries;
}

bool Same(const ProgramBinaryMap& a, const ProgramBinaryMap& b) {
    // The loop walks only a, so without this an extra program in b would go unnoticed.
    if (a.size() != b.size())
        return false;
    for (const auto& [name, binary] : a) {
        const auto it = b.find(name);
        if (it == b.end() || it->second.sources != binary.sources ||
            it->second.format != binary.format || it->second.bytes != binary.bytes)
            return false;
    }
    return true;
}

TEST(ProgramBinaryFileTest, WhatIsWrittenReadsBackTheSame) {
    const ProgramBinaryMap binaries = TwoPrograms();
    EXPECT_TRUE(Same(ParseProgramBinaries(SerializeProgramBinaries(binaries)), binaries));
    EXPECT_TRUE(ParseProgramBinaries(SerializeProgramBinaries({})).empty());
}

TEST(ProgramBinaryFileTest, ADamagedFileGivesOnlyTheProgramsWholeBeforeTheDamage) {
    const std::string whole = SerializeProgramBinaries(TwoPrograms());
    // "mesh" sorts first: the first entry ends after its name, sources, format, size and bytes.
    const std::size_t first_end = 20 + 8 + 4 + 8 + 4 + 8 + 3000;
    std::string huge_size = whole;
    // The size starts at byte 44 with its lowest byte first, so byte 51 is the top one. The size
    // becomes enormous, and the second program, though undamaged, cannot be found behind it.
    huge_size[20 + 8 + 4 + 8 + 4 + 7] = '\x7f';  // the top byte of the first binary's size
    const struct {
        const char* what;
        std::string file;
        std::size_t programs;
    } cases[] = {
        {"empty", "", 0},
        {"another kind of file", "PNG\r\n" + whole.substr(5), 0},
        {"cut inside the first binary", whole.substr(0, first_end - 1), 0},
        {"cut after the first program", whole.substr(0, first_end), 1},
        {"cut inside the second name", whole.substr(0, first_end + 10), 1},
        {"a size larger than the file", huge_size, 0},
        {"bytes left over at the end", whole + "xyz", 2},
    };
    // Cutting at first_end + 10 leaves the second name's 8-byte length and two of its seven
    // letters, so just "mesh" survives.
    for (const auto& c : cases) {
        const ProgramBinaryMap read = ParseProgramBinaries(c.file);
        EXPECT_EQ(read.size(), c.programs) << c.what;
        if (c.programs >= 1) {
            EXPECT_EQ(read.count("mesh"), 1u) << c.what;
        }
    }
}

}  // namespace
}  // namespace fd
