/*
 * Checks that UTF-8 bytes decode to the expected code points, with one test run per pair of input
 * and result.
 */
#include "platform/gl/utf8.h"

#include <gtest/gtest.h>

namespace fd {
namespace {

struct Utf8Case {
    const char* bytes;
    std::u32string chars;
};

class Utf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, Decodes) {
    EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().chars);
}

// Broken input gives one U+FFFD per bad byte: the cut-off E8 B0 gives two, the surrogate ED A0 80
// three. The literal is split before "b" because the hex escape would take it as a digit.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8,
    ::testing::Values(Utf8Case{"Ab", U"Ab"}, Utf8Case{"¿Quién?", U"¿Quién?"},
                      Utf8Case{"谁先手？", U"谁先手？"},
                      Utf8Case{"\xF0\x9F\x99\x82", U"\U0001F642"},
                      // Each broken sequence reads as replacement characters, never past the end.
                      Utf8Case{"a\xFF"
                               "b",
                               U"a\uFFFDb"},
                      Utf8Case{"\xE8\xB0", U"\uFFFD\uFFFD"}, Utf8Case{"\xC0\xAF", U"\uFFFD\uFFFD"},
                      Utf8Case{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
                      Utf8Case{"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}));

}  // namespace
}  // namespace fd
