/*
 * Checks how values are put into message templates. FillSlot replaces a given slot wherever it
 * stands; FormatText does so for "{0}" with a text or a number.
 */
#include "texts/format_text.h"

#include <gtest/gtest.h>

namespace fd {
namespace {

TEST(FillSlot, ReplacesEveryOccurrenceAndNeverRescansTheValue) {
    struct Case {
        std::string_view text;
        std::string_view slot;
        std::string_view value;
        std::string_view expected;
    };
    // In "{{0}}" the slot starts at the second brace, so the outer pair survives as "{1}". An
    // empty slot would match at every position; the text must then come back unchanged.
    const Case cases[] = {
        {"Jugador {0} y {0}", "{0}", "2", "Jugador 2 y 2"},
        {"{0}{0}", "{0}", "x", "xx"},
        {"{0}", "{0}", "{0}", "{0}"},
        {"a{0}b", "{0}", "{0}{0}", "a{0}{0}b"},
        {"{{0}}", "{0}", "1", "{1}"},
        {"no slot", "{0}", "1", "no slot"},
        {"", "{0}", "1", ""},
        {"{0}", "{0}", "", ""},
        {"keep", "", "x", "keep"},
        {"玩家 {n}胜利!", "{n}", "-2147483648", "玩家 -2147483648胜利!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FillSlot(c.text, c.slot, c.value), c.expected)
            << '"' << c.text << "\" with " << c.slot << " = \"" << c.value << '"';
}

TEST(FormatText, FillsTheCallersValueAsTextOrDigits) {
    EXPECT_EQ(FormatText("Su personaje es {0}!", "Ana {0}"), "Su personaje es Ana {0}!");
    EXPECT_EQ(FormatText("Turno {0}. Jugador {0}", -3), "Turno -3. Jugador -3");
    // "{n}" is a different slot and stays.
    EXPECT_EQ(FormatText("{n} stays", 1), "{n} stays");
}

}  // namespace
}  // namespace fd
