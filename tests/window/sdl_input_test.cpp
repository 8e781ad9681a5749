#include "platform/sdl/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/engine.h"

namespace fd {
namespace {

// Systems with "natural" scrolling report the wheel flipped; the game must see the turn the
// player made, or zooming runs backwards for half of them.
TEST(SdlInput, WheelNotchesAreTheTurnThePlayerMade) {
    struct Case {
        float precise_y;
        Uint32 direction;
        float wheel;
    };
    const Case cases[] = {
        {1, SDL_MOUSEWHEEL_NORMAL, 1},
        {-2, SDL_MOUSEWHEEL_NORMAL, -2},
        {0.25f, SDL_MOUSEWHEEL_NORMAL, 0.25f},
        {1, SDL_MOUSEWHEEL_FLIPPED, -1},
    };
    for (const Case& c : cases) {
        Engine engine;
        SdlInput input;
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseY = c.precise_y;
        e.wheel.direction = c.direction;
        input.Handle(e, engine, WindowScreen());
        input.Handle(e, engine, WindowScreen());
        EXPECT_FLOAT_EQ(engine.input().wheel(), 2 * c.wheel) << "notches of a frame add up";
        engine.Frame(0);
        EXPECT_EQ(engine.input().wheel(), 0) << "and end with it";
    }
}

}  // namespace
}  // namespace fd
