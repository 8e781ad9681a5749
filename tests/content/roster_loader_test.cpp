/*
 * Checks how roster files are read from disk and where they are looked for. The tests build JSON
 * text from one good card, write it to a folder of their own and load it back, expecting either
 * every field or a refusal with a logged reason. Faulty files are made by small text edits of the
 * good card, so each differs from a loadable one in a known spot. The last test covers the choice
 * of asset folder and changes the process environment.
 */
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "content/roster/roster.h"
#include "platform/log.h"

namespace fd {
namespace {

// A complete card with some flags on and some off, so that mixed-up fields show. The edits below
// search this text literally, so its spelling and spacing matter to them.
const char* kCard =
    R"({"number": 7, "nombre": "Ana", "peloColor": "marron", "peloLongitud": "calvo",
        "colorOjos": "verde", "colorPiel": "negro", "tieneGafas": true, "tienePendientes": false,
        "tieneBarba": false, "tieneBigote": true, "tieneSombrero": false,
        "tieneAccesorioPelo": false})";

// Puts the card text in as it stands, which lets a case pass a stray comma or an entry that is no
// card.
std::string RosterText(const std::string& cards) {
    return R"({"board": 2, "folder": "2", "title": "Test Cast", "cards": [)" + cards + "]}";
}

// Writes roster files into a folder of its own for each test.
class RosterFiles : public ::testing::Test {
  protected:
    // The folder carries the test's name, so tests do not overwrite each other's file. Clearing it
    // first removes what an interrupted run may have left.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::path(::testing::TempDir()) / "facedown_rosters" / info->name();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path Write(const std::string& text) {
        const auto path = dir_ / "roster.json";
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the path is handed out. Opening it also empties the file left by the previous case.
        std::ofstream(path) << text;
        return path;
    }

    std::filesystem::path dir_;
};

TEST_F(RosterFiles, LoadsEveryField) {
    const auto roster = LoadRoster(Write(RosterText(kCard)));
    ASSERT_TRUE(roster);
    EXPECT_EQ(roster->board, 2);
    EXPECT_EQ(roster->folder, "2");
    EXPECT_EQ(roster->title, "Test Cast");
    // Stops the test here on a wrong count, since the next line reads the first card.
    ASSERT_EQ(roster->cards.size(), 1u);
    const RosterCard& card = roster->cards[0];
    EXPECT_EQ(card.number, 7);
    EXPECT_EQ(card.attributes.nombre, "Ana");
    EXPECT_EQ(card.attributes.peloColor, "marron");
    EXPECT_EQ(card.attributes.peloLongitud, "calvo");
    EXPECT_EQ(card.attributes.colorOjos, "verde");
    EXPECT_EQ(card.attributes.colorPiel, "negro");
    EXPECT_TRUE(card.attributes.tieneGafas);
    EXPECT_FALSE(card.attributes.tienePendientes);
    EXPECT_FALSE(card.attributes.tieneBarba);
    EXPECT_TRUE(card.attributes.tieneBigote);
    EXPECT_FALSE(card.attributes.tieneSombrero);
    EXPECT_FALSE(card.attributes.tieneAccesorioPelo);
}

// Replaces the first match of `from` in the good card. `from` must occur there, or replace throws
// std::out_of_range. Turning tieneBigote into x renames the key, so the loader finds that field
// missing.
std::string CardWith(const std::string& from, const std::string& to) {
    std::string card = kCard;
    return card.replace(card.find(from), from.size(), to);
}

