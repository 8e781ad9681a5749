/*
 * Checks that an EmptyComposeTable sets XCOMPOSEFILE only where it was unset, and that its end
 * restores what was there.
 */
#include "platform/sdl/empty_compose_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "scoped_variable.h"

namespace fd {
namespace {

// Keeps an unset variable (nullopt) apart from one set to an empty string; the cases expect
// different results for the two.
std::optional<std::string> ComposeFile() {
    const char* value = std::getenv("XCOMPOSEFILE");
    return value ? std::optional<std::string>(value) : std::nullopt;
}

TEST(EmptyComposeTable, NamesAnEmptyTableWhileAliveUnlessThePlayerChoseOneAndPutsBackWhatWasThere) {
    struct Case {
        const char* name;
        const char* before;
        std::optional<std::string> during;
    };
    const Case cases[] = {
        {"unset", nullptr, EmptyComposeTable::kFile},
        {"the player's table", "/home/player/.XCompose", "/home/player/.XCompose"},
        // Xlib then reads the locale's table: the player's choice too.
        {"set empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testing::ScopedVariable variable("XCOMPOSEFILE", c.before);
        const std::optional<std::string> before = ComposeFile();
        {
            // The inner scope ends the table's life before the last check, which therefore sees
            // the restored value.
            const EmptyComposeTable table;
            EXPECT_EQ(ComposeFile(), c.during);
        }
        EXPECT_EQ(ComposeFile(), before);
    }
}

}  // namespace
}  // namespace fd
