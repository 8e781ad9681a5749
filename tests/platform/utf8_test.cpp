/*
 * Runs a table of byte strings through DecodeUtf8 and IsValidUtf8 and checks that the two agree on
 * which input is well formed.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace fd {
namespace {

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Utf8Case {
    const char* name;
    const char* bytes;
    std::u32string chars;
};

class Utf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, DecodesAndIsValidExactlyWhenNothingIsReplaced) {
    EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().chars);
    // Validity is derived from the expected text, so a case whose input properly encodes U+FFFD
    // would not fit this table.
    EXPECT_EQ(IsValidUtf8(GetParam().bytes),
              GetParam().chars.find(U'\uFFFD') == std::u32string::npos);
}

// In the broken cases each offending byte yields its own replacement: two bytes of a truncated
// sequence give two.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8,
    ::testing::Values(Utf8Case{"Ascii", "Ab", U"Ab"},
                      Utf8Case{"AccentedLatin", "¿Quién?", U"¿Quién?"},
                      Utf8Case{"Han", "谁先手？", U"谁先手？"},
                      Utf8Case{"Emoji", "\xF0\x9F\x99\x82", U"\U0001F642"},
                      // Each broken sequence reads as replacement characters, never past the end.
                      Utf8Case{"StrayByte",
                               "a\xFF"
                               "b",
                               U"a\uFFFDb"},
                      Utf8Case{"TruncatedSequence", "\xE8\xB0", U"\uFFFD\uFFFD"},
                      Utf8Case{"Overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
                      Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace fd