TEST_F(RosterFiles, RejectsBrokenFilesWithAReason) {
    struct Case {
        const char* fault;
        std::string text;
        std::string reason;
    };
    // Each reason is a fragment of the expected log text. Cutting at 60 characters ends the file
    // right after the bracket that opens the card list. 99999999999 is readable as a number but
    // too big for an int, while 1e999 exceeds even a double, so the parser itself refuses it and
    // the reason is a position in the text. Entries are counted from 1 in the messages, so the
    // second card is entry 2.
    const std::vector<Case> cases = {
        {"empty file", "", "not valid JSON"},
        {"cut short", RosterText(kCard).substr(0, 60), "not valid JSON"},
        {"trailing comma", RosterText(std::string(kCard) + ","), "not valid JSON"},
        {"a list, not an object", "[1, 2]", "not a JSON object"},
        {"no title", R"({"board": 0, "folder": "default", "cards": []})",
         "field \"title\" is missing"},
        {"board as text", R"({"board": "0", "folder": "default", "title": "T", "cards": []})",
         "field \"board\" is not a whole number"},
        {"no cards", R"({"board": 0, "folder": "default", "title": "T"})",
         "field \"cards\" is missing or not a list"},
        {"cards as an object", R"({"board": 0, "folder": "default", "title": "T", "cards": {}})",
         "field \"cards\" is missing or not a list"},
        {"card not an object", RosterText(std::string(kCard) + ", 5"),
         "card entry 2 of \"cards\": is not an object"},
        {"card without a field",
         RosterText(std::string(kCard) + "," + CardWith("tieneBigote", "x")),
         "card entry 2 of \"cards\": field \"tieneBigote\" is missing"},
        {"flag as text", RosterText(CardWith("\"tieneGafas\": true", "\"tieneGafas\": \"yes\"")),
         "field \"tieneGafas\" is not a true or false"},
        {"fractional number", RosterText(CardWith("\"number\": 7", "\"number\": 7.5")),
         "field \"number\" is not a whole number"},
        {"huge number", RosterText(CardWith("\"number\": 7", "\"number\": 99999999999")),
         "field \"number\" is out of range"},
        {"number beyond any range", RosterText(CardWith("\"number\": 7", "\"number\": 1e999")),
         "line 1, column "},
        {"huge board", R"({"board": -1e400, "folder": "default", "title": "T", "cards": []})",
         "number overflow"},
        {"name as null", RosterText(CardWith("\"Ana\"", "null")), "field \"nombre\" is not a text"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fault);
        const auto path = Write(test.text);
        // Made anew for each case, so a reason logged for an earlier file cannot satisfy this one.
        LogCapture log;
        EXPECT_FALSE(LoadRoster(path));
        // The log must name the file as well as the reason, so that a reader knows which roster to
        // mend.
        EXPECT_TRUE(log.Contains(path.string())) << ::testing::PrintToString(log.lines());
        EXPECT_TRUE(log.Contains(test.reason)) << ::testing::PrintToString(log.lines());
    }
}

TEST_F(RosterFiles, MissingFileOrFolderIsLogged) {
    // A folder exists but cannot be read as a file, and is expected to give the same message as a
    // missing one.
    for (const auto& path : {dir_ / "nowhere.json", dir_}) {
        LogCapture log;
        EXPECT_FALSE(LoadRoster(path));
        EXPECT_TRUE(log.Contains(path.string() + ": the file is missing or cannot be read"));
    }
}

TEST(RosterPath, UsesTheAssetFolderUnlessTheEnvironmentOverridesIt) {
    // Starts from a known state, since the variable may be set where the tests run. The quoted
    // name is the environment variable; the bare one is a macro with the folder fixed at build
    // time.
    unsetenv("FACEDOWN_ASSET_DIR");
    EXPECT_EQ(RosterPath(1), std::filesystem::path(FACEDOWN_ASSET_DIR) / "rosters/board1.json");
    setenv("FACEDOWN_ASSET_DIR", "/somewhere/else", 1);
    EXPECT_EQ(RosterPath(0), std::filesystem::path("/somewhere/else/rosters/board0.json"));
    setenv("FACEDOWN_ASSET_DIR", "", 1);
    EXPECT_EQ(RosterPath(2), std::filesystem::path(FACEDOWN_ASSET_DIR) / "rosters/board2.json");
    // The environment belongs to the whole process, so the override must not reach later tests.
    unsetenv("FACEDOWN_ASSET_DIR");
}

}  // namespace
}  // namespace fd
