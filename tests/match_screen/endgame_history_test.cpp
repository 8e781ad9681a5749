/*
 * Checks the match's history panel: what its rows say, their colours, their paging, and what
 * opening and closing it does to the table and the bar. A test starts a match, logs questions
 * through the controller and then taps the panel's buttons by path. The log keeps a question and
 * its answer as two neighbouring entries, and the panel shows these pairs as records, newest in
 * row 1.
 */
#include <gtest/gtest.h>

#include "endgame_fixture.h"
#include "match/TouchCamera.h"
#include "menu/options.h"
#include "texts/Diccionario.h"

namespace fd {
namespace {

class EndgameHistoryTest : public testing::EndgameFixture {
  protected:
    // `count` questions asked in turn, side 1 first, each logged as the controller logs them.
    void Ask(int count) {
        // The side must be set before each GuardarLog call, as the row's colour later tells who
        // asked. Side 1 gets records 1, 3, 5 and so on.
        ControlPartida& c = Controller();
        for (int i = 0; i < count; ++i) {
            c.turnoDe = i % 2 == 0 ? 1 : 2;
            c.GuardarLog("Question " + std::to_string(i + 1) + "?", i % 3 == 0 ? "True" : "False");
        }
    }
    std::string Row(int row) { return Text(RowPath(row)); }
    Color RowColour(int row) { return At(RowPath(row)).GetComponent<TextLabel>()->color; }
    static std::string RowPath(int row) {
        return "Canvas/panelHistorial/Historial/Viewport/Content/" + std::to_string(row);
    }
    // The row text of record `number` (from 1), as the log holds it.
    std::string Record(int number) {
        const auto& log = Controller().logPreguntas;
        // Two entries make a record: record 3 has its question at index 4 and its answer at 5.
        const std::size_t q = static_cast<std::size_t>(number - 1) * 2;
        return "#" + std::to_string(number) + " " + log[q] + "\n     " +
               Diccionario::LogRespuesta() + ": " + log[q + 1];
    }
};

TEST_F(EndgameHistoryTest, RowsListTheNewestRecordsFirstInTheAskersColours) {
    const struct {
        int asked, p1, p2;
        int firstShown;  // the record in row 1; rows go down to record 1 or to row 34
    } cases[] = {{0, 0, 1, 0}, {3, 0, 1, 3}, {40, 3, 6, 40}, {4, 5, 5, 4}};
    // Each case starts a new match, so its log begins empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.asked << " questions");
        store().WriteInt("P1C", c.p1);
        store().WriteInt("P2C", c.p2);
        StartPlaying(1, 1);
        Ask(c.asked);
        ASSERT_TRUE(Tap("Canvas/panelJuego/history"));
        // Text reads a label whether or not its row is shown, so rows beyond the first ten need no
        // page turn here.
        for (int row = 1; row <= 34; ++row) {
            // With 40 questions row 1 holds record 40 and row 34 record 7; the six oldest have no
            // row. With 3 questions rows 4 to 34 must be blank.
            const int record = c.firstShown - row + 1;
            if (record < 1) {
                EXPECT_EQ(Row(row), "") << "row " << row;
                continue;
            }
            EXPECT_EQ(Row(row), Record(record)) << "row " << row;
            // Side 1 asked the odd-numbered records.
            const Color asker = options::BoardColors(record % 2 == 1 ? c.p1 : c.p2);
            EXPECT_EQ(RowColour(row), asker) << "row " << row;
        }
    }
}

TEST_F(EndgameHistoryTest, OpeningLocksTheTableAndClosingShowsTheBar) {
    StartPlaying(1, 1);
    ASSERT_TRUE(Tap("Canvas/panelJuego/history"));
    EXPECT_TRUE(Shown("Canvas/panelHistorial"));
    EXPECT_FALSE(Shown("Canvas/panelJuego"));
    EXPECT_TRUE(TouchCamera::bloqueada);
    ASSERT_TRUE(Tap("Canvas/panelHistorial/close"));
    EXPECT_FALSE(Shown("Canvas/panelHistorial"));
    EXPECT_TRUE(Shown("Canvas/panelJuego"));
}

TEST_F(EndgameHistoryTest, RowsAreShownTenAtATimeAndOnlyPagesWithRecordsTurn) {
    StartPlaying(1, 1);
    Ask(14);
    ASSERT_TRUE(Tap("Canvas/panelJuego/history"));
    EXPECT_TRUE(Shown(RowPath(10)));
    EXPECT_FALSE(Shown(RowPath(11)));
    ASSERT_TRUE(Tap("Canvas/panelHistorial/older"));
    // The tap itself still succeeds; only the page stays. Rows 11 to 20 are the second page, with
    // records in 11 to 14, and row 21 would open a third.
    ASSERT_TRUE(Tap("Canvas/panelHistorial/older"));  // no third page: 14 records fill two
    EXPECT_FALSE(Shown(RowPath(10)));
    EXPECT_TRUE(Shown(RowPath(11)));
    EXPECT_FALSE(Shown(RowPath(21)));
    ASSERT_TRUE(Tap("Canvas/panelHistorial/close"));
    ASSERT_TRUE(Tap("Canvas/panelJuego/history"));
    EXPECT_TRUE(Shown(RowPath(1))) << "reopening starts from the newest";
}

}  // namespace
}  // namespace fd
