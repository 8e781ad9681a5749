#pragma once

#include <stdexcept>
#include <string>

namespace fd::driver_arguments {

/// A command argument that cannot be used; its message is the driver's error answer.
struct ArgumentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The most frames one command may run: a bound on every time command, so none runs for ever.
inline constexpr double kMaxFrames = 1'000'000;

/// A finite decimal number; throws for anything else ("nan", "inf", "3x").
double Number(const std::string& text);
/// A whole number within the range of `int`.
int Integer(const std::string& text);
/// A frame's duration in seconds, from 0.0001 to 10.
float FrameStep(const std::string& text);
/// A frame count from 0 to kMaxFrames.
int FrameCount(const std::string& text);
/// A span of seconds from 0 that takes at most kMaxFrames frames of `step`.
float Duration(const std::string& text, float step);
/// A game-time scale from 0 (paused) to 100.
float TimeScale(const std::string& text);

}  // namespace fd::driver_arguments
