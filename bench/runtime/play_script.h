#pragma once

#include <cstdio>
#include <vector>

#include "app/windowed_game.h"
#include "tools/driver/driver.h"

namespace fd::bench {

/// Runs driver commands in the game's window. Time ("advance S") passes through the window
/// loop in frames of 1/60 s, which swaps buffers as the program does; the driver runs the rest.
/// Returns false, with the failing command on stderr, when one fails.
inline bool RunScript(WindowedGame& game, Driver& driver, const std::vector<const char*>& lines) {
    constexpr float kFrame = 1.0f / 60;
    for (const char* line : lines) {
        double seconds = 0;
        if (std::sscanf(line, "advance %lf", &seconds) == 1) {
            for (double t = 0; t < seconds - 1e-6; t += kFrame)
                game.loop().Step(kFrame);
            continue;
        }
        const auto answer = driver.Execute(line);
        if (!answer.value("ok", false) || answer.value("result", nlohmann::json()) == false) {
            std::fprintf(stderr, "\"%s\" failed: %s\n", line, answer.dump().c_str());
            return false;
        }
    }
    return true;
}

/// The stored keys and commands that start a one-player match in Spanish on board 0, seeded.
inline const std::vector<const char*>& MatchStart() {
    static const std::vector<const char*> lines = {
        "set PLAYERS int 1", "set WHOSTARTS int 0",  "set BOARD int 0",
        "set COINS int 10",  "set LANGUAGE text ES", "seed 3",
        "load room1"};
    return lines;
}

}  // namespace fd::bench
