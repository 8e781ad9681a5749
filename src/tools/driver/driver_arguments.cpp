/*
 * Turns command words into bounded numbers, or throws an ArgumentError that quotes the word. Every
 * parser here ends up in Number, so malformed text, infinities and NaN are refused before a range
 * is compared.
 */
#include "tools/driver/driver_arguments.h"

#include <cmath>
#include <limits>

namespace fd::driver_arguments {
namespace {

constexpr double kShortestStep = 1e-4;
constexpr double kLongestStep = 10;
constexpr double kLargestScale = 100;

std::string Shown(double value) {
    // std::to_string writes six decimals: 0.0001 comes as 0.000100 and 10 as 10.000000. Stripping
    // stops at the point, so the zero that belongs to 10 stays.
    std::string text = std::to_string(value);
    while (text.size() > 1 && text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

double Within(const std::string& text, double low, double high, const char* what) {
    const double value = Number(text);
    if (value < low || value > high)
        throw ArgumentError(std::string(what) + " must be from " + Shown(low) + " to " +
                            Shown(high) + ": " + text);
    return value;
}

}  // namespace

double Number(const std::string& text) {
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        throw ArgumentError("not a number: " + text);
    }
    // std::stod stops at the first character it cannot use, so 3x gives 3 with one of two
    // characters used. It also accepts nan and inf, which only isfinite catches.
    if (used != text.size() || !std::isfinite(value))
        throw ArgumentError("not a number: " + text);
    return value;
}

int Integer(const std::string& text) {
    const double value = Number(text);
    // Must come before the cast, which is undefined for a value that int cannot hold.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw ArgumentError("out of the integer range: " + text);
    if (value != std::trunc(value))
        throw ArgumentError("not a whole number: " + text);
    return static_cast<int>(value);
}

float FrameStep(const std::string& text) {
    return static_cast<float>(Within(text, kShortestStep, kLongestStep, "a frame's duration"));
}

int FrameCount(const std::string& text) {
    const int count = Integer(text);
    if (count < 0 || count > kMaxFrames)
        throw ArgumentError("the frame count must be from 0 to " + Shown(kMaxFrames) + ": " + text);
    return count;
}

float Duration(const std::string& text, float step) {
    // The limit grows with the step: 0.5 allows 500000 seconds. `step` must already be checked, as
    // by FrameStep.
    const double longest = kMaxFrames * step;
    return static_cast<float>(Within(text, 0, longest, "the seconds to run"));
}

float TimeScale(const std::string& text) {
    return static_cast<float>(Within(text, 0, kLargestScale, "the time scale"));
}

}  // namespace fd::driver_arguments
