/*
 * Checks the message table itself and the lookup by id. The table tests walk through every
 * message, so a new row is covered without a change here: it needs six texts, an id of its own and
 * the same slots in each language. The lookup tests store a language first where the variant is
 * not passed in.
 */
#include "texts/message_table.h"

#include <set>

#include "platform/log.h"
#include "texts/format_text.h"
#include "texts/message_catalogue.h"
#include "texts_fixture.h"

namespace fd {
namespace {

std::size_t Count(std::string_view text, std::string_view slot) {
    std::size_t n = 0;
    // The search goes on one character after the last hit, and stops when find reports npos.
    for (auto at = text.find(slot); at != std::string_view::npos; at = text.find(slot, at + 1))
        ++n;
    return n;
}

TEST(MessageTable, EveryMessageHasAllSixVariants) {
    for (const auto& message : MessageTable()) {
        EXPECT_FALSE(message.id.empty());
        for (const auto variant : kLanguageVariants)
            EXPECT_FALSE(message.In(variant).empty()) << message.id << " " << VariantName(variant);
    }
}

TEST(MessageTable, IdsAreUnique) {
    std::set<std::string_view> seen;
    // insert gives false for an id already in the set, so the second of two equal ids is the one
    // reported.
    for (const auto& message : MessageTable())
        EXPECT_TRUE(seen.insert(message.id).second) << message.id;
}

// A translation that drops or adds a slot would show a raw "{n}" or lose the number.
TEST(MessageTable, EveryVariantCarriesTheSlotsOfTheSpanishText) {
    for (const auto& message : MessageTable()) {
        for (const auto variant : kLanguageVariants) {
            const auto text = message.In(variant);
            // Numbers of occurrences are compared, not positions, since word order differs between
            // languages.
            for (const auto slot : {kFormatSlot, kNumberSlot, kTimeSlot})
                EXPECT_EQ(Count(text, slot), Count(message.es, slot))
                    << message.id << " " << VariantName(variant) << " " << slot;
            std::string rest(text);
            // With the known slots taken out no brace may be left. A mistyped "{m}" would pass the
            // counts if the Spanish text had it too, but is caught here.
            for (const auto slot : {kFormatSlot, kNumberSlot, kTimeSlot})
                rest = FillSlot(rest, slot, "");
            EXPECT_EQ(rest.find_first_of("{}"), std::string::npos)
                << message.id << " " << VariantName(variant) << " has a stray brace";
        }
    }
}

class MessageLookupTest : public TextsTest {};

TEST_F(MessageLookupTest, IdsListTheTableInOrderAndLookUpInTheStoredLanguage) {
    const auto ids = MessageIds();
    ASSERT_EQ(ids.size(), MessageTable().size());
    EXPECT_EQ(ids.front(), "CoinSelection");
    EXPECT_EQ(ids.back(), "MoreGamesTitle");
    UseLanguage("FR");
    EXPECT_EQ(MessageText("GameStart"), "La partie commence!");
    EXPECT_EQ(MessageText("RouletteReadyIn"), "Roulette prête en {n} jeux!");
    // A variant passed in wins over the stored French.
    EXPECT_EQ(MessageText("GameStart", LanguageVariant::IT), "Inizia la partita!");
}

TEST_F(MessageLookupTest, AnUnknownIdGivesTheEmptyTextAndIsLogged) {
    // Must exist before the lookups whose log lines it is to catch.
    LogCapture log;
    // Ids match by case and full length. "CoinWin" is an operation but not an id, as its text
    // depends on the player count.
    for (const char* id : {"", "gamestart", "GameStart ", "CoinWin"})
        EXPECT_EQ(MessageText(id), "") << '"' << id << '"';
    EXPECT_TRUE(log.Contains("no message with id gamestart"));
    EXPECT_EQ(FindMessage("CoinWin"), nullptr);
}

}  // namespace
}  // namespace fd
