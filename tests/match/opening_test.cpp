/*
 * Plays the opening of a match by the game's rules on a recording screen: the coin toss that picks
 * the starter, the camera's move to a seat and the lead-in to the first turn. The tests write
 * settings to the store, load the table, then either finish a toss with the coin turned by hand or
 * throw it and run frames. Results are read back from the store, the controller, the camera and
 * the screen's record. The store outlives a load while the scene is rebuilt, so settings go in
 * first and objects are looked up again after each load.
 */
#include <gtest/gtest.h>

#include "match/match_fixture.h"
#include "platform/physics/rigid_body.h"
#include "texts/Diccionario.h"

namespace fd {
namespace {

class OpeningTest : public testing::MatchFixture {
  protected:
    Transform& Camera() { return engine.active_scene()->main_camera()->transform(); }
    // Matches the whole recorded text, parentheses and arguments included. The record belongs to
    // the current scene's screen, so it starts empty after each load.
    bool Called(const std::string& call) {
        const auto& calls = Screen().calls;
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // Turns the hidden coin to show one face and reads it as the game does.
    void FinishWithCoinAt(float z_degrees, const std::string& chosen) {
        // The face and the choice must both be in place before FinalizarMoneda, which compares
        // them to name the starter.
        SceneObject* coin = engine.active_scene()->FindPath("coin");
        coin->transform().set_euler_angles({0, 0, z_degrees});
        Controller().caraElegida = chosen;
        Controller().FinalizarMoneda();
    }
};

TEST(LadoMoneda, CruzOnlyStrictlyBetween170And190) {
    // The pairs sit right on and just inside both bounds: 170 and 190 still read as cara, 170.01
    // and 189.99 as cruz.
    const std::pair<float, const char*> cases[] = {
        {170, "cara"}, {170.01f, "cruz"}, {180, "cruz"}, {189.99f, "cruz"},
        {190, "cara"}, {0, "cara"},       {359, "cara"}, {10, "cara"}};
    for (auto [z, side] : cases)
        EXPECT_EQ(ControlPartida::LadoMoneda(z), side) << z;
}

TEST_F(OpeningTest, CoinDecidesTheStarterAndAnnouncesIt) {
    store().WriteInt("PLAYERS", 1);
    struct Case {
        float z;
        const char* chosen;
        int starter;
    };
    // Crosses both faces with both choices. A coin at 180 shows cruz, so choosing cruz makes
    // player 1 the starter and choosing cara makes it side 2.
    for (const Case& c :
         {Case{180, "cruz", 1}, Case{0, "cruz", 2}, Case{0, "cara", 1}, Case{180, "cara", 2}}) {
        LoadTable();
        FinishWithCoinAt(c.z, c.chosen);
        EXPECT_EQ(store().ReadInt("WHOSTARTS"), c.starter);
        EXPECT_EQ(Controller().turnoDe, c.starter);
        EXPECT_EQ(Banner(), c.starter == 1 ? Diccionario::CoinWin() : Diccionario::CoinLose());
        EXPECT_TRUE(Called("SwitchElementosTurnoJugador()"));
    }
}

TEST_F(OpeningTest, ComputerStartsFromSeatOneAndAsksTwoSecondsAfterTheStartMessage) {
    store().WriteInt("PLAYERS", 1);
    LoadTable();
    FinishWithCoinAt(0, "cruz");  // the computer starts
    // Gives up after 1200 frames, 20 s of game time, so a camera that never arrives fails the
    // assertion below instead of hanging the test.
    for (int frame = 0; frame < 60 * 20 && !Controller().partidaIniciada; ++frame)
        engine.Frame(1.0f / 60);
    ASSERT_TRUE(Controller().partidaIniciada) << "the camera reaches the seat";
    engine.RunFor(1.6f, 1.0f / 60);  // the start message comes 1.5 s after arriving
    EXPECT_LT(
        glm::length(Camera().position() - Controller().posicionJugador->transform().position()),
        0.005f);
    EXPECT_TRUE(Called("ChangeVisibilityPanelJuego()"));
    EXPECT_EQ(Banner(), Diccionario::GameStart());
    // At 1.6 s after arrival the start message is only 0.1 s old, so the computer's question must
    // still be waiting.
    EXPECT_TRUE(Controller().IsInvoking("IniciarTurnoCPU"));
}

TEST_F(OpeningTest, TwoPlayerReplayGoesToSeatTwoAndHandsOverAfterOnePointTwoSeconds) {
    store().WriteInt("PLAYERS", 2);
    store().WriteInt("WHOSTARTS", 2);
    LoadTable();
    engine.RunFor(3.0f, 0.05f);  // the approach is over
    Controller().UbicarCamara();
    // The checks at 1.15 s and 1.25 s bracket the hand-over at 1.2 s, two 0.05 s frames apart.
    engine.RunFor(1.15f, 0.05f);
    EXPECT_FALSE(Called("ChangeVisibilityPanelChangePlayer()"));
    engine.RunFor(0.1f, 0.05f);
    EXPECT_TRUE(Called("ChangeVisibilityPanelChangePlayer()"))
        << "whether or not the camera has arrived";
    EXPECT_EQ(Controller().turnoDe, 1) << "the hand-over names the starter, turned back later";
    engine.RunFor(15.0f, 0.05f);
    EXPECT_LT(
        glm::length(Camera().position() - Controller().posicionJugador2->transform().position()),
        0.005f);
    const Vec3 look =
        engine.active_scene()->Find("lookAt2")->transform().position() - Camera().position();
    // A dot product of 0.999 allows the view to be about 2.6 degrees off the target.
    EXPECT_GT(glm::dot(Camera().forward(), glm::normalize(look)), 0.999f);
    EXPECT_FALSE(Called("ChangeVisibilityPanelJuego()"))
        << "two players: the bar waits for the hand-over";
}

TEST_F(OpeningTest, MoveToTheSeatTakesTheSameTimeWhateverTheFrameRate) {
    std::vector<double> arrivals;
    for (float frame : {1.0f / 24, 1.0f / 144}) {
        store().WriteInt("PLAYERS", 1);
        store().WriteInt("WHOSTARTS", 1);
        LoadTable();
        Controller().UbicarCamara();
        const double start = engine.clock().time();
        while (!Controller().partidaIniciada && engine.clock().time() - start < 20)
            engine.Frame(frame);
        arrivals.push_back(engine.clock().time() - start);
    }
    // Arrival is seen only at the end of a frame, so the two times may differ by up to one frame
    // of the slower rate, about 0.042 s.
    EXPECT_NEAR(arrivals[0], arrivals[1], 1.0 / 24 + 1e-6);
}

TEST_F(OpeningTest, CoinTossIsFairAndReadsTheFaceThatIsUp) {
    store().WriteInt("PLAYERS", 1);
    constexpr int kThrows = 200;
    int cruz = 0;
    for (int seed = 1; seed <= kThrows; ++seed) {
        LoadTable();
        // Seeded after the load, so that nothing drawn while loading can shift the throw.
        engine.random().Seed(static_cast<std::uint64_t>(seed));
        SceneObject* coin = engine.active_scene()->FindPath("coin");
        const float start_y = coin->transform().position().y;
        Controller().caraElegida = "cruz";
        Controller().LanzarMoneda();
        EXPECT_EQ(Screen().sounds, std::vector<MatchSound>{MatchSound::Coin});
        float highest = start_y;
        for (int i = 0; i < 96; ++i) {
            engine.Frame(1.0f / 60);
            highest = std::max(highest, coin->transform().position().y);
        }
        ASSERT_GT(highest, start_y + 0.1f) << "seed " << seed;
        const bool chosen_won = store().ReadInt("WHOSTARTS") == 1;
        cruz += chosen_won;
        // Compared only when the coin lies nearly flat: 0.99 is the cosine of about 8 degrees.
        // Cruz is the choice here, so player 1 wins exactly when the coin's up axis points down.
        const float up = glm::dot(coin->transform().up(), kUp);
        if (std::abs(up) > 0.99f) {
            EXPECT_EQ(chosen_won, up < 0) << "seed " << seed;
        }
    }
    // With 200 throws the bounds are 70 and 130, both excluded. The seeds are fixed, so the count
    // is the same on each run.
    EXPECT_GT(cruz, kThrows * 35 / 100);
    EXPECT_LT(cruz, kThrows * 65 / 100);
}

}  // namespace
}  // namespace fd
