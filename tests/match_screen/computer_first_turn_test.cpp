// The computer's first turn, from the camera's arrival at the seat until its answer is
// acknowledged: the bar is up but none of its buttons takes a tap, and no hint is offered.
#include "match_screen/screen_fixture.h"

namespace fd {
namespace {

constexpr float kFrame = 1.0f / 60;

struct FirstTurnCase {
    const char* how;
    int whoStarts;       // stored before the match: 0 for the toss, 2 for a replay
    const char* call;    // the side player 1 calls on the coin
    std::uint64_t seed;  // a throw that the call loses
};

class ComputerFirstTurnTest : public testing::ScreenFixture,
                              public ::testing::WithParamInterface<FirstTurnCase> {
  protected:
    void ExpectBarIdle() {
        for (const char* name : {"newQuestion", "resolver", "zoomCards", "help"}) {
            EXPECT_FALSE(BarButton(name).interactable)
                << name << " takes taps at " << engine.clock().time() << " s";
        }
        EXPECT_FALSE(Shown(Screen().panelJuego->FindChild("help")));
    }
};

TEST_P(ComputerFirstTurnTest, NoBarButtonTakesTapsUntilTheComputersAnswerIsAcknowledged) {
    const FirstTurnCase c = GetParam();
    store().WriteInt("BOARD", 0);
    store().WriteInt("PLAYERS", 1);
    store().WriteInt("WHOSTARTS", c.whoStarts);
    Load("room1");
    engine.RunFor(3, kFrame);
    Screen().PlayerEligeFicha("5");
    Screen().PlayerConfirmaFicha();
    engine.random().Seed(c.seed);
    if (c.whoStarts == 0)
        Screen().ElegidoLadoCoin(c.call);
    bool answered = false;
    for (int frame = 0; frame < 60 * 20 && !answered; ++frame) {
        engine.Frame(kFrame);
        answered = Shown(Screen().panelRespuesta);
        if (Shown(Screen().panelJuego) || answered)
            ExpectBarIdle();
    }
    ASSERT_TRUE(answered) << "the computer never asked";
    EXPECT_EQ(store().ReadInt("WHOSTARTS"), 2);
    Screen().OcultarRespuesta();
    EXPECT_TRUE(BarButton("newQuestion").interactable);
}

INSTANTIATE_TEST_SUITE_P(LostTossAndReplay, ComputerFirstTurnTest,
                         ::testing::Values(FirstTurnCase{"toss", 0, "cara", 7},
                                           FirstTurnCase{"replay", 2, "", 7}),
                         [](const auto& test) { return std::string(test.param.how); });

}  // namespace
}  // namespace fd
