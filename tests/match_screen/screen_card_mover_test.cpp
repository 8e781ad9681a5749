/*
 * Drives one card's mover through BajarFicha and SubirFicha on simulated time and checks its tilt,
 * its closed flag and where its portrait ends up in the world. A request starts a move that runs
 * on while engine.RunFor advances the clock, so what a check may expect depends on the seconds run
 * since the request. A request made in mid-move must change nothing.
 */
#include <gtest/gtest.h>

#include "match_screen/screen_fixture.h"

namespace fd {
namespace {

using CardMoverTest = testing::ScreenFixture;

// The middle of the card's portrait in the world.
Vec3 Face(fichaMover& mover) {
    return mover.object().FindChild("carta")->transform().position();
}

TEST_F(CardMoverTest, LoweringTipsTheCardOntoItsFaceTowardsItsOwnerAndRaisingUndoesIt) {
    // A frame of 1/30 s spans more than three 0.01 s steps and one of 1/144 s less than one, so
    // the move must take the same time in both.
    for (float frame : {1.0f / 30, 1.0f / 144}) {
        for (int side : {1, 2}) {
            SCOPED_TRACE(::testing::Message() << "side " << side << ", frame " << frame);
            ControlPartida& c = StartMatch(2, 1);
            SceneObject* board = side == 1 ? c.tableroJugador : c.tableroJugador2;
            const Vec3 seat =
                (side == 1 ? c.posicionJugador : c.posicionJugador2)->transform().position();
            fichaMover& mover = Mover(board, 9);
            const Vec3 upright = Face(mover);
            const Vec3 hinge = mover.transform().position();

            mover.BajarFicha();
            // 0.85 s stops short of the 0.9 s move and the next 0.2 s goes past it, to 1.05 s, so
            // the two checks bracket its end.
            engine.RunFor(0.85f, frame);  // 90 steps of 0.01 s
            EXPECT_TRUE(mover.Fields()["enMovimiento"].get<bool>());
            engine.RunFor(0.2f, frame);
            EXPECT_FALSE(mover.Fields()["enMovimiento"].get<bool>());
            EXPECT_TRUE(mover.isClosed);
            EXPECT_NEAR(mover.TiltDegrees(), 270, 1e-3);
            const Vec3 lowered = Face(mover);
            EXPECT_NEAR(lowered.y, hinge.y, 1e-3) << "lying flat at its hinge's height";
            EXPECT_LT(glm::length(lowered - seat), glm::length(upright - seat))
                << "fallen towards its owner";

            mover.SubirFicha();
            engine.RunFor(1.05f, frame);
            EXPECT_FALSE(mover.isClosed);
            EXPECT_NEAR(mover.TiltDegrees(), 0, 1e-3);
            EXPECT_NEAR(glm::length(Face(mover) - upright), 0, 1e-4);
            EXPECT_FALSE(mover.IsInvoking("ProcesoSubir")) << "the raising ends upright";
        }
    }
}

TEST_F(CardMoverTest, ARequestDuringAMoveIsDropped) {
    ControlPartida& c = StartMatch(1, 1);
    fichaMover& mover = Mover(c.tableroJugador, 3);
    mover.BajarFicha();
    engine.RunFor(0.3f);
    mover.SubirFicha();
    // The flag is already true 0.3 s into the fall, so it tells where the card is heading, not
    // that it has landed.
    EXPECT_TRUE(mover.isClosed);
    engine.RunFor(1.0f);
    EXPECT_NEAR(mover.TiltDegrees(), 270, 1e-3);
    mover.BajarFicha();  // already down: it meets its end at once
    engine.RunFor(0.1f);
    EXPECT_NEAR(mover.TiltDegrees(), 270, 1e-3);
    EXPECT_FALSE(mover.IsInvoking("ProcesoBajar"));
}

}  // namespace
}  // namespace fd
